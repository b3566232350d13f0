#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorTerrain.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using testing::GeneratedMeshChecks;

// Strips in profile order, each two vertices per frame once the virtual centres are dropped.
constexpr int LEFT_MARGIN_STRIP = 2;
constexpr int TOP_STRIP = 4;

class GeneratorTerrainTest : public ::testing::Test {
 protected:
  void SetUp() override { GeneratorTerrain::ResetSettings(); }
  void TearDown() override { GeneratorTerrain::ResetSettings(); }

  // Vertex `point` of frame `frame` of a renderer strip.
  engine::Vector3 StripVertex(int strip, int frames, int frame, int point) const {
    return mesh.GetVertices()[static_cast<size_t>(strip * 2 * frames + frame * 2 + point)];
  }

  Backbone backbone;  // 4 m straight along +z, 4 m wide
  engine::Mesh mesh;
  Slice3D slice0;
  Slice3D slice1;
};

struct CountCase {
  const char* name;
  std::function<void()> settings;
  int rendererVertices;
  std::vector<size_t> rendererIndices;
  int colliderVertices;
  size_t colliderIndices;
};

TEST_F(GeneratorTerrainTest, CountsFollowTheStripsAndTheLids) {
  // Five frames; the collider's loop closes on its first vertex. A lid adds 8 vertices and 4
  // triangles to the sides' submesh. The extra frame a fade asks for at 1 m falls on a regular one.
  const std::vector<CountCase> cases = {
      {"default", [] {}, 60, {48, 48, 24, 24}, 20, 96},
      {"rear lid", [] { GeneratorTerrain::fadeRearBottom = true; }, 68, {60, 48, 24, 24}, 28, 108},
      {"both lids",
       [] {
         GeneratorTerrain::fadeRearBottom = true;
         GeneratorTerrain::fadeFrontBottom = true;
       },
       76,
       {72, 48, 24, 24},
       36,
       120},
      {"faded margins",
       [] { GeneratorTerrain::fadeFrontMarginLeft = true; },
       60,
       {48, 48, 24, 24},
       20,
       96},
      // Cells of about a metre with a centre vertex each: sides 2, margins 1, top and bottom 4.
      {"xcross",
       [] { GeneratorTerrain::triangulation = Triangulation::XCross; },
       156,
       {192, 96, 192, 192},
       108,
       576},
      {"two-metre frames",
       [] { GeneratorTerrain::lengthRezolution = 2.0f; },
       36,
       {24, 24, 12, 12},
       12,
       48},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeneratorTerrain::ResetSettings();
    c.settings();
    auto stats = GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.rendererVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), c.rendererIndices);
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());

    engine::Mesh collider;
    stats = GeneratorTerrain::GenerateColliderMesh(backbone, collider, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.colliderVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(collider), std::vector<size_t>{c.colliderIndices});
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(collider).empty());
  }
}

TEST_F(GeneratorTerrainTest, SlicesHoldTheEndSectionsInProfileOrder) {
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  const std::vector<std::string> tags = {"", "", "margin left", "margin right", "top", "bottom"};
  const std::vector<int> subMeshes = {0, 0, 1, 1, 2, 3};
  // Clockwise round the section, each edge starting where the one before ended.
  const std::vector<std::pair<float, float>> starts = {{-2, -1.2f}, {2, 0},     {-2, 0},
                                                       {1.6f, 0},   {-1.6f, 0}, {2, -1.2f}};
  ASSERT_EQ(slice0.GetEdgesCount(), 6);
  ASSERT_EQ(slice1.GetEdgesCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Edge3D& first = slice0.GetEdge(i);
    EXPECT_EQ(first.tag, tags[static_cast<size_t>(i)]);
    EXPECT_EQ(first.subMeshIndex, subMeshes[static_cast<size_t>(i)]);
    ASSERT_EQ(first.GetPointsCount(), 2);
    EXPECT_NEAR(first.GetPoint(0).position.x, starts[static_cast<size_t>(i)].first, 1e-5f);
    EXPECT_NEAR(first.GetPoint(0).position.y, starts[static_cast<size_t>(i)].second, 1e-5f);
    EXPECT_FLOAT_EQ(first.GetPoint(0).position.z, 0.0f);
    EXPECT_FLOAT_EQ(slice1.GetEdge(i).GetPoint(1).position.z, 4.0f);
  }
  // The top's centre mark is gone but its distances from the centre line remain.
  EXPECT_FLOAT_EQ(slice0.GetEdge(4).GetPoint(0).centerwisePosition, -1.6f);
  EXPECT_FLOAT_EQ(slice0.GetEdge(4).GetPoint(1).centerwisePosition, 1.6f);
}

