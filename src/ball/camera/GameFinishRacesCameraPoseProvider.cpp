/*
 * Replaces the base's target, pitch, distance and offset with finish values when there is a ball,
 * but leaves the destination yaw alone.
 */
#include "src/ball/camera/GameFinishRacesCameraPoseProvider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameConfig.h"

namespace game {

void GameFinishRacesCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  EaseTargetToward(vantuTarget->snapLocation.position, engine::Time::DeltaTime());
  destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5;
  destination.distance = 3 * GameConfig::CAMERA_DISTANCE();
  destination.verticalOffset =
      GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(engine::Time::GameTime());
  // Handing back the base's own yaw rate keeps the turning as quick as in play.
  SetLerpFactors(1, lerpFactors.angleHorizontal, 1, 1);
}

}  // namespace game
