/*
 * The hand-over displaces the current camera, and the per-frame step then eases it to the
 * untouched base destination.
 */
#include "src/ball/camera/GameStartRacesCameraPoseProvider.h"

#include "engine/math/Random.h"

namespace game {

void GameStartRacesCameraPoseProvider::SyncWithGamePoseProvider(
    const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  // Must follow the base copy, which would overwrite these values; a yaw of 30 becomes 120 or -60.
  current.distance = 20;
  current.angleVertical = 80;
  // One draw of the global generator picks the side.
  current.angleHorizontal += engine::Random::Value() > 0.5f ? 90 : -90;
}

void GameStartRacesCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  SetLerpFactors(1, 1, 1, 1);
}

}  // namespace game
