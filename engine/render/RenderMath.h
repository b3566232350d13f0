#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct RenderMath {
  // Axis-aligned box around the transformed corners of a box.
  static Bounds TransformBounds(const Bounds& bounds, const Matrix4x4& matrix);
};

}  // namespace engine