TEST_F(GeneratorTerrainTest, TextureCoordinatesOfEachEdge) {
  struct Case {
    int edge;
    float u0;
    float u1;
    float endV;
  };
  // Sides and margins are centred across the edge (the right ones mirrored); top and bottom are
  // centred on the terrain's centre line at 0.25 per metre.
  const std::vector<Case> cases = {
      {0, 0.005f, 0.995f, 3.3f}, {1, 0.995f, 0.005f, 3.3f}, {2, 0.005f, 0.995f, 9.9f},
      {3, 0.995f, 0.005f, 9.9f}, {4, 0.1f, 0.9f, 1.0f},     {5, 0.0f, 1.0f, 1.0f},
  };
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    const Edge3D& first = slice0.GetEdge(c.edge);
    const Edge3D& last = slice1.GetEdge(c.edge);
    EXPECT_NEAR(first.GetPoint(0).uv.x, c.u0, 1e-5f);
    EXPECT_NEAR(first.GetPoint(1).uv.x, c.u1, 1e-5f);
    EXPECT_FLOAT_EQ(first.GetPoint(0).uv.y, 0.0f);
    EXPECT_NEAR(last.GetPoint(1).uv.y, c.endV, 1e-5f);
  }
  // A sideways shift moves the top's pattern one way and the bottom's (facing down) the other.
  GeneratorTerrain::connectDisplacement = 1.0f;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  EXPECT_NEAR(slice0.GetEdge(4).GetPoint(0).uv.x, 0.35f, 1e-5f);
  EXPECT_NEAR(slice0.GetEdge(5).GetPoint(0).uv.x, -0.25f, 1e-5f);
}

TEST_F(GeneratorTerrainTest, WalkingBackwardsStartsTheTextureAtTheEnd) {
  GeneratorTerrain::stripAdvanceForward = false;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slice1.GetEdge(i).textureDirection, -1);
    EXPECT_FLOAT_EQ(slice1.GetEdge(i).GetPoint(0).uv.y, 0.0f);
  }
  EXPECT_NEAR(slice0.GetEdge(0).GetPoint(0).uv.y, 3.3f, 1e-5f);
}

TEST_F(GeneratorTerrainTest, NeighbourContinuesTheTextureEdgeByEdge) {
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  const Slice3D parentEnd = slice1;
  GeneratorTerrain::connectSlice = parentEnd;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(slice0.GetEdge(i).GetPoint(j).uv, parentEnd.GetEdge(i).GetPoint(j).uv);
    }
  }
  EXPECT_NEAR(slice1.GetEdge(0).GetPoint(0).uv.y, 6.6f, 1e-5f);
}

TEST_F(GeneratorTerrainTest, SectionsFollowTurningRollingWideningFrames) {
  backbone = GeneratedMeshChecks::TurningBackbone();
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  const std::vector<BackboneNode> frames = backbone.GetNodes(1.0f, -1.0f, -1.0f);
  const int count = static_cast<int>(frames.size());
  ASSERT_EQ(mesh.GetVertexCount(), 12 * count);
  struct Case {
    int strip;
    int point;
    float halfWidths;
    float offsetX;
    float y;
  };
  // Left side bottom, right side top, left margin inner, top right, bottom right, in the frame.
  const std::vector<Case> cases = {
      {0, 0, -1, 0, -1.2f}, {1, 0, 1, 0, 0},     {2, 1, -1, 0.4f, 0},
      {4, 1, 1, -0.4f, 0},  {5, 0, 1, 0, -1.2f},
  };
  for (int k = 0; k < count; ++k) {
    const BackboneNode& frame = frames[static_cast<size_t>(k)];
    for (const Case& c : cases) {
      SCOPED_TRACE(c.strip);
      const engine::Vector3 local =
          frame.InverseTransformPoint(StripVertex(c.strip, count, k, c.point));
      EXPECT_NEAR(local.x, c.halfWidths * frame.width / 2.0f + c.offsetX, 1e-4f);
      EXPECT_NEAR(local.y, c.y, 1e-4f);
      EXPECT_NEAR(local.z, 0.0f, 1e-4f);
    }
  }
  EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());
}

