#pragma once

#include "src/ball/camera/IFollowMode.h"

namespace game {

// Closes the share `easeFactor` (held to [0, 1]) of the gap per call, whatever the frame time.
class LerpFollowMode : public IFollowMode {
 public:
  explicit LerpFollowMode(float easeFactor) : easeFactor(easeFactor) {}

  float easeFactor;

  engine::Vector3 GetIntermediateValue(const engine::Vector3& current,
                                       const engine::Vector3& desired) override;
};

}  // namespace game
