#pragma once

#include "engine/math/MathTypes.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

// Places things on a flat rectangle standing in a pose: a position given in rectangle units
// becomes a pose in the world.
class AnchoringSurface {
 public:
  AnchoringSurface() = delete;

  // relativePosition in [0, 1]^2 from the lower left corner of a width x height rectangle
  // centred on centre, in centre's x-y plane; the pose keeps centre's rotation.
  static OrientedPoint GetRectangularAnchoringPoint(const engine::Vector2& relativePosition,
                                                    const OrientedPoint& centre, float width,
                                                    float height);
};

}  // namespace game
