/*
 * Replaces the base destination with a fixed view of the ball plus two slow sine swings, eased at
 * rate 2.
 */
#include "src/ball/camera/MenuCameraPoseProvider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

void MenuCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  const float t = engine::Time::GameTime();
  EaseTargetToward(vantuTarget->position, 5 * engine::Time::DeltaTime());
  // Yaw swings between -13 and -11 degrees, one cycle taking about 12.6 s, twice as long as the
  // height's.
  destination.angleHorizontal = std::sin(0.5f * t) - 12;
  destination.angleVertical = 20;
  destination.distance = 5;
  destination.verticalOffset = 0.1f * std::sin(t);
  SetLerpFactors(2, 2, 2, 2);
}

}  // namespace game
