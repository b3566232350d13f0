/*
 * Checks two geometry helpers against hand-worked numbers: a point's distance to the line a ray
 * lies on, and where a ray enters a sphere.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/authoring/GeometryUtils.h"

namespace game {
namespace {

using engine::Ray;
using engine::Vector3;

TEST(GeometryUtilsTest, DistanceToTheLineThroughARay) {
  const Ray ray(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
  // The line runs along z through x = 1, so the point's z of 5 drops out and its height of 3 is
  // the distance.
  EXPECT_FLOAT_EQ(GeometryUtils::GetDistanceToRay(Vector3(1.0f, 3.0f, 5.0f), ray), 3.0f);
  // The line runs both ways.
  EXPECT_FLOAT_EQ(GeometryUtils::GetDistanceToRay(Vector3(-1.0f, 0.0f, -7.0f), ray), 2.0f);
  EXPECT_FLOAT_EQ(GeometryUtils::GetDistanceToRay(Vector3(1.0f, 0.0f, 4.0f), ray), 0.0f);
}

TEST(GeometryUtilsTest, RaySphereHits) {
  // For a hit, t is the distance to entry, 10 - 2 = 8 straight on; touching at offset 2 counts,
  // and a start inside gives 0.
  struct Case {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float t;
  };
  const Vector3 centre(0.0f, 0.0f, 10.0f);
  const std::vector<Case> cases = {
      {"straight on", Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), true, 8.0f},
      {"moving away", Vector3(0.0f), Vector3(0.0f, 0.0f, -1.0f), false, 0.0f},
      {"passing by", Vector3(3.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), false, 0.0f},
      {"grazing", Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), true, 10.0f},
      {"from inside", Vector3(0.0f, 0.0f, 9.0f), Vector3(0.0f, 0.0f, -1.0f), true, 0.0f},
  };
  for (const Case& c : cases) {
    float t = -1.0f;
    Vector3 q(0.0f);
    EXPECT_EQ(GeometryUtils::IntersectRaySphere(Ray(c.origin, c.direction), centre, 2.0f, t, q),
              c.hit)
        << c.name;
    // A miss promises nothing about t and q.
    if (!c.hit) continue;
    EXPECT_NEAR(t, c.t, 1e-5f) << c.name;
    const Vector3 expected = c.origin + c.t * c.direction;
    EXPECT_NEAR(q.z, expected.z, 1e-5f) << c.name;
  }
}

}  // namespace
}  // namespace game
