/*
 * Checks the piece that GeneratorTerrainLink puts between a wide terrain and a narrow one. Its
 * outline follows two quarter arcs of radius 1, one curving in from widthIn and one running out to
 * widthOut, with a step across between them, 2 m deep in total. The strip builders are tested for
 * rows and positions, and GenerateMesh for counts, facing, refusals and a texture that runs
 * through both joints. Settings are static and the cross-section comes from GeneratorTerrain, so
 * the fixture resets both generators. Chained pieces must be generated in order, each one's end
 * slice feeding the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/GeneratorTerrainLink.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using testing::GeneratedMeshChecks;

class GeneratorTerrainLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GeneratorTerrainLink::ResetSettings();
    GeneratorTerrain::ResetSettings();
  }
  void TearDown() override {
    GeneratorTerrainLink::ResetSettings();
    GeneratorTerrain::ResetSettings();
  }

  // slice0 receives the wide end and slice1 the narrow end, which can serve as connectSlice for
  // the terrain that follows.
  engine::Mesh mesh;
  Slice3D slice0;
  Slice3D slice1;
};

// The two widths decide whether the sides fold; the counts depend on the steps alone.
struct CountCase {
  int steps;
  float widthIn;
  float widthOut;
  int rendererVertices;
  std::vector<size_t> rendererIndices;
  int colliderVertices;
  size_t colliderIndices;
};

// Each arc has one row more than its steps, so 3 steps give 2 x 4 = 8 rows in every strip. Six
// strips of 8 rows x 2 points make 96 vertices, and 7 gaps x 6 make 42 indices a strip, 84 for the
// pairs of sides and margins. The collider has 4 vertices a row, 32 in total, and 7 x 4 x 6 = 168
// indices; unlike the terrain's cap it gets no lid.
TEST_F(GeneratorTerrainLinkTest, EveryStripHasTheRowsOfBothArcs) {
  const std::vector<CountCase> cases = {
      {3, 8, 5, 96, {84, 84, 42, 42}, 32, 168},
      {8, 5, 1, 216, {204, 204, 102, 102}, 72, 408},
      {1, 5, 1, 48, {36, 36, 18, 18}, 16, 72},
  };
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.steps);
    GeneratorTerrainLink::cornerRezolution = c.steps;
    GeneratorTerrainLink::widthIn = c.widthIn;
    GeneratorTerrainLink::widthOut = c.widthOut;
    // Widths closer than four radii fold the sides back across the step.
    const bool folds = c.widthIn - c.widthOut < 4.0f;
    const size_t rows = 2 * static_cast<size_t>(c.steps + 1);
    EXPECT_EQ(GeneratorTerrainLink::GenerateStripSide(edges[1], 1).size(), rows);
    EXPECT_EQ(GeneratorTerrainLink::GenerateStripTopSide(edges[2], -1).size(), rows);
    EXPECT_EQ(GeneratorTerrainLink::GenerateStripTop(edges[4]).size(), rows);
    EXPECT_EQ(GeneratorTerrainLink::GenerateStripBottom(edges[5]).size(), rows);

    auto stats = GeneratorTerrainLink::GenerateMesh(false, mesh, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.rendererVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), c.rendererIndices);
    // The check works in both directions: a folding case must report faces turned away, and one
    // that fits must report none.
    EXPECT_EQ(GeneratedMeshChecks::FacesTurnedAway(mesh).empty(), !folds);
    ASSERT_EQ(slice0.GetEdgesCount(), 6);
    ASSERT_EQ(slice1.GetEdgesCount(), 6);

    engine::Mesh collider;
    stats = GeneratorTerrainLink::GenerateMesh(true, collider, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.colliderVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(collider), std::vector<size_t>{c.colliderIndices});
    // Its walls fold too, but their up and down normals leave them unjudged.
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(collider).empty());
  }
}

TEST_F(GeneratorTerrainLinkTest, SidesNarrowFromTheWideToTheNarrowWidth) {
  struct Case {
    const char* name;
    float widthIn;
    float widthOut;
    float step;
  };
  // The step across is |in - out| / 2 - 2r: zero for the item's 5 to 1, negative (overlapping
  // arcs, still advanced by) for the reset 8 to 5.
  for (const Case& c : {Case{"5 to 1", 5, 1, 0.0f}, Case{"8 to 5", 8, 5, -0.5f}}) {
    SCOPED_TRACE(c.name);
    GeneratorTerrainLink::widthIn = c.widthIn;
    GeneratorTerrainLink::widthOut = c.widthOut;
    const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
    const std::vector<Edge3D> side = GeneratorTerrainLink::GenerateStripSide(edges[1], 1);
    const std::vector<Edge3D> top = GeneratorTerrainLink::GenerateStripTop(edges[4]);
    // Confirms the reset value of 3 corner steps, on which the row numbers below depend: rows 0 to
    // 3 are the first arc, rows 4 to 7 the second.
    ASSERT_EQ(side.size(), 8u);
    EXPECT_NEAR(side[0].GetPoint(0).position.x, c.widthIn / 2, 1e-5f);
    EXPECT_FLOAT_EQ(side[0].GetPoint(0).position.z, 0.0f);
    EXPECT_NEAR(side[3].GetPoint(0).position.x, c.widthIn / 2 - 1, 1e-5f);
    EXPECT_NEAR(side[4].GetPoint(0).position.x, c.widthOut / 2 + 1, 1e-5f);
    EXPECT_NEAR(side[3].GetPoint(0).position.z, 1.0f, 1e-5f);
    EXPECT_NEAR(side[4].GetPoint(0).position.z, 1.0f, 1e-5f);
    EXPECT_NEAR(side[7].GetPoint(0).position.x, c.widthOut / 2, 1e-5f);
    EXPECT_NEAR(side[7].GetPoint(0).position.z, 2.0f, 1e-5f);
    EXPECT_NEAR(side[7].GetPoint(1).position.y, -1.2f, 1e-6f);
    EXPECT_NEAR(side[0].GetPoint(0).normal.x, 1.0f, 1e-6f);
    EXPECT_NEAR(side[4].GetPoint(0).normal.z, 1.0f, 1e-6f);
    EXPECT_NEAR(side[7].GetPoint(0).normal.x, 1.0f, 1e-6f);
    // The step is stored twice, as the backwards value of the row before it and the forward value
    // of the row after it, and the two must agree. The sign is kept, so a folded side moves its
    // texture back by 0.5.
    EXPECT_FLOAT_EQ(side[3].advancementBackwards, c.step);
    EXPECT_FLOAT_EQ(side[4].advancementForward, c.step);
    EXPECT_EQ(side[0].advancementForward, 0.0f);
    EXPECT_EQ(side[7].advancementBackwards, 0.0f);
    // The top's rows at the step share one depth and advance nothing across it.
    EXPECT_NEAR(top[3].GetPoint(0).position.z, 0.6f, 1e-5f);
    EXPECT_NEAR(top[4].GetPoint(0).position.z, 0.6f, 1e-5f);
    EXPECT_EQ(top[3].advancementBackwards, 0.0f);
    EXPECT_EQ(top[4].advancementForward, 0.0f);
    // Point 1 is the right end of the row, which lands 0.4 inside the narrow width: x = 0.1 for a
    // width of 1.
    EXPECT_NEAR(top[7].GetPoint(1).position.x, c.widthOut / 2 - 0.4f, 1e-5f);
  }
}

TEST_F(GeneratorTerrainLinkTest, TextureRunsFromTheWideTerrainThroughToTheNarrowOne) {
  Backbone wide;
  wide.SetWidthInitial(5.0f);
  engine::Mesh terrain;
  Slice3D wideStart;
  Slice3D wideEnd;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(wide, terrain, wideStart, wideEnd));

  // widthIn has to equal the wide terrain's width, and widthOut the narrow one's, for the points
  // at the joints to coincide.
  GeneratorTerrainLink::widthIn = 5.0f;
  GeneratorTerrainLink::widthOut = 1.0f;
  GeneratorTerrainLink::cornerRezolution = 8;
  GeneratorTerrainLink::connectSlice = wideEnd;
  ASSERT_TRUE(GeneratorTerrainLink::GenerateMesh(false, mesh, slice0, slice1));

  Backbone narrow;
  narrow.SetWidthInitial(1.0f);
  // Set only after the wide terrain is built, since GeneratorTerrain's settings are shared and the
  // wide piece must start unconnected.
  GeneratorTerrain::connectSlice = slice1;
  Slice3D narrowStart;
  Slice3D narrowEnd;
  // The terrain mesh can be overwritten here because the comparison below uses the slices alone.
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(narrow, terrain, narrowStart, narrowEnd));

  struct Joint {
    const char* name;
    const Slice3D& before;
    const Slice3D& after;
    // How far the earlier piece's end lies along z from its own origin: 4 m for the terrain, 2 m
    // for the link. The next piece starts at z = 0, so this is the offset between matching points.
    float along;
  };
  for (const Joint& joint : {Joint{"wide to link", wideEnd, slice0, 4.0f},
                             Joint{"link to narrow", slice1, narrowStart, 2.0f}}) {
    SCOPED_TRACE(joint.name);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 2; ++j) {
        // Edge and point are packed into one number for the failure message: 41 means edge 4,
        // point 1.
        SCOPED_TRACE(i * 10 + j);
        const Point3D& a = joint.before.GetEdge(i).GetPoint(j);
        const Point3D& b = joint.after.GetEdge(i).GetPoint(j);
        EXPECT_NEAR(glm::length(a.position - b.position - engine::Vector3(0, 0, joint.along)), 0.0f,
                    1e-5f);
        EXPECT_NEAR(a.uv.x, b.uv.x, 1e-5f);
        EXPECT_FLOAT_EQ(a.uv.y, b.uv.y);
      }
    }
  }
}

TEST_F(GeneratorTerrainLinkTest, RefusesCornersWithoutSteps) {
  // Leaves a mesh of 96 vertices and filled slices behind, so that the refused calls have
  // something to preserve.
  ASSERT_TRUE(GeneratorTerrainLink::GenerateMesh(false, mesh, slice0, slice1));
  for (int steps : {0, -1}) {
    SCOPED_TRACE(steps);
    GeneratorTerrainLink::cornerRezolution = steps;
    // One capture per step count, opened before the calls whose error it has to record.
    engine::LogCapture log;
    EXPECT_FALSE(GeneratorTerrainLink::GenerateMesh(false, mesh, slice0, slice1));
    EXPECT_FALSE(GeneratorTerrainLink::GenerateMesh(true, mesh, slice0, slice1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GeneratorTerrainLink: corner resolution"));
    // Neither the renderer nor the collider call may touch its outputs once the step count has
    // been refused.
    EXPECT_EQ(mesh.GetVertexCount(), 96);
    EXPECT_EQ(slice1.GetEdgesCount(), 6);
  }
  // Built directly, a negative count gives no rows instead of indexing past them.
  GeneratorTerrainLink::cornerRezolution = -1;
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  // The row count is 2 x (steps + 1), which is 0 for -1.
  EXPECT_TRUE(GeneratorTerrainLink::GenerateStripTop(edges[4]).empty());
  EXPECT_TRUE(GeneratorTerrainLink::GenerateStripBottom(edges[5]).empty());
}

}  // namespace
}  // namespace game
