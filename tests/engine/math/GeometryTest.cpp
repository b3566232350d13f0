/*
 * Checks Rect, Bounds, Plane and Ray against small shapes whose answers can be worked out by hand.
 * The cases concentrate on borders: points on an edge, faces that touch, rays that start inside,
 * graze, run parallel or point away. Ray keeps its direction at unit length, so the distances
 * returned by Bounds and Plane are real lengths and can be passed to GetPoint.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Rect, EdgesContainmentAndOverlap) {
  Rect r(1, 2, 4, 3);
  EXPECT_EQ(r.XMax(), 5);
  EXPECT_EQ(r.YMax(), 5);
  EXPECT_EQ(r.Center(), Vector2(3, 3.5f));
  EXPECT_EQ(r.Size(), Vector2(4, 3));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);

  struct Case {
    Vector2 point;
    bool inside;
  };
  // The minimum edges belong to the rectangle and the maximum edges do not, so two rectangles side
  // by side never both contain a point on their shared edge.
  const Case points[] = {{{1, 2}, true},  {{3, 3}, true},     {{5, 3}, false},
                         {{3, 5}, false}, {{0.9f, 3}, false}, {{4.99f, 4.99f}, true}};
  for (const Case& c : points)
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;

  struct OverlapCase {
    Rect other;
    bool overlaps;
  };
  // Touching is not overlapping: the second case starts at x = 5, exactly where r ends, and the
  // fifth at y = 5.
  const OverlapCase others[] = {{{4, 4, 2, 2}, true},  {{5, 2, 1, 1}, false},
                                {{2, 3, 1, 1}, true},  {{0, 0, 10, 10}, true},
                                {{1, 5, 4, 1}, false}, {{-3, 2, 3, 3}, false}};
  for (const OverlapCase& c : others) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    // Overlap must give the same answer with the two rectangles exchanged.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << "," << c.other.y;
  }

  EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 1}), Vector2(3, 5));
  // Both conversions clamp to the rectangle: (-1, 2) is treated as (0, 1), which is the corner (1,
  // 5).
  EXPECT_EQ(Rect::NormalizedToPoint(r, {-1, 2}), Vector2(1, 5));
  EXPECT_EQ(Rect::PointToNormalized(r, {2, 3.5f}), Vector2(0.25f, 0.5f));
  EXPECT_EQ(Rect::PointToNormalized(r, {9, -9}), Vector2(1, 0));
}

TEST(Bounds, GrowsAndMeasures) {
  // The constructor takes the centre and the full size; extents hold half the size.
  Bounds b({1, 1, 1}, {2, 4, 6});
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.Max(), Vector3(2, 3, 4));
  // Only x lies outside the box, so only the maximum x moves.
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.Max(), Vector3(5, 3, 4));
  b.Encapsulate(Bounds({0, 0, 0}, {2, 2, 10}));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -5));
  EXPECT_EQ(b.Max(), Vector3(5, 3, 5));
  // Expand adds to the full size, half on each side: 6, 4, 10 becomes 8, 6, 12. A negative amount
  // shrinks the box.
  b.Expand(2);
  EXPECT_EQ(b.Size(), Vector3(8, 6, 12));
  b.Expand({0, -6, 0});
  EXPECT_EQ(b.Size(), Vector3(8, 0, 12));

  Bounds box({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(box.Contains({1, 1, 1}));
  EXPECT_TRUE(box.Contains({0, 0, 0}));
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
  EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
  // The other box begins at 2.5 - 0.45 = 2.05, beyond this one's face at x = 1. Unlike Rect,
  // Bounds counts its border as inside.
  EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0, 0}, {0.9f, 9, 9})));
  EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
  EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
  EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
  // The nearest point is (1, 1, 0), leaving (3, 4, 0), and 9 + 16 = 25.
  EXPECT_EQ(box.SqrDistance({4, 5, 0}), 25);
  EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0);
}

TEST(Bounds, RayIntersection) {
  const Bounds box({0, 0, 0}, {2, 2, 2});
  struct Case {
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float distance;
  };
  // Distances do not depend on the length of the direction given: (0, -3, 0) from y = 10 reaches
  // the face at y = 1 after 9, not 3. The last ray has climbed to y = 2 by the time x reaches -1,
  // so it misses.
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},           {{0, 10, 0}, {0, -3, 0}, true, 9},
      {{-3, -3, 0}, {1, 1, 0}, true, 2.8284271f}, {{0, 0, 0}, {0, 0, 1}, true, 0},  // starts inside
      {{5, 0, 0}, {1, 0, 0}, false, 0},                                             // box behind
      {{-5, 2, 0}, {1, 0, 0}, false, 0},                                            // passes above
      {{-5, 1, 0}, {1, 0, 0}, true, 4},  // grazes the top face
      {{-5, 0, 0}, {1, 0.5f, 0}, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
    float distance = -1;
    EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hits);
    if (c.hits) {
      EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
  }
}

TEST(Plane, ConstructionAndQueries) {
  // The normal is scaled to unit length, and distance is minus the dot product of the normal and
  // the point: -(1 * 3) = -3. Signed distance to a point is then dot(normal, point) + distance, so
  // y = 10 gives 7.
  Plane floor(Vector3(0, 2, 0), Vector3(5, 3, 5));
  EXPECT_EQ(floor.normal, Vec3::UP);
  EXPECT_EQ(floor.distance, -3);
  EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({1, 10, 1}), 7);
  EXPECT_TRUE(floor.GetSide({0, 4, 0}));
  EXPECT_FALSE(floor.GetSide({0, 2, 0}));
  EXPECT_EQ(floor.ClosestPointOnPlane({1, 10, -1}), Vector3(1, 3, -1));

  // Clockwise seen from above (+x right, +z up the screen) faces up.
  Plane fromPoints({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
  // The edges from the first point are (0, 0, 1) and (1, 0, 0), whose cross product in that order
  // is (0, 1, 0). Swapping the last two points would turn the normal down.
  ExpectNear(fromPoints.normal, Vec3::UP);
  EXPECT_FLOAT_EQ(fromPoints.distance, -1);
  EXPECT_EQ(Plane({0, 0, -4}, 2.0f).normal, Vec3::BACK);

  Plane flipped = floor;
  // Flip negates both the normal and the distance, so the plane stays in place and only its sides
  // change: -10 + 3 = -7.
  flipped.Flip();
  EXPECT_EQ(flipped.normal, Vec3::DOWN);
  EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({1, 10, 1}), -7);
  EXPECT_FALSE(flipped.GetSide({0, 4, 0}));
}

TEST(Plane, Raycast) {
  const Plane floor(Vec3::UP, Vector3(0, 3, 0));
  struct Case {
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float enter;
  };
  // The direction (3, -4, 0) has length 5 and so drops 0.8 per unit, making 7 / 0.8 = 8.75.
  const Case cases[] = {{{0, 10, 0}, {0, -1, 0}, true, 7},
                        {{0, 10, 0}, {3, -4, 0}, true, 8.75f},
                        {{0, 0, 0}, {0, 2, 0}, true, 3},     // from below
                        {{0, 10, 0}, {0, 1, 0}, false, -7},  // plane behind
                        {{0, 10, 0}, {1, 0, 0}, false, 0}};  // parallel
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.direction.x << "," << c.direction.y << "," << c.direction.z);
    // Raycast must write enter even when it returns false: a negative distance for a plane behind
    // the ray, 0 for a parallel one. The odd starting value shows if it was skipped.
    float enter = 123;
    Ray ray(c.origin, c.direction);
    EXPECT_EQ(floor.Raycast(ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    if (c.hits) {
      EXPECT_NEAR(ray.GetPoint(enter).y, 3, 1e-5f);
    }
  }
}

TEST(Ray, DirectionIsUnitLength) {
  Ray ray({1, 2, 3}, {0, 0, 10});
  EXPECT_EQ(ray.GetDirection(), Vec3::FORWARD);
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
  // SetDirection normalizes as the constructor does: (-3, 0, 4) has length 5. Moving the origin
  // afterwards leaves the direction alone, so five units along it end at (-3, 0, 4).
  ray.SetDirection({-3, 0, 4});
  ExpectNear(ray.GetDirection(), {-0.6f, 0, 0.8f});
  ray.SetOrigin({0, 0, 0});
  ExpectNear(ray.GetPoint(5), {-3, 0, 4});
}

}  // namespace
}  // namespace engine
