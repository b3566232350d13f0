/*
 * Tests the global Random functions and the separate RandomGenerator for repeatability, exact
 * range limits and even distribution. Random keeps one state for the whole program, so its tests
 * run in a fixture that saves the state beforehand and restores it afterwards. They seed or set
 * the state before drawing, which makes the loops with thousands of draws give the same result on
 * every run. Statistical checks count how many samples fall into a region of known size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vec3.h"

namespace engine {
namespace {

// One of every kind of draw, flattened, so a replay compares them all.
std::vector<float> DrawMix() {
  // 20 rounds of 14 floats each. The order of the calls is part of the result, because every draw
  // moves the shared state that the next one starts from.
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(Random::Value());
    out.push_back(static_cast<float>(Random::Range(-50, 50)));
    out.push_back(Random::Range(-2.0f, 3.0f));
    Vector3 v = Random::InsideUnitSphere();
    out.insert(out.end(), {v.x, v.y, v.z});
    Quaternion q = Random::RotationUniform();
    out.insert(out.end(), {q.w, q.x, q.y, q.z});
    Quaternion r = Random::Rotation();
    out.insert(out.end(), {r.w, r.x, r.y, r.z});
  }
  return out;
}

// Tests move the global state; each restores it so the others see what they would alone.
class RandomTest : public testing::Test {
 protected:
  void TearDown() override { Random::SetState(saved); }
  // Initialised when the fixture is constructed, before the test body runs, so it holds the state
  // from before any seeding.
  RandomState saved = Random::GetState();
};

TEST_F(RandomTest, SavedStateReplaysTheSameDraws) {
  Random::InitState(42);
  // One draw before saving makes the saved state a point inside the sequence and not just a fresh
  // seed.
  Random::Value();
  RandomState state = Random::GetState();
  std::vector<float> first = DrawMix();
  EXPECT_NE(Random::GetState(), state);
  ASSERT_TRUE(Random::SetState(state));
  EXPECT_EQ(DrawMix(), first);

  Random::InitState(42);
  Random::Value();
  // Seeding again and repeating the same draw must lead to the same state, so the seed alone
  // determines the sequence.
  EXPECT_EQ(Random::GetState(), state);
  Random::InitState(43);
  Random::Value();
  EXPECT_NE(DrawMix(), first);
}

TEST_F(RandomTest, SeedsNeverGiveTheDeadState) {
  for (int seed : {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    Random::InitState(seed);
    EXPECT_NE(Random::GetState(), RandomState{}) << seed;
  }
  Random::InitState(5);
  RandomState before = Random::GetState();
  LogCapture log;
  // The state refused here is the one that no seed may produce. The call returns false, leaves the
  // current state in place and logs an error.
  EXPECT_FALSE(Random::SetState(RandomState{}));
  EXPECT_EQ(Random::GetState(), before);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Random]"));
}

TEST_F(RandomTest, IntegerRangeExcludesMaxAndHitsEverythingElse) {
  struct Case {
    int min;
    int max;
    int low;  // inclusive range actually produced
    int high;
  };
  // max is excluded even when the arguments are reversed: (10, 0) yields 1 to 10, and (-3, -6)
  // yields -5 to -3. Equal arguments return that value.
  const Case cases[] = {{0, 10, 0, 9}, {-5, 5, -5, 4}, {0, 1, 0, 0},
                        {7, 7, 7, 7},  {10, 0, 1, 10}, {-3, -6, -5, -3}};
  Random::InitState(1234);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.low);
      ASSERT_LE(value, c.high);
      seen.insert(value);
    }
    // Every draw was already inside low..high, so a matching count means that each value in
    // between came up at least once.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));
  }
  // The distance between these limits is 2^32 - 1, which overflows a signed int. Seeing both
  // signs, and not the excluded maximum, shows that the span is handled as unsigned or wider.
  const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    int value = Random::Range(lowest, highest);
    ASSERT_NE(value, highest);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
  Random::InitState(99);
  for (int i = 0; i < 10000; ++i) {
    float value = Random::Value();
    ASSERT_TRUE(value >= 0.0f && value <= 1.0f);
    float ranged = Random::Range(-2.0f, 3.0f);
    ASSERT_TRUE(ranged >= -2.0f && ranged <= 3.0f);
    float reversed = Random::Range(3.0f, -2.0f);
    ASSERT_TRUE(reversed >= -2.0f && reversed <= 3.0f);
  }
  // States whose next draw is the lowest and the highest possible.
  const RandomState lowest{0, 1, 0, 0};
  const RandomState highest{0, 0, 0, 0x007FFFF0};
  // Each draw moves the state on, so it has to be set again before every exact check.
  Random::SetState(lowest);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::SetState(highest);
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::SetState(lowest);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
  Random::SetState(highest);
  // The ends must be hit exactly. An interpolation that rounds could land just beside 0.7f, or
  // beyond it.
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
  Random::SetState(highest);
  // With reversed arguments the highest draw still gives the second one, here the smaller number.
  EXPECT_EQ(Random::Range(0.7f, 0.1f), 0.1f);
}

TEST_F(RandomTest, GeometricDrawsAreUniform) {
  Random::InitState(2024);
  // For a share of 0.25 over 20000 samples the standard deviation is about 0.003, so the 0.015
  // allowed below is close to five of them. Fewer samples would need a wider tolerance.
  const int n = 20000;
  int capHits = 0, innerBall = 0, innerDisc = 0, rotatedCap = 0, uniformCap = 0;
  for (int i = 0; i < n; ++i) {
    Vector3 on = Random::OnUnitSphere();
    ASSERT_NEAR(Vec3::Magnitude(on), 1, 1e-5f);
    // Each comparison adds 0 or 1, so the counters divided by n are the measured shares.
    capHits += on.z > 0.5f;  // a cap of height 0.5 is a quarter of the surface
    Vector3 in = Random::InsideUnitSphere();
    ASSERT_LE(Vec3::Magnitude(in), 1 + 1e-6f);
    innerBall += Vec3::Magnitude(in) < 0.5f;  // an eighth of the volume
    Vector2 disc = Random::InsideUnitCircle();
    ASSERT_LE(glm::length(disc), 1 + 1e-6f);
    innerDisc += glm::length(disc) < 0.5f;  // a quarter of the area
    Quaternion q = Random::Rotation();
    ASSERT_NEAR(Quat::Dot(q, q), 1, 1e-5f);
    // Turning a fixed axis by a random rotation should spread it evenly over the sphere, so the
    // same quarter cap applies. The two rotation functions use different axes and caps.
    rotatedCap += (q * Vec3::FORWARD).y > 0.5f;
    Quaternion u = Random::RotationUniform();
    ASSERT_NEAR(Quat::Dot(u, u), 1, 1e-5f);
    uniformCap += (u * Vec3::RIGHT).z > 0.5f;
  }
  EXPECT_NEAR(capHits / static_cast<double>(n), 0.25, 0.015);
  EXPECT_NEAR(innerBall / static_cast<double>(n), 0.125, 0.015);
  EXPECT_NEAR(innerDisc / static_cast<double>(n), 0.25, 0.015);
  EXPECT_NEAR(rotatedCap / static_cast<double>(n), 0.25, 0.015);
  EXPECT_NEAR(uniformCap / static_cast<double>(n), 0.25, 0.015);
}

TEST_F(RandomTest, GeneratorIsRepeatableAndIndependentOfTheGlobalState) {
  RandomGenerator a(7), b(7), other(8);
  std::vector<int> fromA, fromOther;
  Random::InitState(3);
  RandomState global = Random::GetState();
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.Next());
    fromOther.push_back(other.Next());
    Random::Value();  // interleaved global draws must not disturb the generator
  }
  EXPECT_NE(fromA, fromOther);
  // b has the same seed as a but is drawn in one go, without global draws in between, and must
  // still match value for value.
  for (int value : fromA) EXPECT_EQ(b.Next(), value);

  // And the generator does not disturb the global sequence.
  Random::SetState(global);
  std::vector<float> plain;
  for (int i = 0; i < 50; ++i) plain.push_back(Random::Value());
  // Going back to the same starting state lets the second pass be compared draw by draw with the
  // first.
  Random::SetState(global);
  RandomGenerator noise(1);
  for (int i = 0; i < 50; ++i) {
    noise.NextDouble();
    EXPECT_EQ(Random::Value(), plain[i]);
  }

  // Generators built without a seed must differ from each other, even when created one right after
  // the other.
  EXPECT_NE(RandomGenerator().Next(), RandomGenerator().Next());
}

TEST_F(RandomTest, GeneratorRanges) {
  RandomGenerator g(11);
  std::set<int> small, shifted;
  for (int i = 0; i < 5000; ++i) {
    int value = g.Next(10);
    ASSERT_TRUE(value >= 0 && value < 10);
    small.insert(value);
    int between = g.Next(-3, 2);
    ASSERT_TRUE(between >= -3 && between < 2);
    shifted.insert(between);
    ASSERT_GE(g.Next(), 0);
    double d = g.NextDouble();
    ASSERT_TRUE(d >= 0.0 && d < 1.0);
    float f = g.NextFloat();
    ASSERT_TRUE(f >= 0.0f && f < 1.0f);
  }
  // Ten values for 0 to 9 and five for -3 to 1: the upper bound is excluded in both forms.
  EXPECT_EQ(small.size(), 10u);
  EXPECT_EQ(shifted.size(), 5u);
  EXPECT_EQ(g.Next(3, 3), 3);
  // When max is not above min, the generator returns min. This differs from Random::Range, which
  // draws from a reversed range.
  EXPECT_EQ(g.Next(5, 1), 5);
  EXPECT_EQ(g.Next(0), 0);
  // A limit of zero or less leaves nothing to choose from and gives 0.
  EXPECT_EQ(g.Next(-4), 0);
  int big = g.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_NE(big, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace engine
