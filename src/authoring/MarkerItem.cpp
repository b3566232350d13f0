#include "src/authoring/MarkerItem.h"

namespace game {

OrientedPoint MarkerItem::GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                          engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  const OrientedPoint& origin = OrientedPoint::zero();
  return relativeTo == engine::Space::World ? TransformOrientedPoint(origin) : origin;
}

}  // namespace game
