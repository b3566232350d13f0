/*
 * Covers the quaternion helpers: Euler conversion both ways, look and from-to rotations, angle
 * measurement and interpolation. Results are judged mainly by what they do to known vectors, or by
 * Quat::Equal, since the components alone are ambiguous: q and -q are the same rotation. The
 * conversion tests build a quaternion from angles, read the angles back and rebuild it, so they
 * rely on Euler being right, which the first test establishes against hand-picked axes. Degenerate
 * inputs such as zero vectors are expected to give a usable rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

// Prints all components on failure in w, x, y, z order, the order the Quaternion constructor
// takes. Opposite signs throughout still pass.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_TRUE(Quat::Equal(actual, expected))
      << "(" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
      << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(Quat, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 output;
  };
  // Take {90, 90, 0} on FORWARD: the pitch sends it DOWN, and the yaw about the vertical leaves it
  // there. With yaw first it would become RIGHT, and the pitch about that same axis would leave it
  // RIGHT.
  const Case cases[] = {
      {{0, 90, 0}, Vec3::FORWARD, Vec3::RIGHT},  // yaw right
      {{0, 90, 0}, Vec3::RIGHT, Vec3::BACK},
      {{90, 0, 0}, Vec3::FORWARD, Vec3::DOWN},  // pitch down
      {{90, 0, 0}, Vec3::UP, Vec3::FORWARD},
      {{0, 0, 90}, Vec3::RIGHT, Vec3::UP},
      // These tell the order apart: another order sends the input somewhere else.
      {{90, 90, 0}, Vec3::FORWARD, Vec3::DOWN},
      {{0, 90, 90}, Vec3::RIGHT, Vec3::UP},
      {{90, 0, 90}, Vec3::RIGHT, Vec3::FORWARD},
      {{-90, 180, 0}, Vec3::FORWARD, Vec3::UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Quat::Euler(c.euler) * c.input, c.output);
  }
  for (Vector3 e : {Vector3(10, 20, 30), Vector3(-75, 300, 45), Vector3(170, -20, 95)}) {
    // A quaternion product applies its rightmost factor first, so this reads z, then x, then y.
    ExpectSameRotation(Quat::Euler(e), Quat::AngleAxis(e.y, Vec3::UP) *
                                           Quat::AngleAxis(e.x, Vec3::RIGHT) *
                                           Quat::AngleAxis(e.z, Vec3::FORWARD));
  }
}

TEST(Quat, EulerAnglesReadBackFoldedIntoZeroTo360) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  // Inputs may lie outside one turn: 735 about z reads 15, and -45 about y reads 315. At pitch 90
  // with y = 30 and z = 40, y - z is -10, which folds to 350. The 89 and 89.5 rows are close to
  // the pole but must still keep y and z apart.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, 370, 0}, {350, 10, 0}},
      {{45, -45, 735}, {45, 315, 15}},
      {{89, 10, 20}, {89, 10, 20}},
      {{89.5f, 10, 20}, {89.5f, 10, 20}},
      {{-89, 200, 300}, {271, 200, 300}},
      {{0, 180, 0}, {0, 180, 0}},
      {{30, 0, -30}, {30, 0, 330}},
      {{0, -0.001f, 0}, {0, 359.999f, 0}},
      // Pitch past vertical is the same as the mirrored pitch facing the other way.
      {{100, 0, 0}, {80, 180, 180}},
      {{180, 0, 0}, {0, 180, 180}},
      // At the poles only y - z (looking down) or y + z (looking up) is defined; z reads 0.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 40}, {90, 350, 0}},
      {{-90, 30, 40}, {270, 70, 0}},
      {{270, 0, 0}, {270, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input.x << "," << c.input.y << "," << c.input.z);
    Quaternion q = Quat::Euler(c.input);
    Vector3 e = Quat::EulerAngles(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      // Comparing through DeltaAngle lets a reading just under 360 match an expected 0, where a
      // plain difference would be almost 360.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0, 2e-3f) << "axis " << i << ": " << e[i];
    }
    // Where the angles come back different, as at the poles, they must still rebuild the same
    // rotation.
    ExpectSameRotation(Quat::Euler(e), q);
  }
}

TEST(Quat, EulerRoundTripHoldsEverywhere) {
  // A coarse sweep with odd steps so poles, multiples of 90 and near-pole pitches all appear.
  const float pitches[] = {-270,  -180,    -135, -90,     -89.9f, -45, 0,   0.001f, 45,
                           89.9f, 89.999f, 90,   90.001f, 135,    180, 270, 360,    450};
  for (float x : pitches) {
    // 18 pitches, 17 yaws and 14 rolls make 4284 rotations. Both steps are exact in binary, so the
    // loop counters pick up no rounding.
    for (float y = -360; y <= 720; y += 67.5f) {
      for (float z = -180; z <= 540; z += 52.5f) {
        Quaternion q = Quat::Euler(x, y, z);
        Vector3 e = Quat::EulerAngles(q);
        SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
        Quaternion back = Quat::Euler(e);
        // Angles are not unique, so the rotations are compared by where they send two
        // perpendicular axes. Those two fix the third, and with it the whole rotation.
        ExpectNear(back * Vec3::FORWARD, q * Vec3::FORWARD, 1e-4f);
        ExpectNear(back * Vec3::UP, q * Vec3::UP, 1e-4f);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(e[i] >= 0.0f && e[i] < 360.0f) << e[i];
      }
    }
  }
  // Scale does not matter.
  Quaternion q = Quat::Euler(20, 40, 60);
  // Every component is tripled, so the quaternion is no longer of unit length, yet it must read
  // back the same angles.
  Vector3 scaled = Quat::EulerAngles(Quaternion(q.w * 3, q.x * 3, q.y * 3, q.z * 3));
  ExpectNear(scaled, {20, 40, 60}, 1e-3f);
}

TEST(Quat, LookRotationBuildsTheBasis) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // up is a hint: it need not have unit length or be perpendicular to forward, as {0, 0, 7} and
  // {1, -2, 0.5} show.
  const Case cases[] = {{{0, 0, 1}, {0, 1, 0}},     {{1, 0, 0}, {0, 1, 0}},
                        {{1, 2, 3}, {0, 1, 0}},     {{0, 0, -1}, {0, 1, 0}},
                        {{0, -1, 0.1f}, {0, 1, 0}}, {{3, 0, 4}, {0, 0, 7}},
                        {{1, 1, 1}, {1, -2, 0.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    Quaternion q = Quat::LookRotation(c.forward, c.up);
    Vector3 z = Vec3::Normalize(c.forward);
    // The order of the cross product fixes the handedness: up (0, 1, 0) with forward (0, 0, 1)
    // gives (1, 0, 0), which is RIGHT. Swapped operands would give LEFT.
    Vector3 x = Vec3::Normalize(Vec3::Cross(c.up, c.forward));
    ExpectNear(q * Vec3::FORWARD, z);
    ExpectNear(q * Vec3::RIGHT, x);
    ExpectNear(q * Vec3::UP, Vec3::Cross(z, x));
  }
  ExpectSameRotation(Quat::LookRotation(Vec3::RIGHT), Quat::Euler(0, 90, 0));
  ExpectSameRotation(Quat::LookRotation(Vec3::FORWARD, {0, 5, 0}), Quat::IDENTITY);
}

TEST(Quat, LookRotationSurvivesDegenerateInput) {
  // Forward along up: the up hint says nothing, but the result must still be a rotation.
  for (Vector3 forward : {Vec3::UP, Vec3::DOWN, Vector3(0, 3, 0)}) {
    // up cross forward is zero here, so normalising it would give no right axis and another one
    // has to be chosen. Which one is left open; the checks ask for unit length, the correct
    // forward and perpendicular axes.
    Quaternion q = Quat::LookRotation(forward, Vec3::UP);
    EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    ExpectNear(q * Vec3::FORWARD, Vec3::Normalize(forward));
    EXPECT_NEAR(Vec3::Dot(q * Vec3::RIGHT, q * Vec3::UP), 0, 1e-5f);
  }
  // Zero up vector: same fallback.
  ExpectNear(Quat::LookRotation(Vec3::RIGHT, Vec3::ZERO) * Vec3::FORWARD, Vec3::RIGHT);

  // The capture has to exist before the call whose message it should hold.
  LogCapture log;
  ExpectSameRotation(Quat::LookRotation(Vec3::ZERO), Quat::IDENTITY);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Look rotation viewing vector is zero"));
}

TEST(Quat, FromToAndAngleAxis) {
  ExpectNear(Quat::FromToRotation(Vec3::RIGHT, Vec3::UP) * Vec3::RIGHT, Vec3::UP);
  ExpectNear(Quat::FromToRotation({2, 0, 0}, {0, 0, 5}) * Vec3::RIGHT, Vec3::FORWARD);
  // The smallest turn leaves the common perpendicular alone.
  ExpectNear(Quat::FromToRotation(Vec3::RIGHT, Vec3::UP) * Vec3::FORWARD, Vec3::FORWARD);
  // Opposite vectors have a zero cross product, so the axis can be any perpendicular. The checks
  // therefore look at where the input lands and not at the rotation itself.
  ExpectNear(Quat::FromToRotation(Vec3::FORWARD, Vec3::BACK) * Vec3::FORWARD, Vec3::BACK);
  ExpectNear(Quat::FromToRotation(Vec3::UP, Vec3::DOWN) * Vec3::UP, Vec3::DOWN);
  ExpectSameRotation(Quat::FromToRotation(Vec3::UP, Vec3::ZERO), Quat::IDENTITY);

  ExpectSameRotation(Quat::AngleAxis(90, {0, 2, 0}), Quat::Euler(0, 90, 0));
  ExpectSameRotation(Quat::AngleAxis(45, Vec3::ZERO), Quat::IDENTITY);
  float degrees = 0;
  Vector3 axis;
  Quat::ToAngleAxis(Quat::AngleAxis(250, {1, 1, 0}), degrees, axis);
  // 250 degrees must come back as 250 about the same axis, not as the equivalent 110 about the
  // reversed one.
  EXPECT_NEAR(degrees, 250, 1e-3f);
  ExpectNear(axis, Vec3::Normalize({1, 1, 0}));
  Quat::ToAngleAxis(Quat::IDENTITY, degrees, axis);
  EXPECT_EQ(degrees, 0);
  // No rotation has no axis of its own, so a fixed unit axis is returned and callers can use it
  // without a zero check.
  EXPECT_EQ(axis, Vec3::RIGHT);
}

TEST(Quat, AngleInverseAndNormalize) {
  EXPECT_NEAR(Quat::Angle(Quat::IDENTITY, Quat::Euler(0, 90, 0)), 90, 1e-3f);
  EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 10, 0), Quat::Euler(0, -170, 0)), 180, 1e-3f);
  // The dot product here is cos(0.5 degrees), about 0.99996, and must still count as a difference.
  // For the 0.1 degrees below it is about 0.9999996, close enough to 1 to be treated as equal.
  EXPECT_NEAR(Quat::Angle(Quat::IDENTITY, Quat::AngleAxis(1, Vec3::RIGHT)), 1, 1e-3f);
  // Nearly equal rotations (and q against -q) read as no angle at all.
  EXPECT_EQ(Quat::Angle(Quat::IDENTITY, Quat::AngleAxis(0.1f, Vec3::UP)), 0);
  Quaternion q = Quat::Euler(30, 60, 90);
  EXPECT_EQ(Quat::Angle(q, -q), 0);
  EXPECT_TRUE(Quat::Equal(q, -q));
  EXPECT_FALSE(Quat::Equal(q, Quat::Euler(30, 61, 90)));

  ExpectSameRotation(Quat::Inverse(q) * q, Quat::IDENTITY);
  ExpectNear(Quat::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
  ExpectSameRotation(Quat::Normalize(Quaternion(0, 0, 0, 0)), Quat::IDENTITY);
  // Dividing by the length gives w = y = 0.7071, the cosine and sine of 45 degrees, which is a
  // turn of 90 about y.
  Quaternion n = Quat::Normalize(Quaternion(2, 0, 2, 0));
  EXPECT_NEAR(Quat::Dot(n, n), 1, 1e-6f);
  ExpectSameRotation(n, Quat::Euler(0, 90, 0));
}

TEST(Quat, InterpolationTakesTheShortWay) {
  const Quaternion a = Quat::IDENTITY;
  const Quaternion b = Quat::Euler(0, 90, 0);
  ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0));
  ExpectSameRotation(Quat::Slerp(a, b, 0.25f), Quat::Euler(0, 22.5f, 0));
  // -b is the same rotation as b, but its dot product with a is negative. Blending without
  // flipping the sign would go the long way round, through 270 degrees.
  ExpectSameRotation(Quat::Slerp(a, -b, 0.5f), Quat::Euler(0, 45, 0));
  ExpectSameRotation(Quat::Slerp(a, b, 2), b);
  ExpectSameRotation(Quat::SlerpUnclamped(a, b, 2), Quat::Euler(0, 180, 0));
  ExpectSameRotation(Quat::SlerpUnclamped(a, b, -1), Quat::Euler(0, -90, 0));
  // With equal ends the angle between them is 0, and the usual division by its sine has to be
  // avoided.
  ExpectSameRotation(Quat::Slerp(b, b, 0.3f), b);

  Quaternion lerped = Quat::Lerp(a, -b, 0.5f);
  // Blending components shortens the quaternion, here to about 0.924 at the midpoint, so Lerp has
  // to normalise its result.
  EXPECT_NEAR(Quat::Dot(lerped, lerped), 1, 1e-6f);
  ExpectSameRotation(lerped, Quat::Euler(0, 45, 0));
  ExpectSameRotation(Quat::Lerp(a, b, -3), a);

  ExpectSameRotation(Quat::RotateTowards(a, b, 30), Quat::Euler(0, 30, 0));
  // The step is in degrees and stops at the target: 200 is more than the 90 available.
  ExpectSameRotation(Quat::RotateTowards(a, b, 200), b);
  ExpectSameRotation(Quat::RotateTowards(b, b, 5), b);
}

}  // namespace
}  // namespace engine
