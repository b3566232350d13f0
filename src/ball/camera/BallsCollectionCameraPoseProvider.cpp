/*
 * Gives the camera a fixed angle, distance and offset while its target eases onto the ball.
 */
#include "src/ball/camera/BallsCollectionCameraPoseProvider.h"

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

void BallsCollectionCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  // The base runs first, so the values set below win; without a ball its result stands.
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  EaseTargetToward(vantuTarget->position, 5 * engine::Time::DeltaTime());
  destination.angleHorizontal = angleHorizontal;
  destination.angleVertical = angleVertical;
  destination.distance = distance;
  destination.verticalOffset = verticalOffset;
  SetLerpFactors(6, 6, 6, 6);
}

}  // namespace game