TEST_F(GeneratorTerrainTest, AlignmentPutsTheBackboneOnAnEdgeOrTheCentre) {
  struct Case {
    HorizontalAlign align;
    float minX;
    float maxX;
  };
  // A value outside the three (level data holds any number) takes the relative x as metres.
  for (const Case& c :
       {Case{HorizontalAlign::Left, 0, 4}, Case{HorizontalAlign::Center, -2, 2},
        Case{HorizontalAlign::Right, -4, 0}, Case{static_cast<HorizontalAlign>(2), -1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    GeneratorTerrain::backboneAlign = c.align;
    GeneratorTerrain::fadeRearBottom = true;  // the lid follows the same mapping
    ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
    auto [low, high] = std::minmax_element(
        mesh.GetVertices().begin(), mesh.GetVertices().end(),
        [](const engine::Vector3& a, const engine::Vector3& b) { return a.x < b.x; });
    EXPECT_NEAR(low->x, c.minX, 1e-5f);
    EXPECT_NEAR(high->x, c.maxX, 1e-5f);
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());
  }
}

TEST_F(GeneratorTerrainTest, NarrowFramesLetTheMarginsMeetAtTheCentre) {
  struct Case {
    float width;
    float topLeftX;
  };
  // At exactly 0.8 m no clamp is needed: the margins meet anyway.
  for (const Case& c : {Case{0.6f, 0.0f}, Case{0.8f, 0.0f}, Case{4.0f, -1.6f}}) {
    SCOPED_TRACE(c.width);
    backbone.SetWidthInitial(c.width);
    ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
    EXPECT_NEAR(StripVertex(TOP_STRIP, 5, 2, 0).x, c.topLeftX, 1e-6f);
    EXPECT_NEAR(StripVertex(TOP_STRIP, 5, 2, 1).x, -c.topLeftX, 1e-6f);
    EXPECT_NEAR(StripVertex(LEFT_MARGIN_STRIP, 5, 2, 1).x, c.topLeftX, 1e-6f);
  }
}

TEST_F(GeneratorTerrainTest, FadedMarginsTaperToTheEnd) {
  struct Case {
    const char* name;
    float length;
    float fadeLength;
  };
  // A terrain shorter than two fades shares its length between them.
  for (const Case& c : {Case{"4 m", 4.0f, 1.0f}, Case{"1.5 m", 1.5f, 0.75f}}) {
    SCOPED_TRACE(c.name);
    backbone.SetZScale(c.length);
    GeneratorTerrain::fadeRearMarginLeft = true;
    GeneratorTerrain::fadeRearMarginRight = true;
    ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
    const std::vector<BackboneNode> frames = backbone.GetNodes(1.0f, 1.0f, -1.0f);
    const int count = static_cast<int>(frames.size());
    ASSERT_EQ(mesh.GetVertexCount(), 12 * count);
    for (int k = 0; k < count; ++k) {
      const float d = frames[static_cast<size_t>(k)].distanceTo0;
      const float margin = 0.4f * (d < c.fadeLength ? d / c.fadeLength : 1.0f);
      EXPECT_NEAR(StripVertex(LEFT_MARGIN_STRIP, count, k, 1).x, -2.0f + margin, 1e-5f);
      EXPECT_NEAR(StripVertex(TOP_STRIP, count, k, 0).x, -2.0f + margin, 1e-5f);
      EXPECT_NEAR(StripVertex(TOP_STRIP, count, k, 1).x, 2.0f - margin, 1e-5f);
    }
    EXPECT_NEAR(StripVertex(LEFT_MARGIN_STRIP, count, 0, 1).x, -2.0f, 1e-6f);
  }
}

TEST_F(GeneratorTerrainTest, LidsContinueTheSideTextureRoundTheCorner) {
  GeneratorTerrain::fadeRearBottom = true;
  GeneratorTerrain::fadeFrontBottom = true;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  std::vector<engine::Vector2> uvs;
  mesh.GetUVs(0, uvs);
  const auto& vertices = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  struct Case {
    int first;
    float z;
    float v;
    float sign;
  };
  // After the 60 strip vertices: rear lid, then front lid; each left half (T, B, CT, CB) then
  // right half. The centre line lies 2 m (5/3 of the 1.2 m side height) round the corner.
  for (const Case& c : {Case{60, 0.0f, 0.0f, -1.0f}, Case{68, 4.0f, 3.3f, 1.0f}}) {
    SCOPED_TRACE(c.z);
    for (int half = 0; half < 2; ++half) {
      const int t = c.first + half * 4;
      EXPECT_NEAR(vertices[t].x, half == 0 ? -2.0f : 2.0f, 1e-5f);
      EXPECT_NEAR(vertices[t + 1].y, -1.2f, 1e-5f);
      EXPECT_NEAR(vertices[t + 2].x, 0.0f, 1e-5f);
      for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vertices[t + i].z, c.z);
        EXPECT_EQ(normals[t + i], engine::Vector3(0, 0, c.sign));
      }
      EXPECT_NEAR(uvs[t].y, c.v, 1e-5f);
      EXPECT_NEAR(uvs[t + 2].y, c.v + c.sign * 2.0f / 1.2f, 1e-5f);
      EXPECT_EQ(uvs[t].x, 1.0f);
      EXPECT_EQ(uvs[t + 3].x, 0.0f);
    }
  }
}

