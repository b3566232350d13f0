/*
 * Checks that BezierCurve places points by distance travelled rather than by curve parameter,
 * using paths whose lengths are known: a straight line, a unit square and a quarter circle. Points
 * are added with a position and two handles, then Length and GetPointAt are compared with the
 * geometry. Length is cached, so edits made through EditPoints show only after SetDirty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LogCapture.h"
#include "engine/math/BezierCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

// Handles are offsets from their own point: handle1 of (-1, 0, 0) on the point at x = 3 puts the
// control point at x = 2.
BezierCurve Straight(const Vector3& handle2, const Vector3& handle1) {
  BezierCurve curve;
  curve.AddPoint({{0, 0, 0}, {0, 0, 0}, handle2});
  curve.AddPoint({{3, 0, 0}, handle1, {0, 0, 0}});
  return curve;
}

TEST(BezierCurve, StraightSegmentMeasuresItsDistance) {
  // Evenly spaced handles, bunched handles and no handles: the path is the same line.
  struct Case {
    Vector3 handle2;
    Vector3 handle1;
  };
  const Case cases[] = {
      {{1, 0, 0}, {-1, 0, 0}}, {{2.5f, 0, 0}, {-0.1f, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle2.x);
    BezierCurve curve = Straight(c.handle2, c.handle1);
    EXPECT_NEAR(curve.Length(), 3, 1e-5f);
    // By length, not by curve parameter: the bunched handles would put s = 0.5 elsewhere.
    ExpectNear(curve.GetPointAt(0.5f), {1.5f, 0, 0});
    ExpectNear(curve.GetPointAt(0.1f), {0.3f, 0, 0});
    // The second argument sets the sample count for this call alone, in place of the curve's
    // resolution.
    ExpectNear(curve.GetPointAt(0.5f, 7), {1.5f, 0, 0});
    ExpectNear(curve.GetPointAt(-1), {0, 0, 0});
    ExpectNear(curve.GetPointAt(2), {3, 0, 0});
  }
  // The static GetPoint takes absolute control points and the raw parameter: x = (3 * 2.5 + 3 *
  // 2.9 + 3) / 8 = 2.4, well past the midpoint by length of 1.5.
  EXPECT_GT(BezierCurve::GetPoint({0, 0, 0}, {2.5f, 0, 0}, {2.9f, 0, 0}, {3, 0, 0}, 0.5f).x, 2.0f);
}

TEST(BezierCurve, OpenAndClosedPaths) {
  BezierCurve square;
  for (Vector3 corner : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}) {
    square.AddPoint({corner, Vec3::ZERO, Vec3::ZERO});
  }
  EXPECT_NEAR(square.Length(), 3, 1e-5f);
  ExpectNear(square.GetPointAt(0.5f), {1, 0.5f, 0});
  ExpectNear(square.GetPointAt(1), {0, 1, 0});
  // Closing adds a fourth side from the last corner to the first, so the same fraction now means
  // another place: 0.375 * 4 = 1.5 is where 0.5 * 3 was on the open path.
  square.SetClosed(true);
  EXPECT_NEAR(square.Length(), 4, 1e-5f);
  ExpectNear(square.GetPointAt(0.375f), {1, 0.5f, 0});
  ExpectNear(square.GetPointAt(0.875f), {0, 0.5f, 0});
  ExpectNear(square.GetPointAt(1), {0, 0, 0});
}

TEST(BezierCurve, CurvedLengthConvergesWithResolution) {
  // The usual four-point approximation of a quarter circle of radius 2.
  const float k = 0.5522847f * 2;
  BezierCurve arc;
  arc.AddPoint({{2, 0, 0}, {0, 0, 0}, {0, k, 0}});
  arc.AddPoint({{0, 2, 0}, {k, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(arc.GetResolution(), BezierCurve::DEFAULT_RESOLUTION);
  // A quarter of a circle of radius 2 is 2 * pi * 2 / 4 = pi long. The tolerance leaves room for
  // straight samples cutting the bend and for the approximation itself.
  EXPECT_NEAR(arc.Length(), Mathf::PI, 2e-3f);
  Vector3 middle = arc.GetPointAt(0.5f);
  EXPECT_NEAR(middle.x, middle.y, 1e-4f);
  EXPECT_NEAR(Vec3::Magnitude(middle), 2, 1e-3f);
  // One sample per segment is the chord.
  arc.SetResolution(1);
  EXPECT_NEAR(arc.Length(), 2 * std::sqrt(2.0f), 1e-5f);
  // With a single sample the lookup runs along the chord too, so its middle is (1, 1, 0), not a
  // point at distance 2 from the centre.
  ExpectNear(arc.GetPointAt(0.5f), {1, 1, 0});
  ExpectNear(arc.GetPointAt(0.5f, 200), middle, 1e-3f);
  arc.SetResolution(0);
  EXPECT_EQ(arc.GetResolution(), 1);
}

TEST(BezierCurve, EditedPointsNeedSetDirty) {
  BezierCurve curve = Straight({1, 0, 0}, {-1, 0, 0});
  // This first call fills the cache; without it the stale value expected after the edit would not
  // exist.
  ASSERT_NEAR(curve.Length(), 3, 1e-5f);
  curve.EditPoints()[1].position = {6, 0, 0};
  curve.EditPoints()[1].handle1 = {0, 0, 0};
  EXPECT_NEAR(curve.Length(), 3, 1e-5f);  // still the cached value
  curve.SetDirty();
  EXPECT_NEAR(curve.Length(), 6, 1e-5f);
  ExpectNear(curve.GetPointAt(0.5f), {3, 0, 0});
}

TEST(BezierCurve, DegenerateCurves) {
  LogCapture log;
  BezierCurve empty;
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_EQ(empty.GetPointAt(0.5f), Vec3::ZERO);
  EXPECT_EQ(empty.GetPointAt(0.7f, 4), Vec3::ZERO);
  // Length and two lookups on the empty curve leave just one warning between them.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[BezierCurve]"));

  BezierCurve single;
  single.AddPoint({{4, 5, 6}, {1, 1, 1}, {2, 2, 2}});
  single.SetClosed(true);
  EXPECT_EQ(single.Length(), 0);
  // A closed curve with one point has no segment to walk, so each fraction gives the point itself,
  // handles ignored.
  EXPECT_EQ(single.GetPointAt(0.3f), Vector3(4, 5, 6));

  BezierCurve stacked;
  stacked.AddPoint({{1, 1, 1}, {0, 0, 0}, {0, 0, 0}});
  stacked.AddPoint({{1, 1, 1}, {0, 0, 0}, {0, 0, 0}});
  // The total length is zero here, so dividing a distance by it must not turn the result into NaN.
  EXPECT_EQ(stacked.GetPointAt(0.5f), Vector3(1, 1, 1));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
