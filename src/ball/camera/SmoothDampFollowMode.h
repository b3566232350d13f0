#pragma once

#include "src/ball/camera/IFollowMode.h"

namespace game {

// One critically damped smoothing step per call. No velocity is carried between calls: every
// call starts from rest, so the point approaches more slowly than a carried spring would.
class SmoothDampFollowMode : public IFollowMode {
 public:
  SmoothDampFollowMode(float smoothTime, float maxSpeed)
      : smoothTime(smoothTime), maxSpeed(maxSpeed) {}

  float smoothTime;
  float maxSpeed;

  engine::Vector3 GetIntermediateValue(const engine::Vector3& current,
                                       const engine::Vector3& desired) override;
};

}  // namespace game
