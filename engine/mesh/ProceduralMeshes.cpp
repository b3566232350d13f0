/*
 * Generates triangle meshes for basic shapes from a few sizes and counts. Round shapes describe a
 * profile of rings, which Builder sweeps around y into a grid of vertices; the box, quad and plane
 * place their vertices directly. A shape may append several surfaces to one Builder before Finish
 * turns the shared arrays into a Mesh. Triangle orients each face by its vertex normals, so those
 * must be right before vertices are joined.
 */
#include "engine/mesh/ProceduralMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;

// A ring of the profile a surface of revolution sweeps around y.
struct ProfilePoint {
  float radius;
  float y;
  Vector2 normal;  // (radial, y)
  float v;
};

struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> triangles;

  uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
  }

  // Winds the triangle to face along its vertex normals, so every generator gets the engine's
  // front-face order without caring which way its parameters run. Slivers at poles are dropped.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 ab = positions[b] - positions[a];
    const Vector3 ac = positions[c] - positions[a];
    const Vector3 face = glm::cross(ab, ac);
    // The squared cross product equals |ab|² |ac|² sin², so this drops triangles whose angle at a
    // has a sine of about 1e-6 or less, whatever the mesh's scale. Coincident corners give 0 <= 0
    // and are dropped too.
    if (glm::dot(face, face) <= 1e-12f * glm::dot(ab, ab) * glm::dot(ac, ac)) return;
    if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }

  // Corners go around the perimeter and the split runs along a-c. On a sphere's bottom row a and b
  // coincide, so the first triangle vanishes and the second still fills the cell.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // (columns + 1) x (rows + 1) vertices; index of column i, row j is first + j * (columns + 1) + i.
  void Grid(uint32_t first, int columns, int rows) {
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < columns; ++i) {
        // With 3 columns the stride is 4, so column 1 of row 2 has offset 9 and its cell joins 9,
        // 10, 14 and 13.
        const uint32_t a = first + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
        Quad(a, a + 1, a + 1 + stride, a + stride);
      }
    }
  }

  void Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<uint32_t>(positions.size());
    for (const ProfilePoint& p : profile) {
      // One column more than there are segments: the last has the positions of the first but u = 1
      // rather than 0, so the texture does not run backwards across the final segment.
      for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        // The seam column repeats the first one exactly, so the surface closes without a crack.
        const float angle = i == segments ? 0.0f : u * TAU;
        const Vector3 radial(std::cos(angle), 0, std::sin(angle));
        Add(radial * p.radius + Vector3(0, p.y, 0),
            glm::normalize(radial * p.normal.x + Vector3(0, p.normal.y, 0)), Vector2(u, p.v));
      }
    }
    Grid(first, segments, static_cast<int>(profile.size()) - 1);
  }

  // A flat disc facing up or down at height y.
  void Cap(float radius, float y, float facing, int segments) {
    // The rim gets its own vertices, since those of an adjoining side wall carry radial normals
    // and sharing them would smooth the edge.
    const Vector3 normal(0, facing, 0);
    const uint32_t centre = Add(Vector3(0, y, 0), normal, Vector2(0.5f, 0.5f));
    const auto first = static_cast<uint32_t>(positions.size());
    for (int i = 0; i <= segments; ++i) {
      const float angle = i == segments ? 0.0f : TAU * static_cast<float>(i) / segments;
      const float c = std::cos(angle);
      const float s = std::sin(angle);
      Add(Vector3(c * radius, y, s * radius), normal, Vector2(0.5f + 0.5f * c, 0.5f + 0.5f * s));
    }
    for (int i = 0; i < segments; ++i) {
      Triangle(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1);
    }
  }

  Mesh Finish(std::string name) {
    Mesh mesh(std::move(name));
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUVs(0, std::span<const Vector2>(uvs));
    // n vertices use indices up to n - 1, hence the + 1. The format is chosen before the triangles
    // are handed over.
    if (positions.size() > Mesh::MAX_UINT16_INDEX + 1) mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetTriangles(triangles, 0);
    mesh.RecalculateTangents();
    return mesh;
  }
};

// Rings of a hemisphere of radius r around height centreY, from its equator to its pole
// (direction +1 up, -1 down), with v running from vEquator to vPole.
void AddHemisphere(std::vector<ProfilePoint>& profile, float radius, float centreY, float direction,
                   int rings, float vEquator, float vPole, bool includeEquator) {
  for (int k = includeEquator ? 0 : 1; k <= rings; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rings);
    const float angle = t * std::numbers::pi_v<float> / 2;
    // In float, cos(pi / 2) is not exactly 0. Exact values collapse the pole's ring to one point,
    // which lets Triangle discard the slivers there.
    const float c = k == rings ? 0.0f : std::cos(angle);
    const float s = (k == rings ? 1.0f : std::sin(angle)) * direction;
    profile.push_back(
        {radius * c, centreY + radius * s, Vector2(c, s), vEquator + (vPole - vEquator) * t});
  }
}

}  // namespace

