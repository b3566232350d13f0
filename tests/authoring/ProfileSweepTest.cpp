#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/LogCapture.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/ProfileSweep.h"

namespace game {
namespace {

// Profile points land at their relative x in metres plus the offset, so offsets read directly.
engine::Vector3 Flat(const Point2D& point, const BackboneNode& frame) {
  return frame.TransformPoint(engine::Vector3(point.relativePosition.x + point.offsetPosition.x,
                                              point.offsetPosition.y, 0));
}

BackboneNode Frame(float width, float distanceTo0, float distanceTo1) {
  return BackboneNode(0.5f, distanceTo0, distanceTo1, engine::Vector3(0, 0, distanceTo0),
                      engine::Quaternion(1, 0, 0, 0), width);
}

struct FadeCase {
  const char* name;
  int edge;  // index in the terrain's renderer profile
  int point;
  float width;
  float distanceTo0;
  float distanceTo1;
  bool rearLeft;
  bool frontRight;
  float offsetX;
};

TEST(ProfileSweepTest, FadesAndNarrowFramesMoveOnlyTheMarginsInnerLine) {
  const std::vector<FadeCase> cases = {
      {"full width mid-way", 4, 0, 4, 2, 2, true, true, 0.4f},
      {"rear fade halfway in", 4, 0, 4, 0.5f, 3.5f, true, false, 0.2f},
      {"rear fade at the start", 2, 1, 4, 0, 4, true, false, 0.0f},
      {"rear fade leaves the right margin", 3, 0, 4, 0, 4, true, false, -0.4f},
      {"front fade a quarter in", 4, 2, 4, 3.75f, 0.25f, false, true, -0.1f},
      {"front fade on the right margin", 3, 0, 4, 3.75f, 0.25f, false, true, -0.1f},
      {"short terrain fades over half its length", 4, 0, 4, 0.375f, 1.125f, true, false, 0.2f},
      {"outer side points never move", 2, 0, 4, 0, 4, true, false, 0.0f},
      {"narrow frame clamps the top", 4, 0, 0.6f, 2, 2, false, false, 0.3f},
      {"narrow frame clamps the right margin", 3, 0, 0.6f, 2, 2, false, false, -0.3f},
      {"narrow frame clamps the left margin", 2, 1, 0.6f, 2, 2, false, false, 0.3f},
      {"exactly two margins wide is not clamped", 4, 2, 0.8f, 2, 2, false, false, -0.4f},
      {"sides carry no tag", 0, 1, 0.2f, 0, 4, true, true, 0.0f},
  };
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileSweep::Settings settings;
    settings.fadeRearMarginLeft = c.rearLeft;
    settings.fadeFrontMarginRight = c.frontRight;
    const Edge2D& edge = edges[static_cast<size_t>(c.edge)];
    const Edge2D faded =
        ProfileSweep::ApplyFade(edge, Frame(c.width, c.distanceTo0, c.distanceTo1), settings);
    EXPECT_NEAR(faded.GetPoint(c.point).offsetPosition.x, c.offsetX, 1e-6f);
    EXPECT_EQ(faded.GetPointsCount(), edge.GetPointsCount());
  }
  // The given edge is left as it was.
  EXPECT_FLOAT_EQ(edges[4].GetPoint(0).offsetPosition.x, 0.4f);
}

TEST(ProfileSweepTest, StripsAdvanceByTheArcBetweenFrames) {
  ProfileSweep::Settings settings;
  settings.placePoint = &Flat;
  const std::vector<BackboneNode> frames = {Frame(4, 0, 3), Frame(4, 1, 2), Frame(4, 3, 0)};
  const Edge2D top = GeneratorTerrain::GetRendererSliceEdges()[4];
  const std::vector<Edge3D> strip = ProfileSweep::GenerateStrip(top, frames, settings);
  ASSERT_EQ(strip.size(), 3u);
  const std::vector<float> forward = {0, 1, 2};
  const std::vector<float> backwards = {1, 2, 0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(strip[i].advancementForward, forward[i]);
    EXPECT_FLOAT_EQ(strip[i].advancementBackwards, backwards[i]);
    EXPECT_EQ(strip[i].textureDirection, 1);
  }
  // The centre mark is measured against, then dropped.
  const Edge3D& placed = strip[0];
  ASSERT_EQ(placed.GetPointsCount(), 2);
  // Points at x = -0.6, (0), 0.6.
  EXPECT_FLOAT_EQ(placed.length, 1.2f);
  EXPECT_FLOAT_EQ(placed.GetPoint(1).lengthwisePosition, 1.2f);
  EXPECT_FLOAT_EQ(placed.GetPoint(0).centerwisePosition, -0.6f);
  EXPECT_FLOAT_EQ(placed.GetPoint(1).centerwisePosition, 0.6f);
  EXPECT_EQ(placed.tag, "top");
  EXPECT_EQ(placed.subMeshIndex, 2);
  EXPECT_EQ(placed.GetPoint(0).normal, engine::Vector3(0, 1, 0));
}

TEST(ProfileSweepTest, OnlySubdividingTriangulationsNeedAWidthResolution) {
  struct Case {
    Triangulation triangulation;
    float rezolution;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {Triangulation::None, 0.0f, true},
      {Triangulation::ZigZag, 0.5f, true},
      {Triangulation::ZigZag, 0.0f, false},
      {Triangulation::XCross, -1.0f, false},
      {Triangulation::XCross, std::nanf(""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.triangulation) * 100 + static_cast<int>(c.rezolution));
    ProfileSweep::Settings settings;
    settings.triangulation = c.triangulation;
    settings.widthRezolution = c.rezolution;
    engine::LogCapture log;
    EXPECT_EQ(ProfileSweep::CheckSettings(settings, "Generator"), c.accepted);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Generator: width resolution"), !c.accepted);
  }
}

}  // namespace
}  // namespace game
