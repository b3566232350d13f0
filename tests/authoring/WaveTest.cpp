#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/authoring/Wave.h"

namespace game {
namespace {

struct ValueCase {
  const char* name;
  WaveType type;
  float start;
  float finish;
  float degrees;
  float t;
  float expected;
};

TEST(WaveTest, ValuesAtTheGivenPoints) {
  const std::vector<ValueCase> cases = {
      {"zero", WaveType::Zero, 0.0f, 0.5f, 0.0f, 0.7f, 0.0f},
      {"linear ignores the window", WaveType::Linear, 0.25f, 0.75f, 0.0f, 0.3f, 0.3f},
      {"linear is not clamped", WaveType::Linear, 0.0f, 0.5f, 0.0f, 1.5f, 1.5f},
      {"sine half period start", WaveType::Sine, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f},
      {"sine half period end", WaveType::Sine, 0.0f, 0.5f, 0.0f, 1.0f, 1.0f},
      {"sine full period middle", WaveType::Sine, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f},
      {"sine full period end", WaveType::Sine, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
      {"quad shifted window start", WaveType::Quad, 0.25f, 0.75f, 0.0f, 0.0f, 0.0f},
      {"quad shifted window middle", WaveType::Quad, 0.25f, 0.75f, 0.0f, 0.5f, 0.5f},
      {"quad shifted window end", WaveType::Quad, 0.25f, 0.75f, 0.0f, 1.0f, 0.0f},
      {"eased wave clamps t", WaveType::Cubic, 0.0f, 0.5f, 0.0f, 3.0f, 1.0f},
      {"circle cos half turn", WaveType::CircleCos, 0.0f, 0.5f, 360.0f, 0.5f, 1.0f},
      {"circle cos full turn", WaveType::CircleCos, 0.0f, 0.5f, 360.0f, 1.0f, 0.0f},
      {"circle sin quarter", WaveType::CircleSin, 0.0f, 0.5f, 360.0f, 0.25f, 0.5f},
      {"negative degrees flip circle cos", WaveType::CircleCos, 0.0f, 0.5f, -360.0f, 0.5f, -1.0f},
      {"negative degrees keep circle sin", WaveType::CircleSin, 0.0f, 0.5f, -360.0f, 0.25f, 0.5f},
      {"arc cos end of first quarter", WaveType::ArcCos, 0.0f, 1.0f, 90.0f, 0.5f, 0.5f},
      {"arc sin end of first quarter", WaveType::ArcSin, 0.0f, 1.0f, 90.0f, 0.5f, 0.5f},
      {"arc cos one period", WaveType::ArcCos, 0.0f, 1.0f, 90.0f, 1.0f, 1.0f},
      {"arc sin one period", WaveType::ArcSin, 0.0f, 1.0f, 90.0f, 1.0f, 1.0f},
      {"arc cos two periods add the shift", WaveType::ArcCos, 0.0f, 2.0f, 90.0f, 1.0f, 2.0f},
      {"null square wave high", WaveType::Null, 0.0f, 1.0f, 0.0f, 0.4f, 1.0f},
      {"null square wave low", WaveType::Null, 0.0f, 1.0f, 0.0f, 0.9f, 0.0f},
      {"null from the high half", WaveType::Null, 0.5f, 1.5f, 0.0f, 0.6f, -1.0f},
      {"out of range type is a square wave", static_cast<WaveType>(42), 0.0f, 1.0f, 0.0f, 0.3f,
       1.0f},
  };
  for (const ValueCase& c : cases) {
    EXPECT_NEAR(Wave::GetValue(c.t, c.type, c.start, c.finish, c.degrees), c.expected, 2e-6f)
        << c.name;
  }
}

TEST(WaveTest, SineBumpIsOneMinusCosine) {
  for (float p : {0.1f, 0.3f, 0.6f, 0.9f}) {
    const float expected = 1.0f - std::cos(2.0f * 3.14159265f * p);
    EXPECT_NEAR(Wave::GetValue01(p, WaveType::Sine), expected, 1e-5f) << p;
  }
}

TEST(WaveTest, ReversedWindowRunsThePhaseBackwards) {
  // Window 1 .. 0.5 walks p from 0 down through 0.75: the bump is met from its falling side.
  const float forward = Wave::GetValue(0.5f, WaveType::Quad, 0.0f, 0.5f, 0.0f);
  const float backward = Wave::GetValue(0.5f, WaveType::Quad, 1.0f, 0.5f, 0.0f);
  EXPECT_NEAR(forward, 0.5f, 1e-6f);
  EXPECT_NEAR(backward, 0.5f, 1e-6f);
  EXPECT_NEAR(Wave::GetValue(0.25f, WaveType::Quad, 1.0f, 0.5f, 0.0f),
              (Wave::GetValue01(0.875f, WaveType::Quad) - 0.0f) / 2.0f, 1e-6f);
}

// Slopes agree with central differences of the values wherever the wave is smooth.
TEST(WaveTest, DerivativesMatchTheValues) {
  struct Case {
    WaveType type;
    float start;
    float finish;
    float degrees;
  };
  const std::vector<Case> cases = {
      {WaveType::Sine, 0.0f, 0.5f, 0.0f},         {WaveType::Quad, 0.25f, 0.75f, 0.0f},
      {WaveType::Quint, 0.0f, 1.0f, 0.0f},        {WaveType::CircleCos, 0.0f, 0.5f, 270.0f},
      {WaveType::CircleSin, 0.0f, 0.5f, -120.0f}, {WaveType::ArcCos, 0.0f, 0.5f, 60.0f},
      {WaveType::ArcSin, 0.0f, 0.5f, 60.0f},      {WaveType::Linear, 0.3f, 0.9f, 0.0f},
  };
  const double h = 1e-3;
  for (const Case& c : cases) {
    for (float t : {0.2f, 0.45f, 0.8f}) {
      const double numeric =
          (Wave::GetValue(t + static_cast<float>(h), c.type, c.start, c.finish, c.degrees) -
           Wave::GetValue(t - static_cast<float>(h), c.type, c.start, c.finish, c.degrees)) /
          (2 * h);
      EXPECT_NEAR(Wave::GetDerivative(t, c.type, c.start, c.finish, c.degrees), numeric, 2e-3)
          << static_cast<int>(c.type) << " at " << t;
    }
  }
}

TEST(WaveTest, ArcSlopesIgnoreTheWindowWidth) {
  // With a one-period window the value moves twice as fast as the slope says.
  const float t = 0.2f;
  const double h = 1e-3;
  const double numeric = (Wave::GetValue(t + 1e-3f, WaveType::ArcSin, 0.0f, 1.0f, 90.0f) -
                          Wave::GetValue(t - 1e-3f, WaveType::ArcSin, 0.0f, 1.0f, 90.0f)) /
                         (2 * h);
  EXPECT_NEAR(Wave::GetDerivative(t, WaveType::ArcSin, 0.0f, 1.0f, 90.0f) * 2.0f, numeric, 2e-3);
}

TEST(WaveTest, FlatWavesHaveNoSlope) {
  EXPECT_EQ(Wave::GetDerivative(0.4f, WaveType::Zero, 0.0f, 0.5f, 0.0f), 0.0f);
  EXPECT_EQ(Wave::GetDerivative(0.4f, WaveType::Linear, 0.0f, 0.5f, 0.0f), 1.0f);
  EXPECT_EQ(Wave::GetDerivative(0.4f, WaveType::Null, 0.0f, 1.0f, 0.0f), 0.0f);
  // Outside [0, 1] the eased value is constant; its slope is the clamped parameter's.
  EXPECT_EQ(Wave::GetDerivative(1.7f, WaveType::Sine, 0.0f, 0.5f, 0.0f),
            Wave::GetDerivative(1.0f, WaveType::Sine, 0.0f, 0.5f, 0.0f));
}

TEST(WaveTest, PlanarArcHelpers) {
  EXPECT_EQ(Wave::GetCurve(WaveType::Sine), CurveType::EaseInSine);
  EXPECT_EQ(Wave::GetCurve(WaveType::Quint), CurveType::EaseInQuint);
  EXPECT_EQ(Wave::GetCurve(WaveType::ArcCos), CurveType::Null);
  EXPECT_NEAR(Wave::GetPeriodT(0.5f, 0.0f, 3.0f), 0.5f, 1e-6f);
  // Half a turn of the unit circle from angle 180 to angle 0 moves across the diameter.
  const engine::Vector2 end = Wave::GetArcValue01(0.5f, 180.0f, false);
  EXPECT_NEAR(end.x, 2.0f, 1e-5f);
  EXPECT_NEAR(end.y, 0.0f, 1e-5f);
  const engine::Vector2 direction = Wave::GetArcDerivative01(0.25f, 90.0f, true);
  EXPECT_NEAR(direction.x * direction.x + direction.y * direction.y, 1.0f, 1e-5f);
  const engine::Vector2 flipped = Wave::GetArcDerivative(0.1f, 1.0f, 0.0f, 90.0f, true);
  const engine::Vector2 plain = Wave::GetArcDerivative01(0.9f, 90.0f, true);
  EXPECT_NEAR(flipped.x, -plain.x, 1e-5f);
  EXPECT_NEAR(flipped.y, -plain.y, 1e-5f);
}

}  // namespace
}  // namespace game