TEST_F(GeneratorTerrainTest, LidTrianglesComeHalfByHalfInOrder) {
  GeneratorTerrain::fadeRearBottom = true;
  GeneratorTerrain::fadeFrontBottom = true;
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  const std::vector<uint32_t> sides = mesh.GetTriangles(0);
  ASSERT_EQ(sides.size(), 72u);
  // After the two side strips' 16 triangles; each half adds T, B, CT, CB: rear from 60, front
  // from 68.
  const std::vector<uint32_t> lids(sides.begin() + 48, sides.end());
  const std::vector<uint32_t> expected = {
      60, 62, 63, 60, 63, 61,  // rear left: (T, CT, CB), (T, CB, B)
      64, 67, 66, 64, 65, 67,  // rear right: (T', CB', CT'), (T', B', CB')
      68, 71, 70, 68, 69, 71,  // front left: (T, CB, CT), (T, B, CB)
      72, 74, 75, 72, 75, 73,  // front right: (T', CT', CB'), (T', CB', B')
  };
  EXPECT_EQ(lids, expected);
}

TEST_F(GeneratorTerrainTest, RefusesWhatWouldDivideByZeroAndKeepsTheOldMesh) {
  ASSERT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
  GeneratedMeshChecks::ExpectRefused<GeneratorTerrain>(
      "GeneratorTerrain", -2.0f,
      [&](Backbone& broken) {
        return GeneratorTerrain::GenerateColliderMesh(broken, mesh, slice0, slice1);
      },
      [&] {
        EXPECT_EQ(mesh.GetVertexCount(), 60);
        EXPECT_EQ(slice0.GetEdgesCount(), 6);
      });
  GeneratorTerrain::triangulation = Triangulation::None;
  GeneratorTerrain::widthRezolution = 0.0f;
  EXPECT_TRUE(GeneratorTerrain::GenerateRendererMesh(backbone, mesh, slice0, slice1));
}

}  // namespace
}  // namespace game
