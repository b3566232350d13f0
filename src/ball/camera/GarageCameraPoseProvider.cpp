/*
 * Replaces the base destination with fixed numbers around the ball, all eased at rate 6.
 */
#include "src/ball/camera/GarageCameraPoseProvider.h"

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

void GarageCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  // A 0.02 s frame closes a tenth of the gap; from 0.2 s the clamp lands on the ball.
  EaseTargetToward(vantuTarget->position, 5 * engine::Time::DeltaTime());
  destination.angleHorizontal = 110;
  destination.angleVertical = 15;
  destination.distance = 2.75f;
  destination.verticalOffset = -1.2f;
  SetLerpFactors(6, 6, 6, 6);
}

}  // namespace game
