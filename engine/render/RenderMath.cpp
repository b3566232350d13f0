#include "engine/render/RenderMath.h"

#include <cmath>

namespace engine {

Bounds RenderMath::TransformBounds(const Bounds& bounds, const Matrix4x4& matrix) {
  // Rows of |M| times the extents give the new extents without visiting the eight corners.
  Vector3 center = Vector3(matrix * Vector4(bounds.center, 1.0f));
  Vector3 extents(0);
  for (int row = 0; row < 3; ++row) {
    extents[row] = std::abs(matrix[0][row]) * bounds.extents.x +
                   std::abs(matrix[1][row]) * bounds.extents.y +
                   std::abs(matrix[2][row]) * bounds.extents.z;
  }
  return Bounds(center, extents * 2.0f);
}

}  // namespace engine
