#pragma once

#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Shapes built in code, centred on the origin with y up, smooth normals (hard edges where a
// surface creases), uv0 and tangents. Default sizes match the stock primitives: cube 1 m, sphere
// 1 m across, cylinder and capsule 2 m tall and 1 m across, quad 1 m facing -z, plane 10 m facing
// +y. Segment counts below the minimum a shape needs are raised to it.
class ProceduralMeshes {
 public:
  static Mesh Box(const Vector3& size = Vector3(1, 1, 1));
  static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static Mesh Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
  // The height includes both caps; a height below 2 * radius gives a sphere.
  static Mesh Capsule(float radius = 0.5f, float height = 2, int segments = 24, int capRings = 8);
  // Lies in the xz plane around y.
  static Mesh Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                    int sides = 16);
  static Mesh Quad(const Vector2& size = Vector2(1, 1));
  static Mesh Plane(const Vector2& size = Vector2(10, 10), int subdivisions = 10);
};

}  // namespace engine
