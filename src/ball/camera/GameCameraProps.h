#pragma once

#include "engine/math/MathTypes.h"

namespace game {

// The chase family's camera as four numbers around a target point. Angles in degrees: yaw about
// world up (0 along +z, 90 along +x), pitch positive looking down.
struct GameCameraProps {
  engine::Vector3 targetPosition{0, 0, 0};
  float distance = 0;
  float angleHorizontal = 0;
  float angleVertical = 0;
  // Extra height of the camera along world up, in metres.
  float verticalOffset = 0;

  bool operator==(const GameCameraProps&) const = default;
};

}  // namespace game
