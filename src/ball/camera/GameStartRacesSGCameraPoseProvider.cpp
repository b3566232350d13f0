/*
 * The hand-over puts the current camera high and far out, and each frame eases it toward a base
 * destination with its yaw and distance replaced.
 */
#include "src/ball/camera/GameStartRacesSGCameraPoseProvider.h"

#include "src/foundation/GameConfig.h"

namespace game {

void GameStartRacesSGCameraPoseProvider::SyncWithGamePoseProvider(
    const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  current.angleVertical = 80;
  current.distance = 40;
  // Matches the destination yaw, so the descent involves no turn.
  current.angleHorizontal = 0;
}

void GameStartRacesSGCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  destination.angleHorizontal = 0;
  destination.distance = 2 * GameConfig::CAMERA_DISTANCE();
  SetLerpFactors(1, 1, 1, 1);
}

}  // namespace game
