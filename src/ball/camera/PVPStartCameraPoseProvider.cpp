/*
 * Refines the base chase calculation, which must run first; without a ball the base destination
 * and lerp factors stay in force.
 */
#include "src/ball/camera/PVPStartCameraPoseProvider.h"

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

void PVPStartCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  EaseTargetToward(vantuTarget->position, 6 * engine::Time::DeltaTime());
  SetLerpFactors(6, 6, 6, 6);
}

}  // namespace game
