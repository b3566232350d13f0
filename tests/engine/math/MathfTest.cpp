/*
 * Pins down the scalar helpers of Mathf at the inputs where they are easiest to get wrong: exact
 * halves, values outside int, angles across the 0/360 seam, negative inputs and degenerate ranges.
 * Many tests walk a local table of cases and stream the inputs into the failure message, so a new
 * edge case is usually one more row. The tests share no state and can run in any order. The
 * SmoothDamp tests differ in that they simulate frames, feeding each result and the velocity back
 * into the next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// EXPECT_EQ treats -0 and 0 as equal, so the tables settle the values and the signbit lines at the
// end settle the sign of zero.
TEST(Mathf, RoundToEvenSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    float expected;
  };
  // The values beside a half are the closest floats to it. 0.49999997f defeats the floor(x + 0.5)
  // shortcut, because the sum rounds up to 1 and gives 1 instead of 0. 8388607.5 is 2^23 - 0.5,
  // the largest float that still has a fraction, and above it the input must come back unchanged.
  const Case floats[] = {{0.5f, 0.0f},
                         {1.5f, 2.0f},
                         {2.5f, 2.0f},
                         {3.5f, 4.0f},
                         {-2.5f, -2.0f},
                         {-1.5f, -2.0f},
                         {2.5000002f, 3.0f},
                         {2.4999998f, 2.0f},
                         {0.49999997f, 0.0f},
                         {8388607.5f, 8388608.0f},
                         {8388609.0f, 8388609.0f},
                         {1e20f, 1e20f},
                         {-7.25f, -7.0f},
                         {-7.75f, -8.0f}};
  for (const Case& c : floats) EXPECT_EQ(Mathf::RoundToEven(c.value), c.expected) << c.value;

  struct DoubleCase {
    double value;
    double expected;
  };
  // The same edges for double, where the last value with a fraction is 2^52 - 0.5. Going through
  // float would lose it, and would turn 2.5000000000000004 into a plain half that rounds to 2.
  const DoubleCase doubles[] = {{0.5, 0.0},
                                {1.5, 2.0},
                                {2.5, 2.0},
                                {-2.5, -2.0},
                                {2.5000000000000004, 3.0},
                                {4503599627370495.5, 4503599627370496.0},
                                {4503599627370497.0, 4503599627370497.0},
                                {1e300, 1e300}};
  for (const DoubleCase& c : doubles) EXPECT_EQ(Mathf::RoundToEven(c.value), c.expected) << c.value;

  // Zero keeps its sign, as a rounding of a negative number should.
  EXPECT_TRUE(std::signbit(Mathf::RoundToEven(-0.5f)));
  EXPECT_TRUE(std::signbit(Mathf::RoundToEven(-0.3f)));
  EXPECT_TRUE(std::signbit(Mathf::RoundToEven(-0.5)));
  EXPECT_FALSE(std::signbit(Mathf::RoundToEven(0.5f)));
  EXPECT_TRUE(std::isnan(Mathf::RoundToEven(std::nanf(""))));
}

TEST(Mathf, IntegerConversionsRoundAndSaturate) {
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
  // Casting a float outside the int range, or NaN, is undefined behaviour in C++, so the
  // conversions have to clamp to the int limits and map NaN to 0 before they cast.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::RoundToInt(-1e10f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
  // The int maximum 2147483647 has no exact float; the nearest is 2^31, which is already one too
  // large. A bound test written as value > max in float would let this input through.
  EXPECT_EQ(Mathf::FloorToInt(2147483648.0f), std::numeric_limits<int>::max());
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  struct Case {
    float a;
    float b;
    bool expected;
  };
  // The allowed gap grows with the larger operand: around 1e6 a gap of 0.5 passes and 2.0 fails,
  // while around 1 a gap of 1e-5 already fails. Next to zero a floor of a few EPSILON takes over,
  // which is why 7 * EPSILON equals 0 but 1e-40 does not.
  const Case cases[] = {{1.0f, 1.0f + 1e-7f, true},
                        {1.0f, 1.00001f, false},
                        {0.0f, 0.0f, true},
                        {0.0f, Mathf::EPSILON, true},
                        {0.0f, Mathf::EPSILON * 7.0f, true},
                        {0.0f, 1e-40f, false},
                        {1e6f, 1e6f + 0.5f, true},
                        {1e6f, 1e6f + 2.0f, false},
                        {-1.0f, 1.0f, false},
                        {-1e-7f, 1e-7f, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the operands must not change the answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(Mathf, AnglesWrapTheShortWay) {
  struct Case {
    float current;
    float target;
    float delta;
  };
  // Half a turn is reported as +180 whichever way it is asked, so 180 -> 0 gives 180 and not -180.
  // One degree further, 0 -> 181, flips to -179.
  const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20},  {10, 350, -20},
                        {0, 180, 180}, {180, 0, 180},  {0, -180, 180}, {0, 540, 180},
                        {720, 0, 0},   {-90, 90, 180}, {0, 181, -179}, {-1e-8f, 0, 0}};
  for (const Case& c : cases) {
    float delta = Mathf::DeltaAngle(c.current, c.target);
    EXPECT_NEAR(delta, c.delta, 1e-4f) << c.current << " -> " << c.target;
    // Strict below and inclusive above: the result lies in (-180, 180], which gives each turn a
    // single value.
    EXPECT_GT(delta, -180.0f);
    EXPECT_LE(delta, 180.0f);
  }
  // Results continue from the current angle and are not wrapped: 350 plus half of the 20 degree
  // turn is 360. With t = 2 clamped to 1 the answer is 370.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2.0f), 370.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  // A step of 30 covers the whole 20 degree gap, so the target comes back as it was passed in, 10
  // and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, RepeatAndPingPongStayInRange) {
  struct Case {
    float t;
    float length;
    float repeat;
    float pingPong;
  };
  // Repeat has period length and PingPong has period 2 * length, so for t = 7.5 and length 2.5 the
  // first is back at 0 while the second is at its peak of 2.5. In the last row -1e-8 + 3 rounds to
  // 3 in float, which would equal the length; the expected result is 0.
  const Case cases[] = {{0, 2, 0, 0},  {1, 2, 1, 1},           {2, 2, 0, 2},
                        {3, 2, 1, 1},  {4, 2, 0, 0},           {5, 2, 1, 1},
                        {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f},
                        {-2, 2, 0, 2}, {-1e-8f, 3, 0, 1e-8f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t << " % " << c.length;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t << " <> " << c.length;
  }
}

TEST(Mathf, InterpolationHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
  // A descending range works too: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
  // Both ends are equal, so the division would be by zero; 0 is the agreed answer.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  // With t = 0.25, 3t^2 - 2t^3 = 0.1875 - 0.03125 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Zero of either sign counts as positive, so Sign does not return 0 here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
  struct Case {
    float start;
    float target;
    float smoothTime;
    float maxSpeed;
  };
  const Case cases[] = {{0, 10, 0.3f, Mathf::INFINITY_F},
                        {10, -4, 0.1f, Mathf::INFINITY_F},
                        {0, 10, 0.3f, 2.0f},
                        {0, 10, 0.0f, Mathf::INFINITY_F}};
  // 600 frames at this step are 10 seconds. The row limited to speed 2 needs at least 5 of them to
  // cover its 10 units, so shortening the run can break the final check.
  const float dt = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " in " << c.smoothTime);
    float value = c.start;
    float velocity = 0.0f;
    float direction = c.target > c.start ? 1.0f : -1.0f;
    for (int frame = 0; frame < 600; ++frame) {
      // velocity is both input and output. It has to be the same variable on each frame, or the
      // motion would restart from rest every time.
      float next = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, dt);
      // Multiplying by direction lets one pair of comparisons serve both rising and falling cases.
      ASSERT_GE((next - value) * direction, 0.0f) << "went backwards at frame " << frame;
      ASSERT_LE((next - c.target) * direction, 0.0f) << "overshot at frame " << frame;
      ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt * 1.0001f) << "too fast at " << frame;
      value = next;
    }
    EXPECT_NEAR(value, c.target, 1e-3f);
  }

  // Rushing in fast enough to overshoot stops on the target instead.
  float velocity = 100.0f;
  // At 100 units per second, 0.1 seconds would carry the value far past a target 1 unit away. The
  // exact target must come back with the velocity cleared, or the next frame would leave it again.
  EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 1.0f, Mathf::INFINITY_F, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
  velocity = -100.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0, -1, velocity, 1.0f, Mathf::INFINITY_F, 0.1f), -1.0f);
  EXPECT_EQ(velocity, 0.0f);
  // No time passing changes nothing.
  velocity = 3.0f;
  // With a zero time step, a velocity worked out as distance over time would be 0 / 0, so both
  // value and velocity have to pass through untouched.
  EXPECT_EQ(Mathf::SmoothDamp(2, 8, velocity, 0.5f, Mathf::INFINITY_F, 0.0f), 2.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    float next = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::INFINITY_F, 1 / 60.0f);
    // Going from 350 to 10 the short way means climbing through 360, so the angle may not drop on
    // any frame and settles at 370.
    ASSERT_GE(next, angle);
    angle = next;
  }
  EXPECT_NEAR(angle, 370.0f, 1e-3f);
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next;
    int closest;
  };
  // Values below 1 go to 1. ClosestPowerOfTwo takes the upper neighbour on a tie: 6 is 2 away from
  // both 4 and 8 and gives 8, while 5 gives 4. Past 2^30 the next power does not fit in an int, so
  // NextPowerOfTwo returns 0 and the closest stays 2^30.
  const Case cases[] = {{-4, false, 1, 1},
                        {0, false, 1, 1},
                        {1, true, 1, 1},
                        {2, true, 2, 2},
                        {3, false, 4, 4},
                        {5, false, 8, 4},
                        {6, false, 8, 8},
                        {11, false, 16, 8},
                        {12, false, 16, 16},
                        {1000, false, 1024, 1024},
                        {1024, true, 1024, 1024},
                        {1 << 30, true, 1 << 30, 1 << 30},
                        {(1 << 30) + 1, false, 0, 1 << 30},
                        {std::numeric_limits<int>::max(), false, 0, 1 << 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

}  // namespace
}  // namespace engine
