#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/BezierCurve.h"
#include "engine/math/MathTypes.h"

namespace engine {

// A Bezier curve drawn in a scene: its points and handles are in the space of the object it sits
// on, and its measures and points are in the world, through the object's pose at the call
// (scaling included, since an affine map of the control points maps the curve itself).
class BezierCurveComponent : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BezierCurve";

  // A point of the curve as content writes it: handles are offsets from the position.
  struct Point {
    Vector3 position{0, 0, 0};
    Vector3 handle1{0, 0, 0};
    Vector3 handle2{0, 0, 0};

    static constexpr auto Fields() {
      return std::make_tuple(Field("position", &Point::position), Field("handle1", &Point::handle1),
                             Field("handle2", &Point::handle2));
    }
  };

  std::vector<Point> points;
  bool closed = false;
  // Samples per segment for Length and GetPointAt(t); at least 1.
  int resolution = BezierCurve::DEFAULT_RESOLUTION;

  void AddPoint(const Point& point) { points.push_back(point); }
  void SetResolution(int samplesPerSegment) { resolution = samplesPerSegment; }

  // Each measures the world curve afresh, so edits and moves need no marking.
  float Length() const;
  Vector3 GetPointAt(float t) const;
  Vector3 GetPointAt(float t, int steps) const;
  // The curve in world space at the object's current pose.
  BezierCurve WorldCurve() const;

  static constexpr auto Fields() {
    return std::make_tuple(Field("points", &BezierCurveComponent::points),
                           Field("closed", &BezierCurveComponent::closed),
                           Field("resolution", &BezierCurveComponent::resolution));
  }
};

}  // namespace engine
