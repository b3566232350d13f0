#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/Point2D.h"
#include "src/authoring/UVMapping.h"

namespace game {

// One edge of a profile. The tag names its role: "loop" closes it into a ring when meshed; the
// generators also use "top", "bottom", "margin left" and "margin right".
class Edge2D {
 public:
  static constexpr const char* LOOP_TAG = "loop";

  std::vector<Point2D> points;
  UVMapping uvMapping = UVMapping::None;
  engine::Vector2 uvScale{1.0f, 1.0f};
  int32_t subMeshIndex = 0;
  std::string tag;
  // A point that only marks the centre for centrewise positions; it is dropped when placed.
  int32_t virtualCenterIndex = -1;
  // Keeps u unmirrored when the strip is walked backwards.
  bool reverseMirroing = false;

  Edge2D() = default;
  Edge2D(std::string tag, int32_t subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV,
         int32_t virtualCenterIndex);
  Edge2D(std::string tag, int32_t subMeshIndex, UVMapping uvMapping, float scaleU, float scaleV);
  Edge2D(int32_t subMeshIndex, UVMapping uvMapping);

  Edge2D Copy() const { return *this; }
  const Point2D& GetPoint(int index) const { return points[static_cast<size_t>(index)]; }
  Point2D& GetPoint(int index) { return points[static_cast<size_t>(index)]; }
  int GetPointsCount() const { return static_cast<int>(points.size()); }
  void AddPoint(const Point2D& point) { points.push_back(point); }
  void AddPoint(float relativeX, float relativeY, float offsetX, float offsetY, float normalX,
                float normalY, float fixedU, float fixedV);
};

}  // namespace game
