#pragma once

#include <string_view>

#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// Entering the goal-ball arena: the camera circles the arena's centre (the world origin).
class PVPEnterCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "PVPEnterCameraPoseProvider";

  // Degrees added to the chase yaw; grows by 10 per second and restarts on each hand-over.
  float offsetAngle = -90;

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
