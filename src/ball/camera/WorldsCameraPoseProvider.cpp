/*
 * Adds a growing yaw offset to the base chase view and replaces its pitch, distance and height
 * with this class's own fields.
 */
#include "src/ball/camera/WorldsCameraPoseProvider.h"

#include "engine/core/Time.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

void WorldsCameraPoseProvider::SyncWithGamePoseProvider(const GameCameraPoseProvider& source) {
  GameCameraPoseProvider::SyncWithGamePoseProvider(source);
  angleHorizontalOffset = 33;
}

void WorldsCameraPoseProvider::CalculateDestinationAndLerpFactors() {
  GameCameraPoseProvider::CalculateDestinationAndLerpFactors();
  if (!vantuTarget) return;
  const float dt = engine::Time::DeltaTime();
  EaseTargetToward(vantuTarget->position, 5 * dt);
  destination.angleHorizontal += angleHorizontalOffset;
  destination.angleVertical = angleVertical;
  destination.distance = distance;
  destination.verticalOffset = verticalOffset;
  SetLerpFactors(6, 6, 6, 6);
  // Advanced after use, so the first frame after a hand-over is turned by exactly 33 degrees;
  // without a ball the early return also pauses the turning.
  angleHorizontalOffset += rotationSpeed * dt;
}

}  // namespace game
