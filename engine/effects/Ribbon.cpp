/*
 * Turns a line of points into a flat strip of quads turned towards a viewpoint. One pass sums the
 * segment lengths, the next writes two vertices per point, offset to either side, and the last
 * joins neighbouring pairs with triangles. The points, the eye and the resulting mesh share one
 * space, so a caller with world-space points draws the mesh untransformed.
 */
#include "engine/effects/Ribbon.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Unit vector across the strip, at right angles to both inputs. When they are nearly parallel the
// cross product has almost no length to divide by, so a fixed axis far from along stands in: along
// (0, 1, 0) takes the x axis and gives (0, 0, -1).
Vector3 Side(const Vector3& along, const Vector3& towardsEye) {
  const Vector3 side = glm::cross(along, towardsEye);
  const float length = glm::length(side);
  if (length > 1e-6f) return side / length;
  // Seen end-on: any direction across the strip will do.
  const Vector3 axis = std::abs(along.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
  return glm::normalize(glm::cross(along, axis));
}

}  // namespace

void Ribbon::Build(Mesh& mesh, std::span<const Vector3> points, const Vector3& eye,
                   float startWidth, float endWidth, const Color& startColor,
                   const Color& endColor) {
  mesh.Clear();
  if (points.size() < 2) return;
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  }
  const float total = along.back();

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> triangles;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3& p = points[i];
    // Neighbours are clamped at the ends, so an end point follows its one segment while an inner
    // point takes the direction between its neighbours, which makes adjoining quads share an edge.
    const Vector3 next = points[std::min(i + 1, points.size() - 1)];
    const Vector3 previous = points[i == 0 ? 0 : i - 1];
    Vector3 direction = next - previous;
    if (glm::length(direction) < 1e-9f) direction = Vector3(1, 0, 0);
    direction = glm::normalize(direction);
    Vector3 towardsEye = eye - p;
    if (glm::length(towardsEye) < 1e-9f) towardsEye = Vector3(0, 0, -1);
    towardsEye = glm::normalize(towardsEye);
    // Points lying 0, 1 and 4 units along the strip get t of 0, 0.25 and 1. If all points
    // coincide, total is 0 and the index decides instead, avoiding a division by zero.
    const float t = total > 0 ? along[i] / total : static_cast<float>(i) / (points.size() - 1);
    const float halfWidth = 0.5f * (startWidth + (endWidth - startWidth) * t);
    const Vector3 side = Side(direction, towardsEye) * halfWidth;
    const Color color = Color::Lerp(startColor, endColor, t);
    for (float s : {-1.0f, 1.0f}) {
      vertices.push_back(p + side * s);
      normals.push_back(towardsEye);
      colors.push_back(color);
      uvs.emplace_back(t, s < 0 ? 0.0f : 1.0f);
    }
  }
  const auto facesEye = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    return glm::dot(face, eye - vertices[a]) >= 0;
  };
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Front faces are the clockwise ones the eye sees; a strip can twist, so decide per triangle.
    if (!facesEye(a, b, c)) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  };
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    // Point i owns vertices 2i and 2i + 1, so this quad spans a to a + 3.
    const uint32_t a = 2 * i;
    add(a, a + 1, a + 3);
    add(a, a + 3, a + 2);
  }
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetColors(colors);
  mesh.SetUVs(0, std::span<const Vector2>(uvs));
  mesh.SetTriangles(triangles, 0);
}

}  // namespace engine
