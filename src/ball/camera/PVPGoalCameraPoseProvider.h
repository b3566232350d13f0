#pragma once

#include <string_view>

#include "engine/math/MathTypes.h"
#include "src/ball/camera/GameCameraPoseProvider.h"

namespace game {

// A goal: the camera looks into the goal on the goal ball's side of the arena.
class PVPGoalCameraPoseProvider : public GameCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "PVPGoalCameraPoseProvider";

  engine::Vector3 goalPos1{0, 0, -15.7f};
  engine::Vector3 goalPos2{0, 0, 15.7f};
  // The goal looked at and the yaw to look at it with, chosen at the hand-over.
  engine::Vector3 targetPosition{0, 0, 0};
  float angleHorizontal = 0;

  void SyncWithGamePoseProvider(const GameCameraPoseProvider& source) override;
  void CalculateDestinationAndLerpFactors() override;
};

}  // namespace game
