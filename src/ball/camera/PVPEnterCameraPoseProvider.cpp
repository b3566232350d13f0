/*
 * Lets the base class do its hand-over and its per-frame calculation first, then overwrites the
 * results to circle the origin.
 */
#include "src/ball/camera/PVPEnterCameraPoseProvider.h"

#include "engine/core/Time.h"

namespace game {

void PVPEnterCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  offsetAngle = -90;
  current.distance = 20;
  // Matches offsetAngle, so the shown yaw starts a quarter turn back too; at 10 degrees per second
  // the offset reaches 0 after 9 seconds.
  current.angleHorizontal -= 90;
  current.angleVertical = 60;
}

void PVPEnterCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  offsetAngle += 10 * engine::Time::DeltaTime();
  destination.targetPosition = engine::Vector3(0, 0, 0);
  destination.angleHorizontal += offsetAngle;
  destination.angleVertical = 55;
  destination.distance = 15;
  SetLerpFactors(6, 6, 6, 6);
}

}  // namespace game
