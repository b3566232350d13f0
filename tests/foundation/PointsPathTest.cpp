// Points paths: the coarse stride and its rounding, the two-stage nearest-point search with its
// blind spots (one coarse sample, the upper coarse sample), the bent travel direction, the index
// offset held to the ends, the lowest and furthest points, and the bad shapes that used to hang,
// divide by zero or read outside the path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Vec3.h"
#include "src/foundation/PointsPath.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Points `step` apart along +z from the origin.
PointsPath Straight(int count, float step) {
  PointsPath path;
  for (int i = 0; i < count; ++i) path.points.emplace_back(0, 0, step * static_cast<float>(i));
  path.pointsStep = step;
  path.length = step * static_cast<float>(count - 1);
  return path;
}

PointsPath Through(std::initializer_list<Vector3> points) {
  PointsPath path;
  path.points.assign(points.begin(), points.end());
  path.pointsStep = 1;
  return path;
}

TEST(PointsPath, ANewPathIsEmptyWithTheDefaultRadius) {
  const PointsPath path;
  EXPECT_TRUE(path.points.empty());
  ASSERT_NE(path.isOnGround, nullptr);
  EXPECT_TRUE(path.isOnGround->empty());
  EXPECT_EQ(path.length, 0);
  EXPECT_EQ(path.pointsStep, 0);
  EXPECT_EQ(path.calculationRadius, 50);
}

TEST(PointsPath, CoarseStrideIsHalfTheRadiusInPointsRoundedHalfToEven) {
  struct Case {
    float radius;
    float step;
    int stride;
  };
  const Case cases[] = {
      {50, 1, 25},
      {50, 10, 2},  // 2.5 goes to 2
      {50, 20, 1},  // 1.25
      {35, 5, 4},   // 3.5 goes to 4
      {50, 0.5f, 50},
      // A spacing of a whole radius or more would round to 0 and never leave the coarse loop.
      {50, 50, 1},
      {50, 400, 1},
      {0, 1, 1},
      {-50, 1, 1},
  };
  for (const Case& c : cases) {
    PointsPath path = Straight(3, c.step);
    path.calculationRadius = c.radius;
    EXPECT_EQ(path.CoarseStep(), c.stride) << c.radius << " / " << c.step;
  }
}

TEST(PointsPath, ClosestPointComesFromTheStretchInsideTheRadius) {
  // 200 points 1 m apart: coarse samples at 0, 25, ... 175 and the last point, 199.
  const PointsPath path = Straight(200, 1);
  struct Case {
    Vector3 position;
    int expected;
    const char* what;
  };
  const Case cases[] = {
      {{1, 0, 60.3f}, 60, "the nearest point between the coarse samples"},
      {{0, 2, 60.5f}, 60, "halfway between two points: the first of equals"},
      {{100, 0, 60}, -1, "farther than the radius from every sample"},
      {{45, 0, 0}, -1, "inside the radius of one coarse sample only"},
      {{0, 0, 230}, -1, "inside the radius of the last point only"},
      // Past the end only the upper coarse sample and the last point are inside, and the fine
      // pass stops before the upper one: the point before the last wins.
      {{0, 0, 209}, 198, "the upper coarse sample is left out of the fine pass"},
      {{0, 0, -10}, 0, "before the start"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(path.GetClosestPointIndex(c.position), c.expected) << c.what;
}

TEST(PointsPath, BadShapesHaveNoClosestPoint) {
  // Spaced a whole radius apart: the stride is 1, and the search ends.
  PointsPath wide = Straight(11, 50);
  EXPECT_EQ(wide.GetClosestPointIndex({0, 0, 100.1f}), 100 / 50);
  PointsPath flat = Straight(10, 1);
  flat.pointsStep = 0;
  EXPECT_EQ(flat.GetClosestPointIndex({0, 0, 5}), -1) << "a spacing of 0";
  flat.pointsStep = -1;
  EXPECT_EQ(flat.GetClosestPointIndex({0, 0, 5}), -1) << "a negative spacing";
  EXPECT_EQ(Straight(1, 1).GetClosestPointIndex({0, 0, 0}), -1) << "one point";
  EXPECT_EQ(PointsPath().GetClosestPointIndex({0, 0, 0}), -1) << "no point";
  PointsPath lost = Straight(10, 1);
  lost.calculationRadius = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(lost.GetClosestPointIndex({0, 0, 5}), -1) << "a radius that is not a number";
}

// Straight along +z for five points, then along +x.
PointsPath Corner() {
  return Through(
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}});
}

