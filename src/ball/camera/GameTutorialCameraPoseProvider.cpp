/*
 * Adjusts the base destination and rates from the public tuning fields, read anew on each call.
 */
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"

#include "src/ball/body/VantuTarget.h"

namespace game {

void GameTutorialCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  // A heading without a horizontal part gives yaw 0.
  destination.angleHorizontal = HorizontalAngle(vantuTarget->autoPilotHeadingDirection);
  // Added to the base's pitch, so the base call must come first.
  destination.angleVertical += angleVerticalAdd;
  destination.distance *= distanceScale;
  SetLerpFactors(lerpFactorDistance, lerpFactorAngleHorizontal, lerpFactorAngleVertical,
                 lerpFactorVerticalOffset);
}

}  // namespace game
