/*
 * Gives the propeller its preview yaw, its sizes and one fixed surface pose.
 */
#include "src/authoring/items/LevelSkinablePropeller.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

float LevelSkinablePropeller::PreviewYaw(float t) const {
  // With rotationAngle 15, t 0 gives 15 degrees, 0.5 gives 0 and 1 gives -15.
  return rotationAngle - 2 * rotationAngle * t;
}

void LevelSkinablePropeller::GiveSizes(SkinablePropeller& part) const {
  part.bladesCount = bladesCount;
  part.length = length;
  part.hubSize = hubSize;
}

OrientedPoint LevelSkinablePropeller::GetSurfacePoint(int surfaceIndex,
                                                      const engine::Vector2& relativePosition,
                                                      engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  // Sits at the level object's origin whatever surface or position is asked for, and does not
  // follow the preview's yaw.
  const OrientedPoint up(engine::Vec3::ZERO,
                         engine::Quat::LookRotation(engine::Vec3::UP, engine::Vec3::FORWARD));
  return InSpace(up, relativeTo);
}

}  // namespace game
