#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"

namespace engine {

// Collects the input events of consecutive frames into a script that replays them.
class InputRecorder {
 public:
  void Start();
  // The script so far; recording ends.
  InputScript Stop();
  bool IsRecording() const { return recording; }

  // Called by the input system: once per polled frame, before that frame's events.
  void BeginFrame();
  void Record(const InputEvent& event);

 private:
  bool recording = false;
  int frame = -1;
  InputScript script;
};

}  // namespace engine
