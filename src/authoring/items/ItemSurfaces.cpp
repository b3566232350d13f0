/*
 * Turns a face index and a relative position into a pose on a box: each case picks the face's
 * centre, its inward direction and the two extents that span it, and ObstacleItem::RectanglePoint
 * places the point.
 */
#include "src/authoring/items/ItemSurfaces.h"

#include "engine/math/Quat.h"
#include "src/authoring/items/ObstacleItem.h"

namespace game::itemsurfaces {
namespace {

OrientedPoint Face(const engine::Vector3& centre, const engine::Vector3& direction, float width,
                   float height, const engine::Vector2& relativePosition) {
  return ObstacleItem::RectanglePoint(OrientedPoint(centre, ObstacleItem::LookAlong(direction)),
                                      width, height, relativePosition);
}

}  // namespace

OrientedPoint BoxSurfacePoint(int surfaceIndex, const engine::Vector3& extents,
                              const engine::Vector2& relativePosition) {
  // The extents are full edge lengths: a box of 2, 4, 6 has its top centre at y = 2 and its front
  // at z = 3.
  const engine::Vector3 half = extents * 0.5f;
  switch (surfaceIndex) {
    case 0: {
      // Looking up, its up is -z rather than the shortest turn.
      const OrientedPoint centre(
          engine::Vector3(0, -half.y, 0),
          engine::Quat::LookRotation(engine::Vector3(0, 1, 0), engine::Vector3(0, 0, -1)));
      return ObstacleItem::RectanglePoint(centre, extents.x, extents.z, relativePosition);
    }
    case 1:
      return Face({0, half.y, 0}, {0, -1, 0}, extents.x, extents.z, relativePosition);
    case 2:
      return Face({0, 0, half.z}, {0, 0, -1}, extents.x, extents.y, relativePosition);
    case 3:
      return Face({0, 0, -half.z}, {0, 0, 1}, extents.x, extents.y, relativePosition);
    case 4:
      // The left and right faces look along x, so z takes over as their width.
      return Face({half.x, 0, 0}, {-1, 0, 0}, extents.z, extents.y, relativePosition);
    case 5:
      return Face({-half.x, 0, 0}, {1, 0, 0}, extents.z, extents.y, relativePosition);
    default:
      return OrientedPoint::zero();
  }
}

}  // namespace game::itemsurfaces