Mesh ProceduralMeshes::Box(const Vector3& size) {
  Builder b;
  const Vector3 half = size * 0.5f;
  const Vector3 axes[] = {Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                          Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
  for (const Vector3& outward : axes) {
    // A vector parallel to outward would make the cross product zero, so the top and bottom faces
    // use z. For outward (0, 0, 1), right is (1, 0, 0) and corner(-1, -1) of a unit box is (-0.5,
    // -0.5, 0.5).
    const Vector3 up = std::abs(outward.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Vector3 right = glm::cross(up, outward);
    const auto corner = [&](float x, float y) {
      return b.Add((outward + right * x + up * y) * half, outward,
                   Vector2(0.5f + 0.5f * x, 0.5f + 0.5f * y));
    };
    // C++ leaves the order of these calls open, so the four vertices may be stored in any order;
    // the returned indices still name the right corners.
    b.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
  }
  return b.Finish("Cube");
}

Mesh ProceduralMeshes::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= rings; ++k) {
    const float v = static_cast<float>(k) / static_cast<float>(rings);
    const float polar = v * std::numbers::pi_v<float>;
    // Exact poles, so the pole's vertices coincide and its sliver triangles drop out.
    const Vector2 normal = k == 0       ? Vector2(0, -1)
                           : k == rings ? Vector2(0, 1)
                                        : Vector2(std::sin(polar), -std::cos(polar));
    profile.push_back({radius * normal.x, radius * normal.y, normal, v});
  }
  Builder b;
  b.Revolve(profile, segments);
  return b.Finish("Sphere");
}

Mesh ProceduralMeshes::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  const float half = height * 0.5f;
  Builder b;
  b.Revolve({{radius, -half, Vector2(1, 0), 0}, {radius, half, Vector2(1, 0), 1}}, segments);
  b.Cap(radius, half, 1, segments);
  b.Cap(radius, -half, -1, segments);
  return b.Finish("Cylinder");
}

Mesh ProceduralMeshes::Capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  const float centre = std::max(height * 0.5f - radius, 0.0f);
  const float total = 2 * (centre + radius);
  // The defaults 0.5 and 2 give centre 0.5, total 2 and vEdge 0.25, so the lower cap covers v 0 to
  // 0.25, the wall 0.25 to 0.75 and the upper cap the rest.
  const float vEdge = radius / total;
  std::vector<ProfilePoint> profile;
  AddHemisphere(profile, radius, -centre, -1, capRings, vEdge, 0, true);
  // AddHemisphere runs from equator to pole, but the profile must climb from the bottom pole, so
  // the lower half is turned round.
  std::reverse(profile.begin(), profile.end());
  // With centre 0 the two equators coincide, at v 0.5 in both halves, so the second is left out.
  // Otherwise the row between them forms the wall.
  AddHemisphere(profile, radius, centre, 1, capRings, 1 - vEdge, 1, centre > 0);
  Builder b;
  b.Revolve(profile, segments);
  return b.Finish("Capsule");
}

Mesh ProceduralMeshes::Torus(float majorRadius, float minorRadius, int segments, int sides) {
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= sides; ++k) {
    const float v = static_cast<float>(k) / static_cast<float>(sides);
    const float angle = k == sides ? 0.0f : v * TAU;
    const Vector2 normal(std::cos(angle), std::sin(angle));
    profile.push_back({majorRadius + minorRadius * normal.x, minorRadius * normal.y, normal, v});
  }
  Builder b;
  b.Revolve(profile, segments);
  return b.Finish("Torus");
}

Mesh ProceduralMeshes::Quad(const Vector2& size) {
  Builder b;
  const Vector3 normal(0, 0, -1);
  const auto corner = [&](float x, float y) {
    return b.Add(Vector3(x * size.x * 0.5f, y * size.y * 0.5f, 0), normal,
                 Vector2(0.5f + 0.5f * x, 0.5f + 0.5f * y));
  };
  b.Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
  return b.Finish("Quad");
}

Mesh ProceduralMeshes::Plane(const Vector2& size, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  Builder b;
  for (int j = 0; j <= subdivisions; ++j) {
    for (int i = 0; i <= subdivisions; ++i) {
      const Vector2 uv(static_cast<float>(i) / subdivisions, static_cast<float>(j) / subdivisions);
      b.Add(Vector3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y), Vector3(0, 1, 0), uv);
    }
  }
  // The loops above store rows of subdivisions + 1 vertices from index 0, the layout Grid expects;
  // 10 subdivisions give 121 vertices and 200 triangles.
  b.Grid(0, subdivisions, subdivisions);
  return b.Finish("Plane");
}

}  // namespace engine
