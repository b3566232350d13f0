/*
 * Keeps the base destination except for its distance, and eases all four numbers at one rate.
 */
#include "src/ball/camera/GateCameraPoseProvider.h"

#include "src/foundation/GameConfig.h"

namespace game {

void GateCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  destination.distance = GameConfig::CAMERA_DISTANCE() + 2;
  SetLerpFactors(1, 1, 1, 1);
}

}  // namespace game
