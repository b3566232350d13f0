/*
 * Runs the base chase calculation, then freezes the look-at point and replaces pitch, distance and
 * rates; yaw still follows the base at a twentieth of its rate.
 */
#include "src/ball/camera/GameFinishCameraPoseProvider.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "src/foundation/GameConfig.h"

namespace game {

void GameFinishCameraPoseProvider::SyncWithGamePoseProvider() {
  // An empty link leaves the camera state as it was.
  if (const GameCameraPoseProvider* source = gamePoseProvider.Get()) {
    GameCameraPoseProvider::SyncWithGamePoseProvider(*source);
  }
}

void GameFinishCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  const float dt = engine::Time::DeltaTime();
  const GameCameraLerpFactors chase = lerpFactors;
  // Destination equal to current leaves easing no gap to close.
  destination.targetPosition = current.targetPosition;
  destination.angleVertical = 1.5f * GameConfig::CAMERA_ANGLE_VERTICAL();
  destination.distance = 3 * GameConfig::CAMERA_DISTANCE();
  // The floor at 0 keeps a rate from turning negative and pushing the camera away from its
  // destination.
  SetLerpFactors(std::max(chase.angleVertical - 2 * dt, 0.0f), 0.05f * chase.angleHorizontal,
                 std::max(chase.angleVertical - dt, 0.0f), 0);
}

}  // namespace game
