/*
 * Checks AnimationCurve at times whose values can be worked out by hand: between keys, on keys,
 * outside the key range and with no keys at all. The curves come from the factory functions, from
 * key lists or from AddKey, and are read back through Evaluate and GetKeys. Between keys the
 * expected values are those of a cubic Hermite segment, and outside them those of the wrap mode
 * set for that side.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, LinearAndEaseInOut) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  struct Case {
    float time;
    float line;
    float ease;
  };
  // Ease follows 3u^2 - 2u^3 with u = (time - 1) / 2. At 1.5, u is 0.25 and the factor 0.15625,
  // giving 10 + 10 * 0.15625 = 11.5625. Times 0 and 9 lie outside the keys and hold the end
  // values.
  const Case cases[] = {
      {0, 10, 10}, {1, 10, 10}, {1.5f, 12.5f, 11.5625f}, {2, 15, 15}, {2.5f, 17.5f, 18.4375f},
      {3, 20, 20}, {9, 20, 20}};
  AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
  for (const Case& c : cases) {
    EXPECT_NEAR(line.Evaluate(c.time), c.line, 1e-5f) << c.time;
    EXPECT_NEAR(ease.Evaluate(c.time), c.ease, 1e-5f) << c.time;
  }
  AnimationCurve flat = AnimationCurve::Constant(0, 5, 0.25f);
  for (float t : {-1.0f, 0.0f, 2.5f, 5.0f, 6.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.25f);
  // Equal start and end times collapse to a single key, since two keys may not share a time.
  EXPECT_EQ(AnimationCurve::Linear(2, 1, 2, 5).GetKeys().size(), 1u);
}

TEST(AnimationCurve, HermiteReproducesCubics) {
  // f(t) = t^3 on [0, 2]: slopes 0 and 12. Tangents are per unit time, so the span must scale them.
  AnimationCurve cubic({Keyframe{0, 0, 0, 0}, Keyframe{2, 8, 12, 12}});
  // At t = 1 the end value adds 0.5 * 8 = 4 and the end slope -0.125 * 12 * 2 = -3, which gives 1.
  // Without the span factor of 2 it would be 2.5.
  for (float t : {0.0f, 0.3f, 1.0f, 1.5f, 1.9f, 2.0f}) {
    EXPECT_NEAR(cubic.Evaluate(t), t * t * t, 1e-4f) << t;
  }
  // Three keys, unsorted on the way in: f(t) = t^2 - t on [-1, 1] through (0, 0).
  AnimationCurve parabola({Keyframe{1, 0, 1, 1}, Keyframe{-1, 2, -3, -3}, Keyframe{0, 0, -1, -1}});
  ASSERT_EQ(parabola.GetKeys().front().time, -1);
  for (float t : {-1.0f, -0.5f, -0.1f, 0.0f, 0.25f, 0.75f, 1.0f}) {
    EXPECT_NEAR(parabola.Evaluate(t), t * t - t, 1e-5f) << t;
  }
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesDuplicates) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0);
  // AddKey returns the index where the key landed after ordering by time, or -1 when that time is
  // taken.
  EXPECT_EQ(curve.AddKey({2, 5, 0, 0}), 0);
  EXPECT_EQ(curve.Evaluate(-7), 5);
  EXPECT_EQ(curve.Evaluate(7), 5);
  EXPECT_EQ(curve.AddKey({0, 1, 0, 0}), 0);
  EXPECT_EQ(curve.AddKey({1, 3, 0, 0}), 1);
  EXPECT_EQ(curve.AddKey({4, 9, 0, 0}), 3);
  EXPECT_EQ(curve.AddKey({1, 100, 0, 0}), -1);
  ASSERT_EQ(curve.GetKeys().size(), 4u);
  float previous = -INF;
  for (const Keyframe& key : curve.GetKeys()) {
    EXPECT_GT(key.time, previous);
    previous = key.time;
    // At time 1 this also proves the refused key did not overwrite the 3 with its 100.
    EXPECT_EQ(curve.Evaluate(key.time), key.value) << key.time;
  }
}

TEST(AnimationCurve, InfiniteTangentSteps) {
  // An infinite out-tangent on the left key holds that key's value until the next key is reached.
  // Infinity put into the Hermite sum would not give a finite value.
  AnimationCurve steps({Keyframe{0, 1, 0, INF}, Keyframe{1, 2, 0, 0}, Keyframe{2, 3, INF, 0}});
  EXPECT_EQ(steps.Evaluate(0.0f), 1);
  EXPECT_EQ(steps.Evaluate(0.99f), 1);
  EXPECT_EQ(steps.Evaluate(1.0f), 2);
  EXPECT_EQ(steps.Evaluate(1.5f), 2);  // the right key's infinite in-tangent holds too
  EXPECT_EQ(steps.Evaluate(2.0f), 3);
}

TEST(AnimationCurve, WrapModes) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
  struct Case {
    CurveWrapMode mode;
    float time;
    float value;
  };
  // The curve is 2 * (t - 1) on [1, 3]. Loop at 3.5 re-enters at 1.5 and gives 1, while PingPong
  // runs back to 2.5 and gives 3. At 5 a whole there-and-back period of 4 has passed, so PingPong
  // is at the start again.
  const Case after[] = {{CurveWrapMode::Clamp, 5, 4},    {CurveWrapMode::Loop, 3.5f, 1},
                        {CurveWrapMode::Loop, 6, 2},     {CurveWrapMode::PingPong, 3.5f, 3},
                        {CurveWrapMode::PingPong, 6, 2}, {CurveWrapMode::PingPong, 5, 0}};
  for (const Case& c : after) {
    curve.SetPostWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f)
        << static_cast<int>(c.mode) << " " << c.time;
  }
  // The loop above leaves PingPong set, which would make Evaluate(10) return 2 instead of the 4
  // expected below.
  curve.SetPostWrapMode(CurveWrapMode::Clamp);
  const Case before[] = {{CurveWrapMode::Clamp, -5, 0},
                         {CurveWrapMode::Loop, 0.5f, 3},
                         {CurveWrapMode::Loop, -2, 2},
                         {CurveWrapMode::PingPong, 0.5f, 1},
                         {CurveWrapMode::PingPong, -2, 2}};
  for (const Case& c : before) {
    curve.SetPreWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f)
        << static_cast<int>(c.mode) << " " << c.time;
    // The other side keeps its own mode.
    EXPECT_EQ(curve.Evaluate(10), 4);
  }
}

}  // namespace
}  // namespace engine
