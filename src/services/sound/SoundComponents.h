#pragma once

namespace game {

// The sound library's part of the program's one registration list: the run-report key "audio".
class SoundComponents {
 public:
  SoundComponents() = delete;
  static void Register();
};

}  // namespace game
