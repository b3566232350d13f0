#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// The worlds screen: a high, wide view that circles the ball at `rotationSpeed` while it lasts.
class WorldsCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "WorldsCameraPoseProvider";

  float distance = 16;
  // Degrees.
  float angleVertical = 28;
  float verticalOffset = 4;
  // Degrees per second.
  float rotationSpeed = 6;
  // Degrees added to the chase yaw; restarts at 33 on each hand-over.
  float angleHorizontalOffset = 0;

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
