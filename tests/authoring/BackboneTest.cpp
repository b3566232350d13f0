/*
 * Checks how a curve described by one wave and scale per axis becomes a row of frames that a level
 * can be built along. Changing a setting marks the length dirty, IsValid works it out again, and
 * GetNodes spaces frames by arc length, adding an extra one near either end on request. Each
 * BackboneNode then carries position, rotation, width and the distance to both ends, and can
 * transform points or be blended with another. Expected values come from shapes that can be worked
 * out by hand, mainly a straight 4 m line along z and circles of diameter 4. The last test writes
 * these records to JSON and reads them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/authoring/ArcLocks.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/LevelEditorConfig.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Compares each component on its own; a tolerance of 0 asks for exact equality. The label tells
// apart several checks within one test.
void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance,
                  const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The frame's local right in world space, which completes the up() and forward() that the node
// offers itself.
Vector3 Side(const BackboneNode& node) { return node.rotation * engine::Vec3::RIGHT; }

// A full loop of diameter 4 in the y-z plane, climbing first.
Backbone VerticalLoop(bool upLock) {
  // No x wave is set, so the curve stays in the y-z plane and the side of an untwisted frame
  // should lie along x. The tests at the vertical and round the loop depend on this.
  Backbone backbone;
  backbone.SetYWave(WaveType::CircleCos);
  backbone.SetZWave(WaveType::CircleSin);
  backbone.SetYScale(4.0f);
  backbone.SetZScale(4.0f);
  backbone.SetArcDegrees(360.0f);
  backbone.SetUpLock(upLock);
  return backbone;
}

TEST(BackboneTest, DefaultBackboneFrames) {
  Backbone backbone;
  // The arguments are the longest segment allowed, then the distances of the extra frames from the
  // start and the end; a negative distance asks for none. A 4 m line with segments of 1 m gives 4
  // segments and so 5 frames.
  const std::vector<BackboneNode> nodes = backbone.GetNodes(1.0f, -1.0f, -1.0f);
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_FLOAT_EQ(backbone.length, 4.0f);
  for (size_t i = 0; i < nodes.size(); ++i) {
    // Segments are exactly 1 m here, so the index is also the distance in metres, and t is a
    // quarter of it.
    const float k = static_cast<float>(i);
    EXPECT_FLOAT_EQ(nodes[i].t, 0.25f * k) << i;
    EXPECT_FLOAT_EQ(nodes[i].distanceTo0, k) << i;
    EXPECT_FLOAT_EQ(nodes[i].distanceTo1, 4.0f - k) << i;
    ExpectVector(nodes[i].position, Vector3(0.0f, 0.0f, k), 1e-6f, "position");
    EXPECT_TRUE(engine::Quat::Equal(nodes[i].rotation, engine::Quat::IDENTITY)) << i;
    EXPECT_FLOAT_EQ(nodes[i].width, 4.0f) << i;
  }
}

struct CountCase {
  const char* name;
  float zScale;
  float maxSegmentLength;
  float start;
  float end;
  std::vector<float> ts;  // empty: only the count is checked
  size_t count;
};

TEST(BackboneTest, FrameCountsAndExtraFrames) {
  // Frames fall on a grid of t steps, so a position is compared to within half a step. The cases
  // that ask for every step get 8193 frames: 8192 steps and the closing end.
  const float step = LevelEditorConfig::tPrecision;
  const float inf = std::numeric_limits<float>::infinity();
  // On the 4 m line an extra frame 0.5 m from the start sits at 0.5 / 4 = 0.125, and one 0.5 m
  // from the end at 3.5 / 4 = 0.875. In the saturated case 4 / 1e-38 is 4e38, above the largest
  // float of about 3.4e38, and the count must stop at the grid. An infinite segment length gives a
  // quotient of 0, yet both ends remain.
  const std::vector<CountCase> cases = {
      {"start frame inside the first segment",
       4.0f,
       1.0f,
       0.5f,
       -1.0f,
       {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f},
       6},
      {"end frame half a metre before the end",
       4.0f,
       1.0f,
       -1.0f,
       0.5f,
       {0.0f, 0.25f, 0.5f, 0.75f, 0.875f, 1.0f},
       6},
      {"start longer than a segment never fires", 4.0f, 1.0f, 1.5f, -1.0f, {}, 5},
      {"zero asks for no extra frame", 4.0f, 1.0f, 0.0f, 0.0f, {}, 5},
      // Both become 0.75 on 1.5 m: the end frame coincides with the boundary at t = 0.5; unhalved
      // it would sit at t = 1/3.
      {"short backbone halves the distances", 1.5f, 1.0f, 1.0f, 1.0f, {0.0f, 0.5f, 1.0f}, 3},
      {"segment length 0 gives every step", 4.0f, 0.0f, -1.0f, -1.0f, {}, 8193},
      {"negative segment length gives every step", 4.0f, -1.0f, -1.0f, -1.0f, {}, 8193},
      {"saturated count gives every step", 4.0f, 1e-38f, -1.0f, -1.0f, {}, 8193},
      {"infinite segment length keeps the ends only", 4.0f, inf, -1.0f, -1.0f, {0.0f, 1.0f}, 2},
      {"one segment", 4.0f, 10.0f, -1.0f, -1.0f, {0.0f, 1.0f}, 2},
  };
  for (const CountCase& c : cases) {
    Backbone backbone;
    backbone.SetZScale(c.zScale);
    const std::vector<BackboneNode> nodes = backbone.GetNodes(c.maxSegmentLength, c.start, c.end);
    ASSERT_EQ(nodes.size(), c.count) << c.name;
    for (size_t i = 0; i < c.ts.size(); ++i) {
      EXPECT_NEAR(nodes[i].t, c.ts[i], step / 2) << c.name << " frame " << i;
    }
    // Exact on purpose, unlike the other frames: the last one must close the curve at 1 and not at
    // a nearby step.
    EXPECT_EQ(nodes.back().t, 1.0f) << c.name;
    EXPECT_FLOAT_EQ(nodes.back().distanceTo0, backbone.length) << c.name;
  }
}

TEST(BackboneTest, UnusableBackbonesGiveNoFrames) {
  {
    // A circle on x alone has no second circular axis to pair with, so it describes no circle.
    Backbone backbone;
    backbone.SetXWave(WaveType::CircleCos);
    backbone.SetXScale(2.0f);
    EXPECT_FALSE(backbone.IsValid());
    EXPECT_TRUE(backbone.GetNodes(1.0f, -1.0f, -1.0f).empty());
  }
  {
    // Two arc axes are set, but both use the sine. StoredWithTheAuthoredLevel pairs ArcCos with
    // ArcSin and is valid.
    Backbone backbone;
    backbone.SetXWave(WaveType::ArcSin);
    backbone.SetYWave(WaveType::ArcSin);
    EXPECT_FALSE(backbone.IsValid());
  }
  {
    engine::LogCapture log;
    Backbone backbone;
    backbone.SetZScale(0.0f);
    EXPECT_FALSE(backbone.IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Backbone->CalculateLength: length = 0"));
    // A length of 0 is still a computed result: the backbone is unusable but no longer dirty.
    EXPECT_FALSE(backbone.IsDirty());
  }
  {
    engine::LogCapture log;
    Backbone backbone;
    // The backbone is usable here and it is the argument that is refused. NaN compares false with
    // every number, unlike the zero, negative and infinite lengths, which the count cases accept.
    // One error is logged and no frames come back.
    EXPECT_TRUE(backbone.GetNodes(std::nanf(""), -1.0f, -1.0f).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  }
}

TEST(BackboneTest, SettingsMarkTheLengthDirtyOnlyWhenChanged) {
  Backbone backbone;
  EXPECT_TRUE(backbone.IsDirty());
  // IsValid is also what brings the length up to date and clears the flag, so length is read only
  // after it.
  ASSERT_TRUE(backbone.IsValid());
  EXPECT_FALSE(backbone.IsDirty());
  // 4 is already the default z scale, so setting it again must not cost a new length calculation.
  backbone.SetZScale(4.0f);
  EXPECT_FALSE(backbone.IsDirty());
  backbone.SetZScale(6.0f);
  EXPECT_TRUE(backbone.IsDirty());
  ASSERT_TRUE(backbone.IsValid());
  EXPECT_FLOAT_EQ(backbone.length, 6.0f);
  backbone.SetDirty();
  EXPECT_TRUE(backbone.IsDirty());
}

// The scale is the circle's diameter, so a full turn measures 4 pi, about 12.57 m.
TEST(BackboneTest, CircleLengthFollowsTheArc) {
  Backbone backbone;
  backbone.SetXWave(WaveType::CircleCos);
  backbone.SetZWave(WaveType::CircleSin);
  backbone.SetXScale(4.0f);
  backbone.SetZScale(4.0f);
  backbone.SetArcDegrees(360.0f);
  ASSERT_TRUE(backbone.IsValid());
  EXPECT_TRUE(backbone.circleValid());
  EXPECT_NEAR(backbone.length, 4.0f * 3.14159265f, 1e-3f);
  const std::vector<BackboneNode> nodes = backbone.GetNodes(1.0f, -1.0f, -1.0f);
  ASSERT_EQ(nodes.size(), 14u);  // ceil(4 pi) segments
  // 13 equal segments are about 0.967 m each. One grid step on this circle is 12.57 / 8192, about
  // 0.0015 m, so snapping to the grid stays within the tolerance of 0.002.
  for (size_t i = 1; i < nodes.size() - 1; ++i) {
    EXPECT_NEAR(nodes[i].distanceTo0 - nodes[i - 1].distanceTo0, backbone.length / 13.0f, 2e-3f)
        << i;
  }
}

TEST(BackboneTest, WidthAndTwistRunOnArcLength) {
  Backbone backbone;
  backbone.SetWidthWave(WaveType::Linear);
  backbone.SetWidthScale(2.0f);
  backbone.SetTwistInitial(90.0f);
  const std::vector<BackboneNode> nodes = backbone.GetNodes(1.0f, -1.0f, -1.0f);
  ASSERT_EQ(nodes.size(), 5u);
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The width wave adds its scale on top of the base width of 4, in proportion to distance: 4,
    // 4.5, 5, 5.5, 6.
    EXPECT_NEAR(nodes[i].width, 4.0f + 0.5f * static_cast<float>(i), 1e-6f) << i;
    // A positive roll turns the side towards world up.
    ExpectVector(Side(nodes[i]), Vector3(0.0f, 1.0f, 0.0f), 1e-6f, "side");
    ExpectVector(nodes[i].up(), Vector3(-1.0f, 0.0f, 0.0f), 1e-6f, "up");
    ExpectVector(nodes[i].forward(), Vector3(0.0f, 0.0f, 1.0f), 1e-6f, "forward");
  }
}

// Where the curve runs straight up, forward is parallel to world up and the two no longer fix a
// side direction. A neighbouring step has to supply the hint.
TEST(BackboneTest, VerticalStretchTakesItsUpFromANeighbouringStep) {
  engine::Quaternion previous = engine::Quat::IDENTITY;
  // Climbing straight up at t = 0.25: the hint comes from before t, so the side stays +x as on
  // the way up; a hint from after t would flip it.
  const Backbone loop = VerticalLoop(true);
  const BackboneNode top = loop.GetNode(0.25f, 0.0f, previous);
  ExpectVector(top.forward(), Vector3(0.0f, 1.0f, 0.0f), 1e-5f, "climbing");
  ExpectVector(Side(top), Vector3(1.0f, 0.0f, 0.0f), 1e-5f, "side at the vertical");
  // The quarter turn that takes forward from +z to +y takes up from +y to -z.
  ExpectVector(top.up(), Vector3(0.0f, 0.0f, -1.0f), 1e-3f, "up at the vertical");

  // Vertical at t = 0: within ten steps of the start the search runs forwards.
  Backbone rising;
  // Sine and cosine are swapped compared with VerticalLoop, so the curve leaves its start
  // vertically. There is no step before t = 0 to take a hint from.
  rising.SetYWave(WaveType::CircleSin);
  rising.SetZWave(WaveType::CircleCos);
  rising.SetYScale(4.0f);
  rising.SetZScale(4.0f);
  rising.SetArcDegrees(90.0f);
  const BackboneNode start = rising.GetNode(0.0f, 0.0f, previous);
  ExpectVector(start.forward(), Vector3(0.0f, 1.0f, 0.0f), 1e-5f, "rising");
  ExpectVector(Side(start), Vector3(1.0f, 0.0f, 0.0f), 1e-5f, "side at the start");
}

// Without the up lock each frame's up is carried on from the frame before it; with the lock it is
// turned towards world up every time. Both loops have the same shape, so their frames can be
// compared one to one.
TEST(BackboneTest, ParallelTransportCarriesTheUpRoundALoop) {
  Backbone transported = VerticalLoop(false);
  Backbone locked = VerticalLoop(true);
  const std::vector<BackboneNode> free = transported.GetNodes(1.0f, -1.0f, -1.0f);
  const std::vector<BackboneNode> kept = locked.GetNodes(1.0f, -1.0f, -1.0f);
  ASSERT_EQ(free.size(), kept.size());
  // 13 segments: the middle frame is 14 degrees past the top of the loop.
  const BackboneNode& freeTop = free[free.size() / 2];
  const BackboneNode& keptTop = kept[kept.size() / 2];
  // Index 7 of 14 frames is t = 7 / 13, about 0.538, just inside the tolerance.
  ASSERT_NEAR(freeTop.t, 0.5f, 0.04f);
  // Upside down at the top of the loop when transported, upright when locked to world up.
  EXPECT_LT(freeTop.up().y, -0.95f);
  // At 14 degrees past the top the vertical part of up is cos 14, about 0.97, so 0.95 leaves a
  // small margin.
  EXPECT_GT(keptTop.up().y, 0.95f);
  // The loop never leaves its plane, so carrying the up along must not add any twist: the side
  // stays +x throughout, also where the curve is vertical.
  for (const BackboneNode& node : free) {
    ExpectVector(Side(node), Vector3(1.0f, 0.0f, 0.0f), 1e-4f, "transported side");
    EXPECT_NEAR(engine::Vec3::Dot(node.up(), node.forward()), 0.0f, 1e-5f);
  }
}

TEST(BackboneTest, NodeTransformsAndLerp) {
  const engine::Quaternion roll = Backbone::CalculateRotation(engine::Vec3::FORWARD, 90.0f);
  // The arguments are t, distance to the start, distance to the end, position, rotation and width.
  const BackboneNode a(0.0f, 0.0f, 4.0f, Vector3(0.0f, 0.0f, 1.0f), roll, 4.0f);
  // The 90 degree roll turns local +x into +y, and the node's position adds 1 on z. A direction
  // gets the roll but not the position.
  ExpectVector(a.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)), Vector3(0.0f, 1.0f, 1.0f), 1e-6f,
               "point");
  ExpectVector(a.TransformDirection(Vector3(1.0f, 0.0f, 0.0f)), Vector3(0.0f, 1.0f, 0.0f), 1e-6f,
               "direction");
  const Vector3 p(0.3f, -2.0f, 5.0f);
  ExpectVector(a.InverseTransformPoint(a.TransformPoint(p)), p, 1e-5f, "round trip");
  ExpectVector(a.InverseTransformDirection(a.TransformDirection(p)), p, 1e-5f, "dir round trip");

  const BackboneNode unset(0.0f, 0.0f, 0.0f, Vector3(1.0f, 2.0f, 3.0f),
                           engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f), 1.0f);
  ExpectVector(unset.TransformPoint(Vector3(1.0f, 0.0f, 0.0f)), Vector3(2.0f, 2.0f, 3.0f), 0.0f,
               "unset rotation is identity");
  // The repair is kept: the record itself now holds identity (it is what gets stored and lerped).
  EXPECT_EQ(unset.rotation, engine::Quat::IDENTITY);

  const BackboneNode b(1.0f, 4.0f, 0.0f, Vector3(0.0f, 0.0f, 5.0f), engine::Quat::IDENTITY, 2.0f);
  // Factors outside 0 .. 1 are clamped: -0.5 gives a and 2 gives b, with no extrapolation, so
  // these values can be compared exactly.
  const BackboneNode before = BackboneNode::Lerp(a, b, -0.5f);
  const BackboneNode after = BackboneNode::Lerp(a, b, 2.0f);
  EXPECT_EQ(before.position, a.position);
  EXPECT_EQ(before.rotation, a.rotation);
  EXPECT_EQ(after.width, b.width);
  EXPECT_EQ(after.distanceTo0, b.distanceTo0);
  // Halfway, width is (4 + 2) / 2 = 3 and z is (1 + 5) / 2 = 3, while the roll goes from 90 to 0
  // degrees and passes 45. The rotation must stay of unit length, as it is used directly to turn
  // vectors.
  const BackboneNode middle = BackboneNode::Lerp(a, b, 0.5f);
  EXPECT_FLOAT_EQ(middle.t, 0.5f);
  EXPECT_FLOAT_EQ(middle.distanceTo0, 2.0f);
  EXPECT_FLOAT_EQ(middle.distanceTo1, 2.0f);
  EXPECT_FLOAT_EQ(middle.width, 3.0f);
  ExpectVector(middle.position, Vector3(0.0f, 0.0f, 3.0f), 1e-6f, "middle");
  EXPECT_NEAR(glm::length(middle.rotation), 1.0f, 1e-6f);
  EXPECT_TRUE(engine::Quat::Equal(middle.rotation,
                                  Backbone::CalculateRotation(engine::Vec3::FORWARD, 45.0f)));
}

// With no slope on any axis there is no direction to normalise. The fallback still gives a usable
// forward, and the log names the t at which it happened.
TEST(BackboneTest, ZeroSlopeFallsBackToForward) {
  engine::LogCapture log;
  Backbone backbone;
  backbone.SetZWave(WaveType::Sine);
  // The eased bump is flat at the start of its window.
  ExpectVector(backbone.GetForward(0.0f), engine::Vec3::FORWARD, 0.0f, "fallback");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Backbone: No forward found for t=0"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(BackboneTest, StoredWithTheAuthoredLevel) {
  Backbone backbone;
  backbone.SetXWave(WaveType::ArcCos);
  backbone.SetZWave(WaveType::ArcSin);
  backbone.SetXScale(3.0f);
  backbone.SetArcDegrees(45.0f);
  backbone.SetUpLock(false);
  // Brings the length up to date before writing, since the copy read back is compared with it
  // exactly.
  ASSERT_TRUE(backbone.IsValid());
  const std::string text = engine::JsonRecord::Write(backbone);
  std::optional<Backbone> read = engine::JsonRecord::ReadNew<Backbone>(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->xWave(), WaveType::ArcCos);
  EXPECT_EQ(read->arcDegrees(), 45.0f);
  EXPECT_FALSE(read->upLock());
  EXPECT_EQ(read->length, backbone.length);
  // The same number of frames shows that the restored waves and scales describe the same curve,
  // not just that the fields match.
  EXPECT_EQ(read->GetNodes(1.0f, -1.0f, -1.0f).size(),
            backbone.GetNodes(1.0f, -1.0f, -1.0f).size());

  const std::vector<BackboneNode> nodes = backbone.GetNodes(1.0f, -1.0f, -1.0f);
  const std::optional<BackboneNode> node =
      engine::JsonRecord::ReadNew<BackboneNode>(engine::JsonRecord::Write(nodes[2]));
  ASSERT_TRUE(node.has_value());
  EXPECT_EQ(node->position, nodes[2].position);
  EXPECT_EQ(node->rotation, nodes[2].rotation);
  EXPECT_EQ(node->distanceTo1, nodes[2].distanceTo1);

  // One arc axis alone is invalid and two are valid, the same pairing rule that makes a backbone
  // with a single circular axis unusable.
  ArcLocks locks;
  locks.arcX = true;
  EXPECT_TRUE(locks.IsInvalidArc());
  locks.arcZ = true;
  EXPECT_TRUE(locks.IsValidArc());
  EXPECT_EQ(engine::JsonRecord::ReadNew<ArcLocks>(engine::JsonRecord::Write(locks))->lockCount(),
            2);
}

}  // namespace
}  // namespace game