TEST(PointsPath, DirectionBendsTowardTheNeighbourTheBodyIsNearer) {
  const PointsPath path = Corner();
  const float h = std::sqrt(0.5f);
  struct Case {
    int index;
    Vector3 position;
    Vector3 expected;
    const char* what;
  };
  const Case cases[] = {
      {3, {0, 0, 3}, {0, 0, 1}, "at the point: the pure segment ahead"},
      {3, {0, 0, 3.5f}, {h, 0, h}, "halfway to the next: ahead plus the following segment"},
      {0, {0, 0, 0}, {0, 0, 1}, "index 0: the segment ahead"},
      {1, {0, 0, 1.5f}, {0, 0, 1}, "index 1: the segment ahead, unbent"},
      {6, {2, 0, 4}, {1, 0, 0}, "the last but one: the segment ahead"},
      {7, {3, 0, 4}, {1, 0, 0}, "the last: the segment behind"},
      {-1, {0, 0, 0}, {0, 0, 0}, "before the path"},
      {8, {0, 0, 0}, {0, 0, 0}, "past the path"},
  };
  for (const Case& c : cases)
    ExpectNear(path.GetDirection(c.index, c.position), c.expected, c.what);
}

TEST(PointsPath, EqualDistancesBendNothing) {
  // Three points on a circle round the body: every distance is 1, and the bend's divisor is 0.
  const PointsPath circle =
      Through({{-1, 0, -2}, {-1, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, -1}, {1, 0, -2}});
  const Vector3 round = circle.GetDirection(3, {0, 0, 0});
  ExpectNear(round, Vec3::Normalize(Vector3(1, 0, -1)), "equal to all three");
  // Nearer the next point, and as far from the previous one as from the point itself.
  const PointsPath kink = Through(
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {3, 0, 2.5f}, {4, 0, 2.5f}, {5, 0, 2.5f}});
  const Vector3 bisector = kink.GetDirection(3, {2, 0, 2.5f});
  ExpectNear(bisector, Vec3::Normalize(Vector3(3, 0, -0.5f)),
             "equal to the point and the previous");
}

TEST(PointsPath, DirectionOffsetIsHeldToTheEnds) {
  const PointsPath path = Corner();
  const Vector3 at{1, 0, 4};
  ExpectNear(path.GetDirection(3, at, 100), path.GetDirection(7, at), "beyond the end");
  ExpectNear(path.GetDirection(3, at, -100), path.GetDirection(0, at), "before the start");
  ExpectNear(path.GetDirection(2, at, 2), path.GetDirection(4, at), "inside");
  ExpectNear(path.GetDirection(std::numeric_limits<int>::max(), at, 1), path.GetDirection(7, at),
             "an index at the top of the range");
}

TEST(PointsPath, TooShortPathsHaveNoDirection) {
  ExpectNear(Through({{0, 0, 0}}).GetDirection(0, {0, 0, 0}), Vec3::ZERO, "one point");
  ExpectNear(PointsPath().GetDirection(0, {0, 0, 0}, 3), Vec3::ZERO, "no point");
  ExpectNear(Through({{0, 0, 0}, {0, 0, 0}}).GetDirection(0, {0, 0, 0}), Vec3::ZERO,
             "two points in one place");
}

TEST(PointsPath, SquaredDistanceAndExtremes) {
  const PointsPath path = Through({{0, 3, 0}, {0, 1, 5}, {0, 2, 9}, {0, 1, 9}, {0, 4, 2}});
  EXPECT_FLOAT_EQ(path.GetSqrDistance(1, {3, 1, 1}), 25);
  EXPECT_EQ(path.GetSqrDistance(5, {0, 0, 0}), std::numeric_limits<float>::infinity());
  EXPECT_EQ(path.GetSqrDistance(-1, {0, 0, 0}), std::numeric_limits<float>::infinity());
  EXPECT_EQ(path.GetLowestPointIndex(), 1) << "two equally low: the earlier";
  EXPECT_EQ(path.GetFurthestOnZPointIndex(), 2) << "two equally far: the earlier";
  EXPECT_EQ(PointsPath().GetLowestPointIndex(), -1);
  EXPECT_EQ(PointsPath().GetFurthestOnZPointIndex(), -1);
}

}  // namespace
}  // namespace game
