#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Builds the camera-facing strip that line and trail renderers draw: two vertices per point,
// width and colour blended from the first point to the last by distance along the strip, uv0.x
// running 0..1 along it and uv0.y across. Fewer than two points give an empty mesh.
class Ribbon {
 public:
  static void Build(Mesh& mesh, std::span<const Vector3> points, const Vector3& eye,
                    float startWidth, float endWidth, const Color& startColor,
                    const Color& endColor);
};

}  // namespace engine
