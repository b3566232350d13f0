#pragma once

#include "src/ball/camera/IFollowMode.h"

namespace game {

// Jumps to the desired point.
class FixedFollowMode : public IFollowMode {
 public:
  engine::Vector3 GetIntermediateValue(const engine::Vector3& current,
                                       const engine::Vector3& desired) override;
};

}  // namespace game
