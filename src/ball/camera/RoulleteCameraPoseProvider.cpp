/*
 * Overrides the base chase result with a fixed yaw and a steeper, more distant view, as long as
 * there is a ball.
 */
#include "src/ball/camera/RoulleteCameraPoseProvider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameConfig.h"

namespace game {

void RoulleteCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  EaseTargetToward(vantuTarget->snapLocation.position, engine::Time::UnscaledDeltaTime());
  destination.angleHorizontal = 0;
  destination.angleVertical = GameConfig::CAMERA_ANGLE_VERTICAL() + 5;
  destination.distance = GameConfig::CAMERA_DISTANCE() + 8;
  // The sine adds a bob of at most 0.2 either way, one cycle in about 6.3 seconds of game time.
  destination.verticalOffset =
      GameConfig::CAMERA_VERTICAL_OFFSET + 0.2f * std::sin(engine::Time::GameTime());
  SetLerpFactors(1, 3, 1, 1);
}

}  // namespace game
