#include "engine/input/InputRecorder.h"

#include <utility>

namespace engine {

void InputRecorder::Start() {
  recording = true;
  frame = -1;
  script = InputScript{};
}

InputScript InputRecorder::Stop() {
  recording = false;
  return std::exchange(script, InputScript{});
}

void InputRecorder::BeginFrame() {
  if (recording) ++frame;
}

void InputRecorder::Record(const InputEvent& event) {
  if (!recording) return;
  InputEvent copy = event;
  // Events that arrive before the first polled frame belong to it.
  copy.frame = frame < 0 ? 0 : frame;
  script.events.push_back(copy);
}

}  // namespace engine
