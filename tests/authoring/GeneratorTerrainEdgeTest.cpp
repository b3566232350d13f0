/*
 * Checks the rounded cap that GeneratorTerrainEdge builds to finish off a terrain. The cap takes
 * its cross-section from GeneratorTerrain's six slice edges, carries each through two corner arcs
 * of radius 1, and closes along a straight front. Strip builders are tested directly for row
 * positions and advancements, and GenerateMesh for counts, facing, texture continuity and
 * refusals. Both generators keep static settings, so the fixture resets the two of them together.
 * A joint test must also give the cap the terrain's width and its end slice before generating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/GeneratorTerrainEdge.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using testing::GeneratedMeshChecks;

class GeneratorTerrainEdgeTest : public ::testing::Test {
 protected:
  // GeneratorTerrain is reset as well because the tests take the slice edges from it and one test
  // changes its texture direction.
  void SetUp() override {
    GeneratorTerrainEdge::ResetSettings();
    GeneratorTerrain::ResetSettings();
  }
  void TearDown() override {
    GeneratorTerrainEdge::ResetSettings();
    GeneratorTerrain::ResetSettings();
  }

  engine::Mesh mesh;
  Slice3D slice0;
};

// The unnamed namespace keeps this struct apart from the CountCase of other test sources. The
// renderer's indices are a list of four counts: sides, margins, top and bottom.
struct CountCase {
  int steps;
  float width;
  int rendererVertices;
  std::vector<size_t> rendererIndices;
  int colliderVertices;
  size_t colliderIndices;
};

// For 3 steps the two sides and two margins have 5 rows of 2 points each, 40 vertices, and top and
// bottom have 4 rows each, 16 more: 56. Two sides span 4 gaps each, 2 x 4 x 6 = 48 indices; the
// top spans 3, so 18. The collider has 4 rows of 4 vertices plus 4 for the lid, 20, and 3 gaps x 4
// quads x 6 + 6 = 78 indices. The width changes none of these counts.
TEST_F(GeneratorTerrainEdgeTest, RowsAndCountsFollowTheCornerSteps) {
  // Sides and margins: one row per corner sample plus the closing row along the front; top and
  // bottom: one row per sample. The collider adds its front lid.
  const std::vector<CountCase> cases = {
      {3, 8.0f, 56, {48, 48, 18, 18}, 20, 78},
      {8, 4.0f, 116, {108, 108, 48, 48}, 40, 198},
      {1, 4.0f, 32, {24, 24, 6, 6}, 12, 30},
  };
  // The edges come as left side, right side, left margin, right margin, top, bottom. The second
  // argument of the side builders picks the side: -1 left, 1 right.
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.steps);
    GeneratorTerrainEdge::cornerRezolution = c.steps;
    GeneratorTerrainEdge::width = c.width;
    const size_t n = static_cast<size_t>(c.steps);
    EXPECT_EQ(GeneratorTerrainEdge::GenerateStripSide(edges[0], -1).size(), n + 2);
    EXPECT_EQ(GeneratorTerrainEdge::GenerateStripTopSide(edges[3], 1).size(), n + 2);
    EXPECT_EQ(GeneratorTerrainEdge::GenerateStripTop(edges[4]).size(), n + 1);
    EXPECT_EQ(GeneratorTerrainEdge::GenerateStripBottom(edges[5]).size(), n + 1);

    auto stats = GeneratorTerrainEdge::GenerateMesh(false, mesh, slice0);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.rendererVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), c.rendererIndices);
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());
    ASSERT_EQ(slice0.GetEdgesCount(), 6);
    for (const Edge3D& edge : slice0.edges) EXPECT_EQ(edge.GetPointsCount(), 2);

    engine::Mesh collider;
    // The collider run gets its own slice because it is expected to leave it without edges, while
    // the renderer fills six.
    Slice3D none;
    stats = GeneratorTerrainEdge::GenerateMesh(true, collider, none);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.colliderVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(collider), std::vector<size_t>{c.colliderIndices});
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(collider).empty());
    EXPECT_EQ(none.GetEdgesCount(), 0);
  }
}

// With the width of 4 and radius 1, the right corner turns about (1, 0, 0), from x = 2 at the
// joint to z = 1 at the front. The reset value of 3 corner steps puts the arc's last row at index
// 3 and the closing row on the centre line at index 4.
TEST_F(GeneratorTerrainEdgeTest, OutlineRoundsTheCornersAndRunsAlongTheFront) {
  GeneratorTerrainEdge::width = 4.0f;
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  const std::vector<Edge3D> side = GeneratorTerrainEdge::GenerateStripSide(edges[1], 1);
  const std::vector<Edge3D> margin = GeneratorTerrainEdge::GenerateStripTopSide(edges[3], 1);
  const std::vector<Edge3D> top = GeneratorTerrainEdge::GenerateStripTop(edges[4]);
  // A quarter circle of radius 1 is pi / 2 long; three steps make pi / 6, about 0.524, for each.
  const float arcStep = 3.1415927f / 6.0f;
  struct Case {
    const char* name;
    // A reference into the strip vectors above, which therefore have to outlive the table of
    // cases.
    const Edge3D& row;
    int point;
    engine::Vector3 position;
    // The distance the texture advances from the previous row to this one. It is 0 on the first
    // row, and backwards is likewise 0 on the last, as there is no neighbour. A row's backwards
    // value equals the next row's forward value.
    float forward;
    float backwards;
  };
  // The right side runs top then bottom; its margin inner then outer (0.4 m inside).
  const std::vector<Case> cases = {
      {"side at the joint", side[0], 0, {2, 0, 0}, 0, arcStep},
      {"side bottom at the joint", side[0], 1, {2, -1.2f, 0}, 0, arcStep},
      {"side at the corner's end", side[3], 0, {1, 0, 1}, arcStep, 1},
      {"side at the centre line", side[4], 1, {0, -1.2f, 1}, 1, 0},
      {"margin inner at the joint", margin[0], 0, {1.6f, 0, 0}, 0, arcStep},
      {"margin inner at the corner's end", margin[3], 0, {1, 0, 0.6f}, arcStep, 1},
      {"margin inner at the centre line", margin[4], 0, {0, 0, 0.6f}, 1, 0},
      {"top right at the corner's end",
       top[3],
       1,
       {1, 0, 0.6f},
       0.6f - top[2].points[0].position.z,
       0},
  };
  // The margin's inner line runs on a radius of 0.6, where a step is only about 0.314 long, yet it
  // advances by the outer arc's 0.524 to stay in step with the side's texture. The top instead
  // advances by the difference in depth: 0.6 - 0.6 x sin(60 degrees), about 0.08, for its last
  // row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3& p = c.row.GetPoint(c.point).position;
    EXPECT_NEAR(p.x, c.position.x, 1e-5f);
    EXPECT_NEAR(p.y, c.position.y, 1e-5f);
    EXPECT_NEAR(p.z, c.position.z, 1e-5f);
    EXPECT_NEAR(c.row.advancementForward, c.forward, 1e-5f);
    EXPECT_NEAR(c.row.advancementBackwards, c.backwards, 1e-5f);
  }
  // Normals turn from sideways at the joint to forward at the front.
  EXPECT_NEAR(side[0].GetPoint(0).normal.x, 1.0f, 1e-6f);
  EXPECT_NEAR(side[3].GetPoint(0).normal.z, 1.0f, 1e-6f);
  EXPECT_EQ(side[4].GetPoint(0).normal, engine::Vector3(0, 0, 1));
}

// At a width of 2 the corner's centre lies on the centre line itself, so the distance from the
// last arc row to the closing row is 1 - 1 = 0.
TEST_F(GeneratorTerrainEdgeTest, WidthOfTwoRadiiLeavesNoStraightFront) {
  GeneratorTerrainEdge::width = 2.0f;
  const std::vector<Edge3D> side =
      GeneratorTerrainEdge::GenerateStripSide(GeneratorTerrain::GetRendererSliceEdges()[0], -1);
  // The closing row still comes, on top of the corner's last row.
  EXPECT_NEAR(side[3].GetPoint(0).position.x, 0.0f, 1e-6f);
  // The closing row is compared exactly, whereas the arc's last row comes from trigonometry and
  // may miss 0 by a rounding error.
  EXPECT_EQ(side[4].GetPoint(0).position.x, 0.0f);
  EXPECT_EQ(side[3].advancementBackwards, 0.0f);
  EXPECT_EQ(side[4].advancementForward, 0.0f);
  // The zero-length gap must not make the whole mesh fail.
  ASSERT_TRUE(GeneratorTerrainEdge::GenerateMesh(false, mesh, slice0));
}

TEST_F(GeneratorTerrainEdgeTest, CapContinuesTheTerrainAcrossTheJoint) {
  // A default terrain (4 m long, 4 m wide) capped at its end, its texture walked either way.
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "backwards");
    Backbone backbone;
    engine::Mesh terrain;
    Slice3D start;
    Slice3D end;
    GeneratorTerrain::ResetSettings();
    GeneratorTerrain::stripAdvanceForward = forward;
    ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, terrain, start, end));
    // Without this reset the second pass would begin with the connectSlice of the first.
    GeneratorTerrainEdge::ResetSettings();
    GeneratorTerrainEdge::width = 4.0f;
    GeneratorTerrainEdge::cornerRezolution = 8;
    GeneratorTerrainEdge::connectSlice = end;
    ASSERT_TRUE(GeneratorTerrainEdge::GenerateMesh(false, mesh, slice0));
    ASSERT_EQ(slice0.GetEdgesCount(), 6);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(slice0.GetEdge(i).tag, end.GetEdge(i).tag);
      EXPECT_EQ(slice0.GetEdge(i).textureDirection, end.GetEdge(i).textureDirection);
      for (int j = 0; j < 2; ++j) {
        const Point3D& cap = slice0.GetEdge(i).GetPoint(j);
        const Point3D& joint = end.GetEdge(i).GetPoint(j);
        // The cap is built around its own origin, so its joint row at z = 0 is moved by the
        // terrain's 4 m before the comparison.
        EXPECT_NEAR(glm::length(cap.position + engine::Vector3(0, 0, 4) - joint.position), 0.0f,
                    1e-5f);
        EXPECT_FLOAT_EQ(cap.uv.y, joint.uv.y);
        // Walked backwards the terrain mirrors its centred u; the cap's then differs by whole
        // tiles, which look the same.
        const float du = cap.uv.x - joint.uv.x;
        // The remainder is measured to the nearest whole number, so a du of 1.99999 gives -0.00001
        // and passes, where a truncating modulo would give 0.99999.
        EXPECT_NEAR(forward ? du : std::remainder(du, 1.0f), 0.0f, 1e-5f);
      }
    }
  }
}

TEST_F(GeneratorTerrainEdgeTest, ColliderIsClosedOnlyAtTheFront) {
  GeneratorTerrainEdge::width = 4.0f;
  Slice3D none;
  ASSERT_TRUE(GeneratorTerrainEdge::GenerateMesh(true, mesh, none));
  const auto& vertices = mesh.GetVertices();
  // The lid's four vertices are the last ones in the mesh, whatever the number of corner steps.
  const int lid = mesh.GetVertexCount() - 4;
  for (int i = lid; i < lid + 4; ++i) {
    EXPECT_FLOAT_EQ(vertices[i].z, 1.0f);
    EXPECT_EQ(mesh.GetNormals()[i], engine::Vector3(0, 0, 1));
  }
  // The lid covers the flat front between the two corners, x = -1 to 1 for a width of 4. Its
  // points run top left, bottom left, top right, bottom right.
  EXPECT_NEAR(vertices[lid].x, -1.0f, 1e-6f);
  EXPECT_NEAR(vertices[lid + 1].y, -1.2f, 1e-6f);
  EXPECT_NEAR(vertices[lid + 2].x, 1.0f, 1e-6f);
  EXPECT_NEAR(vertices[lid + 3].y, -1.2f, 1e-6f);
  // (P0, P3, P2) and (P0, P1, P3) close the list.
  const std::vector<uint32_t> indices = mesh.GetTriangles(0);
  ASSERT_GE(indices.size(), 6u);
  const uint32_t p0 = static_cast<uint32_t>(lid);
  // With this winding, the cross product of each triangle's edges points along +z, in agreement
  // with the lid's normals.
  EXPECT_EQ(std::vector<uint32_t>(indices.end() - 6, indices.end()),
            (std::vector<uint32_t>{p0, p0 + 3, p0 + 2, p0, p0 + 1, p0 + 3}));
}

TEST_F(GeneratorTerrainEdgeTest, RefusesCornersWithoutSteps) {
  // Generates with the reset settings, whose 3 corner steps give the 56 vertices and six edges
  // that must survive each refusal below.
  ASSERT_TRUE(GeneratorTerrainEdge::GenerateMesh(false, mesh, slice0));
  for (int steps : {0, -3}) {
    SCOPED_TRACE(steps);
    GeneratorTerrainEdge::cornerRezolution = steps;
    // The capture is created before the calls, and anew for each step count, so one pass cannot be
    // satisfied by the other's message.
    engine::LogCapture log;
    EXPECT_FALSE(GeneratorTerrainEdge::GenerateMesh(false, mesh, slice0));
    EXPECT_FALSE(GeneratorTerrainEdge::GenerateMesh(true, mesh, slice0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GeneratorTerrainEdge: corner resolution"));
    EXPECT_EQ(mesh.GetVertexCount(), 56);
    EXPECT_EQ(slice0.GetEdgesCount(), 6);
  }
  // Built directly, a negative count gives no corner rows instead of indexing past them.
  GeneratorTerrainEdge::cornerRezolution = -1;
  const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
  // Top and bottom have one row more than there are steps, so -1 comes to exactly 0 rows.
  EXPECT_TRUE(GeneratorTerrainEdge::GenerateStripTop(edges[4]).empty());
  EXPECT_TRUE(GeneratorTerrainEdge::GenerateStripBottom(edges[5]).empty());
}

}  // namespace
}  // namespace game
