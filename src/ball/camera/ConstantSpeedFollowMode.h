#pragma once

#include "src/ball/camera/IFollowMode.h"

namespace game {

// Moves at `speed` metres per second of game time, landing exactly on the desired point once it
// is within a frame's step.
class ConstantSpeedFollowMode : public IFollowMode {
 public:
  explicit ConstantSpeedFollowMode(float speed) : speed(speed) {}

  float speed;

  engine::Vector3 GetIntermediateValue(const engine::Vector3& current,
                                       const engine::Vector3& desired) override;
};

}  // namespace game
