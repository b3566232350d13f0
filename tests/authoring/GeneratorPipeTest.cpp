/*
 * Checks the tube that GeneratorPipe sweeps along a Backbone: its counts, ring shape, alignment,
 * texture coordinates, end lids, index format and refused input. A test sets static fields on
 * GeneratorPipe, generates a renderer or collider mesh, then reads back the mesh, the returned
 * stats and the two slices that describe the tube's ends. Since the settings are static they
 * outlive a call, so the fixture resets them around each test. Many expected vertex numbers rest
 * on one layout: ring after ring along the backbone, then the rear lid, then the front lid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/GeneratorPipe.h"
#include "tests/authoring/GeneratedMeshChecks.h"

namespace game {
namespace {

using testing::GeneratedMeshChecks;

class GeneratorPipeTest : public ::testing::Test {
 protected:
  // Resetting before the test guards against settings left by another suite in the same process.
  // Resetting afterwards stops this test's values from reaching the next one, even when an ASSERT
  // has ended the body early.
  void SetUp() override { GeneratorPipe::ResetSettings(); }
  void TearDown() override { GeneratorPipe::ResetSettings(); }

  Backbone backbone;  // 4 m straight along +z, 4 m wide
  engine::Mesh mesh;
  // Both slices are outputs. slice0 receives the ring where the texture starts, slice1 the ring
  // where it ends, and a copy of slice1 can be fed back through connectSlice to chain a second
  // pipe.
  Slice3D slice0;
  Slice3D slice1;
};

// The index columns count single indices, three to a triangle, so 192 stands for 64 triangles.
struct CountCase {
  const char* name;
  int points;
  bool rearLid;
  bool frontLid;
  int rendererVertices;
  size_t rendererIndices;
  int colliderVertices;
  size_t colliderIndices;
};

// With 8 points a ring has 9 vertices, because the first point is repeated to close the seam: 5
// rings x 9 = 45. The renderer joins them with 4 gaps x 8 quads x 6 = 192 indices, the collider
// with 4 x 9 x 6 = 216. Each lid adds 8 fans of 3 vertices of their own, so both counts grow by
// 24. With 0 points a ring is a single vertex and the lids have no fans, which leaves the
// collider's degenerate quads: 4 x 6 = 24.
TEST_F(GeneratorPipeTest, CountsFollowThePointsAndTheLids) {
  // Five frames (0 to 4 m); the collider's loop closes each ring with one degenerate quad.
  const std::vector<CountCase> cases = {
      {"default", 8, false, false, 45, 192, 45, 216},
      {"triangular tube", 3, false, false, 20, 72, 20, 96},
      {"rear lid", 8, true, false, 69, 216, 69, 240},
      {"both lids", 8, true, true, 93, 240, 93, 264},
      {"no points", 0, true, true, 5, 0, 5, 24},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeneratorPipe::ResetSettings();
    GeneratorPipe::fadeRearBottom = c.rearLid;
    GeneratorPipe::fadeFrontBottom = c.frontLid;
    auto stats = GeneratorPipe::GenerateRendererMesh(c.points, backbone, mesh, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->vertices, c.rendererVertices);
    // Despite its name, the triangles field is compared with the number of indices, not with a
    // third of it.
    EXPECT_EQ(static_cast<size_t>(stats->triangles), c.rendererIndices);
    EXPECT_EQ(mesh.GetVertexCount(), c.rendererVertices);
    // A one-element vector also demands that the whole tube, lids included, has a single index
    // count.
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(mesh), std::vector<size_t>{c.rendererIndices});
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());

    engine::Mesh collider;
    stats = GeneratorPipe::GenerateColliderMesh(c.points, backbone, collider, slice0, slice1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(collider.GetVertexCount(), c.colliderVertices);
    EXPECT_EQ(GeneratedMeshChecks::IndexCounts(collider), std::vector<size_t>{c.colliderIndices});
    EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(collider).empty());
  }
}

// The default backbone is straight along +z and 4 m wide, so frame k lies at z = k and its ring
// has radius 2. Vertex i of that ring sits at k * 9 + i.
TEST_F(GeneratorPipeTest, SectionsAreCirclesOfTheFrameWidth) {
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  const auto& vertices = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  for (int frame = 0; frame < 5; ++frame) {
    // Each section starts and ends at the bottom and passes the left side first.
    EXPECT_NEAR(vertices[frame * 9].y, -2.0f, 1e-5f);
    // Eight points are 45 degrees apart, so point 2 is a quarter turn from the bottom. Point 8
    // falls on point 0 again and exists for the texture seam.
    EXPECT_NEAR(vertices[frame * 9 + 2].x, -2.0f, 1e-5f);
    EXPECT_NEAR(vertices[frame * 9 + 8].y, -2.0f, 1e-5f);
    for (int i = 0; i < 9; ++i) {
      const engine::Vector3& p = vertices[frame * 9 + i];
      EXPECT_FLOAT_EQ(p.z, static_cast<float>(frame));
      EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 1e-5f);
      // Dividing the position by the radius of 2 gives the outward unit vector, which works here
      // because the ring's centre has x = y = 0.
      EXPECT_NEAR(normals[frame * 9 + i].x, p.x / 2.0f, 1e-5f);
      EXPECT_NEAR(normals[frame * 9 + i].y, p.y / 2.0f, 1e-5f);
    }
  }
  // The collider keeps half-length normals.
  engine::Mesh collider;
  ASSERT_TRUE(GeneratorPipe::GenerateColliderMesh(8, backbone, collider, slice0, slice1));
  EXPECT_NEAR(glm::length(collider.GetNormals()[3]), 0.5f, 1e-6f);
}

TEST_F(GeneratorPipeTest, SectionsFollowTurningRollingSwellingFrames) {
  Backbone turning = GeneratedMeshChecks::TurningBackbone();
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, turning, mesh, slice0, slice1));
  // The frames are sampled again from the same backbone so that each ring can be judged against
  // its own frame. The vertex count below confirms that the generator used as many frames: 14
  // rings x 9. Their 13 gaps are about 0.97 m each.
  const std::vector<BackboneNode> frames = turning.GetNodes(1.0f, -1.0f, -1.0f);
  ASSERT_EQ(frames.size(), 14u);  // a quarter circle of radius 8 m, 12.6 m long
  ASSERT_EQ(mesh.GetVertexCount(), static_cast<int>(frames.size()) * 9);
  EXPECT_NEAR(frames.back().width, 6.0f, 1e-4f);
  for (size_t k = 0; k < frames.size(); ++k) {
    const BackboneNode& frame = frames[k];
    for (int i = 0; i < 9; ++i) {
      const size_t index = k * 9 + static_cast<size_t>(i);
      // The inverse transform takes out the frame's position and rotation but not its width, which
      // is why the radius is still compared with width / 2.
      const engine::Vector3 local = frame.InverseTransformPoint(mesh.GetVertices()[index]);
      const engine::Vector3 normal = frame.InverseTransformDirection(mesh.GetNormals()[index]);
      EXPECT_NEAR(local.z, 0.0f, 1e-4f);
      EXPECT_NEAR(std::hypot(local.x, local.y), frame.width / 2.0f, 1e-4f);
      EXPECT_NEAR(normal.x, local.x / (frame.width / 2.0f), 1e-4f);
    }
    // Every ring starts at the frame's own bottom, whatever the roll.
    const engine::Vector3 first = frame.InverseTransformPoint(mesh.GetVertices()[k * 9]);
    EXPECT_NEAR(first.y, -frame.width / 2.0f, 1e-4f);
  }
  EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());
}

// Half the width of 4 m moves the tube up or down: Bottom rests it on the backbone, from 0 to 4,
// and Top hangs it below, from -4 to 0. The unscaled section has a diameter of 1, hence -0.5 to
// 0.5.
TEST_F(GeneratorPipeTest, AlignmentPlacesTheTubeOnTheBackbone) {
  struct Case {
    VerticalAlign align;
    float minY;
    float maxY;
  };
  // A value outside the three (level data holds any number) leaves the section unscaled.
  for (const Case& c :
       {Case{VerticalAlign::Center, -2, 2}, Case{VerticalAlign::Bottom, 0, 4},
        Case{VerticalAlign::Top, -4, 0}, Case{static_cast<VerticalAlign>(2), -0.5f, 0.5f}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    GeneratorPipe::backboneAlign = c.align;
    ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
    EXPECT_NEAR(GeneratedMeshChecks::MinY(mesh), c.minY, 1e-5f);
    EXPECT_NEAR(GeneratedMeshChecks::MaxY(mesh), c.maxY, 1e-5f);
  }
}

TEST_F(GeneratorPipeTest, TextureRunsRoundAndAlongTheTube) {
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  ASSERT_EQ(slice0.GetEdgesCount(), 1);
  const Edge3D& first = slice0.GetEdge(0);
  const Edge3D& last = slice1.GetEdge(0);
  ASSERT_EQ(first.GetPointsCount(), 9);
  // u is centred on the ring and wraps once (scale 0.99); v grows 0.99 per metre.
  EXPECT_NEAR(first.GetPoint(0).uv.x, 0.5f - 0.99f * first.length / 2.0f, 1e-5f);
  EXPECT_NEAR(first.GetPoint(8).uv.x, 0.5f + 0.99f * first.length / 2.0f, 1e-5f);
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(first.GetPoint(i).uv.y, 0.0f);
    // Four metres at 0.99 per metre give 3.96 at each point of the end ring.
    EXPECT_NEAR(last.GetPoint(i).uv.y, 3.96f, 1e-5f);
  }
  EXPECT_EQ(last.textureDirection, 1);
}

TEST_F(GeneratorPipeTest, ChainedPipeContinuesTheTexture) {
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  // A copy is needed because the loop below passes slice1 as an output again, which replaces the
  // parent's end.
  const Slice3D parentEnd = slice1;
  struct Case {
    bool inverse;
    float endV;
  };
  // The child starts at the parent's last v of 3.96 and adds its own 4 x 0.99. Forward that makes
  // 3.96 + 3.96 = 7.92; connected inversely it counts down, 3.96 - 3.96 = 0, with texture
  // direction -1.
  for (const Case& c : {Case{false, 7.92f}, Case{true, 0.0f}}) {
    SCOPED_TRACE(c.inverse);
    // The reset has to come before the connection is set, since it would otherwise wipe out
    // connectSlice.
    GeneratorPipe::ResetSettings();
    GeneratorPipe::connectSlice = parentEnd;
    GeneratorPipe::inverseConnect = c.inverse;
    engine::Mesh child;
    ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, child, slice0, slice1));
    for (int i = 0; i < 9; ++i) {
      EXPECT_FLOAT_EQ(slice0.GetEdge(0).GetPoint(i).uv.y, parentEnd.GetEdge(0).GetPoint(i).uv.y);
      EXPECT_NEAR(slice1.GetEdge(0).GetPoint(i).uv.y, c.endV, 1e-5f);
    }
    EXPECT_EQ(slice1.GetEdge(0).textureDirection, c.inverse ? -1 : 1);
  }
}

TEST_F(GeneratorPipeTest, LidsCloseTheEndsHalfAWidthPastTheTexture) {
  GeneratorPipe::fadeRearBottom = true;
  GeneratorPipe::fadeFrontBottom = true;
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  std::vector<engine::Vector2> uvs;
  mesh.GetUVs(0, uvs);
  const auto& vertices = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  // The strip's 45 vertices, then 8 fans of (rim, rim, centre) per lid: rear first.
  for (int lid = 0; lid < 2; ++lid) {
    SCOPED_TRACE(lid == 0 ? "rear" : "front");
    const float z = lid == 0 ? 0.0f : 4.0f;
    // The centre lies one radius beyond the rim in texture space: 2 m x 0.99 = 1.98, subtracted
    // from v = 0 at the rear and added to v = 3.96 at the front.
    const float centreV = lid == 0 ? -1.98f : 3.96f + 1.98f;
    for (int k = 0; k < 8; ++k) {
      for (int corner = 0; corner < 3; ++corner) {
        const int index = 45 + lid * 24 + k * 3 + corner;
        EXPECT_FLOAT_EQ(vertices[index].z, z);
        EXPECT_EQ(normals[index], engine::Vector3(0, 0, lid == 0 ? -1.0f : 1.0f));
      }
      // The centre vertex is stored once per fan, not shared, because its u is the mean of that
      // fan's two rim points and so differs from fan to fan.
      const int centre = 45 + lid * 24 + k * 3 + 2;
      EXPECT_NEAR(glm::length(vertices[centre] - engine::Vector3(0, 0, z)), 0.0f, 1e-6f);
      EXPECT_NEAR(uvs[centre].y, centreV, 1e-5f);
      EXPECT_NEAR(uvs[centre].x, (uvs[centre - 2].x + uvs[centre - 1].x) / 2.0f, 1e-6f);
    }
  }
}

// The two lids wind in opposite orders because they face opposite ways, -z at the rear and +z at
// the front. For the front lid with k = 2, r1 = 45 + 24 + 6 = 75 and the triangle starts at index
// 192 + 24 + 6 = 222. It must read 76, 75, 77, with vertices 75 and 76 lying on ring vertices 38
// and 39.
TEST_F(GeneratorPipeTest, LidFansFollowTheRimInOrder) {
  GeneratorPipe::fadeRearBottom = true;
  GeneratorPipe::fadeFrontBottom = true;
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  const std::vector<uint32_t> indices = mesh.GetTriangles(0);
  ASSERT_EQ(indices.size(), 240u);
  const auto& vertices = mesh.GetVertices();
  // After the strip's 64 triangles: the rear fan (R1, R2, C), then the front fan (R2, R1, C), each
  // rim pair on the ring points k - 1 and k of its end.
  for (int lid = 0; lid < 2; ++lid) {
    SCOPED_TRACE(lid == 0 ? "rear" : "front");
    for (uint32_t k = 0; k < 8; ++k) {
      const uint32_t r1 = 45 + 24 * static_cast<uint32_t>(lid) + 3 * k;
      const std::vector<uint32_t> expected = lid == 0 ? std::vector<uint32_t>{r1, r1 + 1, r1 + 2}
                                                      : std::vector<uint32_t>{r1 + 1, r1, r1 + 2};
      const size_t at = 192 + 24 * static_cast<size_t>(lid) + 3 * k;
      EXPECT_EQ(std::vector<uint32_t>(indices.begin() + at, indices.begin() + at + 3), expected);
      // The front ring is the fifth one, so it starts at vertex 4 x 9 = 36.
      const uint32_t ring = lid == 0 ? 0 : 36;
      EXPECT_NEAR(glm::length(vertices[r1] - vertices[ring + k]), 0.0f, 1e-6f);
      EXPECT_NEAR(glm::length(vertices[r1 + 1] - vertices[ring + k + 1]), 0.0f, 1e-6f);
    }
  }
}

TEST_F(GeneratorPipeTest, SubdividedStripsCutTheRingIntoCells) {
  // Octagon sides of 1.53 m give two cells each; later rows share the previous row's cuts.
  GeneratorPipe::triangulation = Triangulation::ZigZag;
  auto stats = GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1);
  ASSERT_TRUE(stats.has_value());
  // Eight sides of two cells make 16 cells round the ring, thus 17 vertices a row with the seam: 5
  // x 17 = 85. The index count is 4 gaps x 16 cells x 6 = 384.
  EXPECT_EQ(stats->vertices, 85);
  EXPECT_EQ(stats->triangles, 384);
  EXPECT_TRUE(GeneratedMeshChecks::FacesTurnedAway(mesh).empty());
}

TEST_F(GeneratorPipeTest, FrameAtEveryStepNeedsThirtyTwoBitIndices) {
  // A maximum segment length of 0 puts a frame at every parameter step: 8,193 rings of 4 points.
  GeneratorPipe::lengthRezolution = 0.0f;
  auto stats = GeneratorPipe::GenerateColliderMesh(3, backbone, mesh, slice0, slice1);
  ASSERT_TRUE(stats.has_value());
  // This makes 32,772 vertices, which 16-bit indices could still address, so the index format is
  // tested on the larger renderer mesh that follows.
  EXPECT_EQ(stats->vertices, 8193 * 4);
  EXPECT_EQ(stats->triangles, 8192 * 4 * 6);
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(20, backbone, mesh, slice0, slice1));
  // 20 points give rings of 21 and 172,053 vertices in total, well above the 65,536 that 16 bits
  // can number.
  EXPECT_EQ(mesh.GetVertexCount(), 8193 * 21);
  EXPECT_EQ(mesh.GetIndexFormat(), engine::IndexFormat::UInt32);
  const std::vector<uint32_t> indices = mesh.GetTriangles(0);
  // The highest index must name the last vertex. Indices cut to 16 bits could not exceed 65,535.
  EXPECT_EQ(*std::max_element(indices.begin(), indices.end()),
            static_cast<uint32_t>(8193 * 21 - 1));
}

TEST_F(GeneratorPipeTest, RefusesWhatWouldDivideByZeroAndKeepsTheOldMesh) {
  // A successful run first gives mesh and slice1 contents that the refused calls could damage.
  ASSERT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
  const Slice3D kept = slice1;
  GeneratedMeshChecks::ExpectRefused<GeneratorPipe>(
      "GeneratorPipe", -1.0f,
      [&](Backbone& broken) {
        return GeneratorPipe::GenerateRendererMesh(8, broken, mesh, slice0, slice1);
      },
      [&] {
        // Run as a callback, this compares against the first run: 45 vertices and the end slice's
        // v.
        EXPECT_EQ(mesh.GetVertexCount(), 45);
        EXPECT_EQ(slice1.GetEdge(0).GetPoint(0).uv.y, kept.GetEdge(0).GetPoint(0).uv.y);
      });
  // Without subdivision the resolution is never used.
  GeneratorPipe::triangulation = Triangulation::None;
  // A zero here is accepted because the triangulation is None; the order of the two assignments
  // does not matter, as both are read when the mesh is generated.
  GeneratorPipe::widthRezolution = 0.0f;
  EXPECT_TRUE(GeneratorPipe::GenerateRendererMesh(8, backbone, mesh, slice0, slice1));
}

}  // namespace
}  // namespace game
