/*
 * Checks the Vec3 helpers, with Vec2 counterparts alongside in the same tests. Most expectations
 * are small hand-worked vectors compared within a tolerance. Exact comparison is kept for results
 * that must be precisely zero or precisely the target. The SmoothDamp test simulates frames and
 * carries value and velocity from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Vec3, NormalizeDropsTinyVectorsToZero) {
  ExpectNear(Vec3::Normalize({3, 4, 0}), {0.6f, 0.8f, 0});
  // The cutoff lies between these two lengths: 2e-5 still normalises to a unit vector, while 1e-6
  // becomes exactly zero, so noise is not blown up into a direction.
  ExpectNear(Vec3::Normalize({2e-5f, 0, 0}), {1, 0, 0});
  EXPECT_EQ(Vec3::Normalize({1e-6f, 0, 0}), Vec3::ZERO);
  EXPECT_EQ(Vec3::Normalize(Vec3::ZERO), Vec3::ZERO);
  ExpectNear(Vec2::Normalize({3, 4}), {0.6f, 0.8f});
  EXPECT_EQ(Vec2::Normalize({0, 1e-6f}), Vec2::ZERO);
  // The length is 5, so halving it to 2.5 halves each component and keeps the direction. A limit
  // above the length changes nothing.
  ExpectNear(Vec3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
  ExpectNear(Vec3::ClampMagnitude({3, 4, 0}, 7), {3, 4, 0});
  ExpectNear(Vec2::ClampMagnitude({0, -8}, 2), {0, -2});
}

TEST(Vec3, AnglesInDegrees) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float angle;
  };
  // Vectors that are zero or far too short to have a direction give 0 and not NaN. In the last row
  // the cosine differs from 1 by 5e-9, less than a float can show, so an angle taken from acos of
  // a float dot product would read 0.
  const Case cases[] = {{Vec3::RIGHT, Vec3::UP, 90},
                        {Vec3::RIGHT, Vec3::LEFT, 180},
                        {Vec3::RIGHT, {1, 1, 0}, 45},
                        {Vec3::RIGHT, Vec3::RIGHT * 1000.0f, 0},
                        {Vec3::ZERO, Vec3::UP, 0},
                        {{1e-16f, 0, 0}, Vec3::UP, 0},
                        // Small angles keep their precision.
                        {Vec3::RIGHT, {1, 1e-4f, 0}, 1e-4f * Mathf::RAD2DEG}};
  for (const Case& c : cases) {
    // The tolerance is absolute up to 1 degree and relative above it, 0.018 degrees at 180.
    EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.angle, 1e-4f * std::fmax(1.0f, c.angle));
  }
  // A positive turn about +y takes +z towards +x.
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::FORWARD, Vec3::RIGHT, Vec3::UP), 90, 1e-4f);
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::FORWARD, Vec3::LEFT, Vec3::UP), -90, 1e-4f);
  // The sign depends on the axis: the same turn seen from the opposite side is negative.
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::FORWARD, Vec3::RIGHT, Vec3::DOWN), -90, 1e-4f);

  EXPECT_NEAR(Vec2::Angle(Vec2::RIGHT, {-1, 1}), 135, 1e-4f);
  EXPECT_NEAR(Vec2::Angle(Vec2::ZERO, Vec2::UP), 0, 1e-6f);
  // In 2D, counterclockwise is positive: RIGHT to UP is +90.
  EXPECT_NEAR(Vec2::SignedAngle(Vec2::RIGHT, Vec2::UP), 90, 1e-4f);
  EXPECT_NEAR(Vec2::SignedAngle(Vec2::RIGHT, Vec2::DOWN), -90, 1e-4f);
}

TEST(Vec3, ProjectionsAndReflection) {
  ExpectNear(Vec3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0});
  // The normal need not have unit length: (0, 5, 0) removes the y part just as (0, 1, 0) would.
  ExpectNear(Vec3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
  // Projecting onto a zero vector would divide by its squared length of 0, so the result is
  // defined as zero.
  EXPECT_EQ(Vec3::Project({1, 2, 3}, Vec3::ZERO), Vec3::ZERO);
  ExpectNear(Vec3::Reflect({1, -1, 0}, Vec3::UP), {1, 1, 0});
  ExpectNear(Vec2::Project({3, 4}, {2, 0}), {3, 0});
  ExpectNear(Vec2::ProjectOnPlane({3, 4}, Vec2::UP), {3, 0});
  ExpectNear(Vec2::Reflect({1, -1}, Vec2::UP), {1, 1});
}

TEST(Vec3, MoveTowardsStopsAtTheTarget) {
  ExpectNear(Vec3::MoveTowards(Vec3::ZERO, {10, 0, 0}, 3), {3, 0, 0});
  ExpectNear(Vec3::MoveTowards({1, 1, 1}, {1, 1, 4}, 20), {1, 1, 4});
  // Already at the target: the distance is 0, and dividing by it to get a direction would give
  // NaN.
  ExpectNear(Vec3::MoveTowards({1, 1, 1}, {1, 1, 1}, 1), {1, 1, 1});
  ExpectNear(Vec2::MoveTowards(Vec2::ZERO, {0, -10}, 4), {0, -4});
  ExpectNear(Vec3::Lerp(Vec3::ZERO, {2, 4, 6}, 1.5f), {2, 4, 6});
  ExpectNear(Vec3::LerpUnclamped(Vec3::ZERO, {2, 4, 6}, 1.5f), {3, 6, 9});
}

TEST(Vec3, SlerpTurnsDirectionAndBlendsLength) {
  const float h = std::sqrt(2.0f);
  // Halfway between lengths 1 and 3 is 2, and halfway through the quarter turn is 45 degrees, so x
  // and z are both 2 * cos 45 = sqrt(2).
  ExpectNear(Vec3::Slerp(Vec3::RIGHT, Vec3::FORWARD * 3.0f, 0.5f), {h, 0, h});
  ExpectNear(Vec3::Slerp(Vec3::RIGHT, Vec3::FORWARD * 3.0f, 2.0f), {0, 0, 3});
  ExpectNear(Vec3::Slerp(Vec3::RIGHT, Vec3::RIGHT * 5.0f, 0.25f), {2, 0, 0});
  // A zero vector has no direction to turn from, so the blend is a straight line here.
  ExpectNear(Vec3::Slerp(Vec3::ZERO, Vec3::RIGHT, 0.5f), {0.5f, 0, 0});
  // Opposite directions still turn at unit length, through some perpendicular.
  Vector3 half = Vec3::Slerp(Vec3::RIGHT, Vec3::LEFT, 0.5f);
  // Which perpendicular is taken is left open, so the test asks for length 1 and a right angle to
  // the start instead of a fixed vector.
  EXPECT_NEAR(Vec3::Magnitude(half), 1, 1e-5f);
  EXPECT_NEAR(Vec3::Dot(half, Vec3::RIGHT), 0, 1e-5f);
  ExpectNear(Vec3::Slerp(Vec3::RIGHT, Vec3::LEFT, 1), Vec3::LEFT);
}

TEST(Vec3, SmoothDampApproachesWithoutPassing) {
  const Vector3 start(0, 0, 0), target(10, 5, -2);
  Vector3 value = start, velocity = Vec3::ZERO;
  float distance = Vec3::Distance(value, target);
  for (int frame = 0; frame < 600; ++frame) {
    value = Vec3::SmoothDamp(value, target, velocity, 0.25f, Mathf::INFINITY_F, 1 / 60.0f);
    // This dot product turns positive once the value crosses the plane through the target at right
    // angles to the path, so it catches overshoot in any direction.
    ASSERT_LE(Vec3::Dot(value - target, target - start), 0.0f) << "passed at frame " << frame;
    float now = Vec3::Distance(value, target);
    // Together with the plane check this rules out sideways drift away from the target.
    ASSERT_LE(now, distance) << "moved away at frame " << frame;
    distance = now;
  }
  EXPECT_LT(distance, 1e-3f);

  // Rushing in fast enough to overshoot stops on the target instead.
  Vector3 jumpVelocity = (target - start) * 10.0f;
  // The start velocity would cover twice the distance in this step. The result must be the target
  // exactly, with all velocity components cleared, so the motion ends there.
  EXPECT_EQ(Vec3::SmoothDamp(start, target, jumpVelocity, 1.0f, Mathf::INFINITY_F, 0.2f), target);
  EXPECT_EQ(jumpVelocity, Vec3::ZERO);

  Vector2 value2 = Vec2::ZERO, velocity2 = Vec2::ZERO;
  for (int frame = 0; frame < 600; ++frame) {
    value2 = Vec2::SmoothDamp(value2, {3, 4}, velocity2, 0.25f, 1.0f, 1 / 60.0f);
  }
  // The speed cap of 1 makes the 5 units take at least 5 seconds.
  EXPECT_LT(Vec2::Distance(value2, {3, 4}), 1e-2f);
  Vector2 capped = Vec2::ZERO, cappedVelocity = Vec2::ZERO;
  for (int frame = 0; frame < 120; ++frame) {
    capped = Vec2::SmoothDamp(capped, {3, 4}, cappedVelocity, 0.25f, 1.0f, 1 / 60.0f);
  }
  // 120 frames are 2 seconds, so a speed cap of 1 allows at most 2 units; the extra 1% covers
  // rounding. The cap applies to the length of the movement and not to each component.
  EXPECT_LE(Vec2::Magnitude(capped), 2.0f * 1.01f);
}

TEST(Vec3, EqualToleratesOnlyRounding) {
  // An offset of about 1e-6 in one component is a few rounding steps at this size and passes,
  // while 1e-4 is a real difference and fails.
  EXPECT_TRUE(Vec3::Equal({1, 1, 1}, {1, 1, 1.000001f}));
  EXPECT_FALSE(Vec3::Equal({1, 1, 1}, {1, 1, 1.0001f}));
  EXPECT_TRUE(Vec2::Equal({1, 1}, {1.000001f, 1}));
  EXPECT_FALSE(Vec2::Equal({1, 1}, {1.0001f, 1}));
}

}  // namespace
}  // namespace engine
