/*
 * Overrides the whole base destination and its rates while there is a ball; without one the base
 * result stands.
 */
#include "src/ball/camera/GameFinishPortalsCameraPoseProvider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameConfig.h"

namespace game {

void GameFinishPortalsCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  // The share is the frame time, so a 0.02 s frame closes 2% of the gap.
  EaseTargetToward(vantuTarget->snapLocation.position, engine::Time::DeltaTime());
  destination.angleHorizontal = 0;
  destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5;
  destination.distance = GameConfig::CAMERA_DISTANCE();
  // Swings 0.2 either side of the configured offset.
  destination.verticalOffset =
      GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(engine::Time::GameTime());
  SetLerpFactors(2, 3, 1, 1);
}

}  // namespace game
