#pragma once

#include "engine/math/MathTypes.h"
#include "src/foundation/OrientedPoint.h"

namespace game::itemsurfaces {

// The six faces of a box of `extents` centred on the origin, each looking into it: bottom (up
// -z), top, front, back, right, left; u and v are not clamped. Any other index is the origin pose.
OrientedPoint BoxSurfacePoint(int surfaceIndex, const engine::Vector3& extents,
                              const engine::Vector2& relativePosition);

}  // namespace game::itemsurfaces
