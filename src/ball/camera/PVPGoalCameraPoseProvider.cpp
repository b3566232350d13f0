/*
 * Picks one of two goals once, at the hand-over, and then each frame replaces the base
 * calculation's angles and distance with a fixed view of that goal. The choice does not follow the
 * ball if it crosses the middle later.
 */
#include "src/ball/camera/PVPGoalCameraPoseProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "src/ball/camera/GoalBall.h"

namespace game {

void PVPGoalCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  engine::Vector3 goalBall;
  if (!GoalBall::TryGetPosition(goalBall)) {
    // Outside a match there is no side to pick: keep the goal of the last hand-over.
    engine::Log::Warning(
        "[PVPGoalCameraPoseProvider] no goal ball: the goal camera keeps its goal");
    return;
  }
  // A ball at z = -3 selects goalPos1 with yaw 180; one at exactly 0 falls to goalPos2 with yaw 0.
  if (goalBall.z < 0) {
    targetPosition = goalPos1;
    angleHorizontal = 180;
  } else {
    targetPosition = goalPos2;
    angleHorizontal = 0;
  }
}

void PVPGoalCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  EaseTargetToward(targetPosition, 6 * engine::Time::DeltaTime());
  destination.angleHorizontal = angleHorizontal;
  destination.angleVertical = 20;
  destination.distance = 10;
  SetLerpFactors(6, 6, 6, 6);
}

}  // namespace game
