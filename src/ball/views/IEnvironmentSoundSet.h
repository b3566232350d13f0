#pragma once

namespace game {

// An environment's music set, handed through the sound-testing overlay to the sound controller;
// the sound library's sets implement it.
class IEnvironmentSoundSet {
 public:
  virtual ~IEnvironmentSoundSet() = default;
};

}  // namespace game
