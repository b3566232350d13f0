/*
 * Turns a position on a rectangle into a world pose through the centre's own transform.
 */
#include "src/level/AnchoringSurface.h"

namespace game {

OrientedPoint AnchoringSurface::GetRectangularAnchoringPoint(
    const engine::Vector2& relativePosition, const OrientedPoint& centre, float width,
    float height) {
  // Subtracting 0.5 measures from the centre: with width 4, x = 0.75 gives an offset of 1.
  const engine::Vector3 offset((relativePosition.x - 0.5f) * width,
                               (relativePosition.y - 0.5f) * height, 0);
  return OrientedPoint(centre.TransformPoint(offset), centre.rotation);
}

}  // namespace game
