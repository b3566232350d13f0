#pragma once

#include <string>

namespace game {

// A ball sound set as the sound-testing overlay shows it; the sound library's sets implement it.
class ISphereSoundSet {
 public:
  virtual ~ISphereSoundSet() = default;
  virtual std::string Name() const = 0;
  // The clips' names; empty while the set has no such clip.
  virtual std::string AccelerateLoopName() const = 0;
  virtual std::string EngineLoopName() const = 0;
  virtual std::string RollingLoopName() const = 0;
};

}  // namespace game
