/*
 * Lets the base fill in the chase destination and rates, then fixes yaw and pitch and widens the
 * distance with speed; target, offset and rates stay the base's.
 */
#include "src/ball/camera/GameCameraRacesSGPoseProvider.h"

#include "engine/math/Mathf.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameConfig.h"

namespace game {

void GameCameraRacesSGPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  const float near = distanceScale * GameConfig::CAMERA_DISTANCE();
  const float pull = 0.02f * vantuTarget->velocityMagnitude;
  destination.angleHorizontal = 0;
  destination.angleVertical = 35;
  // The speed term is 0.01 times speed squared, so distance grows only above speed 4; at speed 20
  // it asks for near plus 3.84.
  destination.distance = engine::Mathf::Clamp(near + 25 * pull * pull - 0.16f, near,
                                              distanceScale * GameConfig::CAMERA_DISTANCE_MAX);
}

}  // namespace game
