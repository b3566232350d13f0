/*
 * Keeps the base destination and replaces only the four easing rates with 1.
 */
#include "src/ball/camera/GameStartCameraPoseProvider.h"

namespace game {

void GameStartCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  SetLerpFactors(1, 1, 1, 1);
}

}  // namespace game
