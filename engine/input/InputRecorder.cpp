#include "engine/input/InputRecorder.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"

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
  // A recording must replay, and a script cannot hold an infinity or NaN.
  if (const char* field = InputScript::NonFiniteField(copy)) {
    Log::Warning("Input recording: frame " + std::to_string(copy.frame) + ": \"" + field +
                 "\" is not finite; the " + std::string(InputEventTypeName(copy.type)) +
                 " event is not recorded");
    return;
  }
  script.events.push_back(copy);
}

}  // namespace engine
