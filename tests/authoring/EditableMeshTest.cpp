/*
 * Checks a mesh that is built up by hand and then copied into an engine mesh. Vertices are
 * appended and answer with a running index, triangles name those indices together with a submesh,
 * and ExportTo either fills the engine mesh or returns false. The tests also cover vertices worked
 * out from earlier ones, a start from an existing engine mesh, and the uv of a point beside an
 * edge. Each test builds its own meshes, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "src/authoring/EditableMesh.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(EditableMeshTest, ExportKeepsSubmeshesAndOrder) {
  EditableMesh empty(2);
  engine::Mesh exported;
  ASSERT_TRUE(empty.ExportTo(exported));
  EXPECT_EQ(exported.GetSubMeshCount(), 2);
  EXPECT_EQ(empty.stats(), (MeshStats{0, 0}));

  EditableMesh mesh(2);
  for (int i = 0; i < 4; ++i) {
    mesh.AddVertex(Vector3(static_cast<float>(i), 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f),
                   Vector2(0.1f * static_cast<float>(i), 0.0f));
  }
  mesh.AddTriangle(0, 1, 2, 1);
  mesh.AddTriangle(2, 1, 3, 1);
  mesh.AddTriangle(3, 2, 0, 1);
  // The second number counts indices, not triangles: three triangles give 9.
  EXPECT_EQ(mesh.stats(), (MeshStats{4, 9}));
  ASSERT_TRUE(mesh.ExportTo(exported));
  EXPECT_EQ(exported.GetVertexCount(), 4);
  EXPECT_TRUE(exported.GetTriangles(0).empty());
  EXPECT_EQ(exported.GetTriangles(1), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 3, 2, 0}));
  // No colour was passed to AddVertex, so the exported vertex must come out opaque white.
  EXPECT_EQ(exported.GetColors32()[3], engine::Color32(255, 255, 255, 255));
  std::vector<Vector2> uvs;
  exported.GetUVs(0, uvs);
  EXPECT_EQ(uvs[2], Vector2(0.2f, 0.0f));
}

TEST(EditableMeshTest, LargeMeshesExportWith32BitIndices) {
  EditableMesh mesh(1);
  for (int i = 0; i < 70000; ++i) {
    mesh.AddVertex(Vector3(static_cast<float>(i), 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f),
                   Vector2(0.0f, 0.0f));
  }
  // A 16-bit index ends at 65535. Cut to 16 bits, 69998 and 69999 would become 4462 and 4463 and
  // the triangle would silently join the wrong vertices.
  mesh.AddTriangle(0, 69998, 69999, 0);
  engine::Mesh exported;
  ASSERT_TRUE(mesh.ExportTo(exported));
  EXPECT_EQ(exported.GetIndexFormat(), engine::IndexFormat::UInt32);
  EXPECT_EQ(exported.GetTriangles(0), (std::vector<uint32_t>{0, 69998, 69999}));
}

TEST(EditableMeshTest, ExportRefusesIndicesBeyondTheVertices) {
  EditableMesh mesh(1);
  mesh.AddVertex(Vector3(0.0f), Vector3(0.0f), Vector2(0.0f));
  // With one vertex in the mesh, 0 is the sole valid index, so the 5 must make the export fail.
  mesh.AddTriangle(0, 0, 5, 0);
  engine::Mesh exported;
  EXPECT_FALSE(mesh.ExportTo(exported));
}

TEST(EditableMeshTest, DerivedVertices) {
  EditableMesh mesh(1);
  const int a =
      mesh.AddVertex(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), Vector2(0.0f, 0.0f));
  const int b =
      mesh.AddVertex(Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector2(1.0f, 0.0f));
  const int c =
      mesh.AddVertex(Vector3(2.0f, 0.0f, 2.0f), Vector3(0.0f, 1.0f, 0.0f), Vector2(1.0f, 1.0f));
  const int d =
      mesh.AddVertex(Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 1.0f, 0.0f), Vector2(0.0f, 1.0f));
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{0, 1, 2, 3}));

  // The factor is held to 0..1: 1.5 acts as 1 and gives b, and -1 further down acts as 0 and gives
  // a.
  const int beyond = mesh.AddVertexLerp(a, b, 1.5f);
  EXPECT_EQ(mesh.GetVertex(beyond), mesh.GetVertex(b));
  EXPECT_EQ(mesh.GetNormal(beyond), mesh.GetNormal(b));
  const int before = mesh.AddVertexLerp(a, b, -1.0f);
  EXPECT_EQ(mesh.GetUV(before), mesh.GetUV(a));
  const int quarter = mesh.AddVertexLerp(a, b, 0.25f);
  EXPECT_EQ(mesh.GetVertex(quarter), Vector3(0.5f, 0.0f, 0.0f));
  // Not renormalised.
  EXPECT_EQ(mesh.GetNormal(quarter), Vector3(0.25f, 0.75f, 0.0f));

  const int corners[] = {a, b, c, d};
  // The median is the plain average of the corners. The normals add up to (1, 3, 0), and a quarter
  // of that is (0.25, 0.75, 0), again not unit length.
  const int centre = mesh.AddVertexMedian(corners);
  EXPECT_EQ(mesh.GetVertex(centre), Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(mesh.GetNormal(centre), Vector3(0.25f, 0.75f, 0.0f));
  EXPECT_EQ(mesh.GetUV(centre), Vector2(0.5f, 0.5f));

  // A vertex at an existing position is not merged. Four corners, three lerps, the median and this
  // twin make 9.
  const int twin = mesh.AddVertex(mesh.GetVertex(a), Vector3(0.0f), Vector2(0.0f));
  EXPECT_NE(twin, a);
  EXPECT_EQ(mesh.stats().vertices, 9);
  EXPECT_EQ(mesh.nextVertexIndex(), 9);
}

TEST(EditableMeshTest, CopyOfAMeshContinuesItsIndices) {
  const engine::Mesh box = engine::ProceduralMeshes::Box();
  ASSERT_EQ(box.GetVertexCount(), 24);
  EditableMesh mesh(box);
  EXPECT_EQ(mesh.stats().vertices, 24);
  // Twelve triangles of three indices. The next vertex must get index 24, directly after the
  // copied ones.
  EXPECT_EQ(mesh.stats().triangles, 36);
  EXPECT_EQ(mesh.AddVertex(Vector3(0.0f), Vector3(0.0f), Vector2(0.0f)), 24);

  engine::Mesh bare;
  const std::vector<Vector3> positions{Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f),
                                       Vector3(0.0f, 0.0f, 1.0f)};
  bare.SetVertices(positions);
  EditableMesh fromBare(bare);
  // Missing channels are filled so every list matches the vertex count.
  EXPECT_EQ(fromBare.normals.size(), 3u);
  EXPECT_EQ(fromBare.uvs.size(), 3u);
  EXPECT_EQ(fromBare.colors32.size(), 3u);
  engine::Mesh exported;
  EXPECT_TRUE(fromBare.ExportTo(exported));
}

TEST(EditableMeshTest, CalculateUVUnfoldsBesideTheEdge) {
  EditableMesh mesh(1);
  const int a = mesh.AddVertex(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f), Vector2(0.0f, 0.0f));
  const int b = mesh.AddVertex(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f), Vector2(1.0f, 0.0f));
  // The point lies 0.5 along the edge and 1 away from it. The uv edge runs from (0, 0) to (1, 0),
  // so at scale 1 the same distances give (0.5, 1).
  const Vector2 uv = mesh.CalculateUV(Vector3(0.5f, 0.0f, 1.0f), a, b, 1.0f);
  EXPECT_NEAR(uv.x, 0.5f, 1e-6f);
  EXPECT_NEAR(uv.y, 1.0f, 1e-6f);
  // The point always lands on the same side of the uv edge, and distances scale.
  const Vector2 mirrored = mesh.CalculateUV(Vector3(0.5f, 0.0f, -1.0f), a, b, 2.0f);
  // Scale 2 doubles both distances, 0.5 to 1 and 1 to 2. The point's z is negative, yet v stays
  // positive.
  EXPECT_NEAR(mirrored.x, 1.0f, 1e-6f);
  EXPECT_NEAR(mirrored.y, 2.0f, 1e-6f);
}

TEST(EditableMeshTest, NegativeSubmeshCountGivesNone) {
  // A negative count is treated as zero instead of being used as a size.
  EditableMesh mesh(-3);
  EXPECT_TRUE(mesh.triangles.empty());
}

}  // namespace
}  // namespace game
