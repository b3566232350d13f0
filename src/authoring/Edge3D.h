#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/Point3D.h"

namespace game {

// A profile edge placed at one frame; a strip is one of these per frame, in frame order.
class Edge3D {
 public:
  std::string tag;
  int32_t subMeshIndex = 0;
  engine::Vector3 center{0.0f, 0.0f, 0.0f};
  // Arc distance from the previous frame of the strip (0 on the first).
  float advancementForward = 0.0f;
  // Arc distance to the next frame of the strip (0 on the last).
  float advancementBackwards = 0.0f;
  // Total chord length of the placed edge.
  float length = 0.0f;
  // +1 or -1: the sign v advances in along the strip.
  int32_t textureDirection = 1;
  std::vector<Point3D> points;

  Edge3D() = default;
  explicit Edge3D(const Edge2D& edge2D) : tag(edge2D.tag), subMeshIndex(edge2D.subMeshIndex) {}

  void AddPoint(const Point3D& point) { points.push_back(point); }
  const Point3D& GetPoint(int index) const { return points[static_cast<size_t>(index)]; }
  Point3D& GetPoint(int index) { return points[static_cast<size_t>(index)]; }
  int GetPointsCount() const { return static_cast<int>(points.size()); }
  void RemovePoint(int index) { points.erase(points.begin() + index); }
};

}  // namespace game
