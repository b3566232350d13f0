/*
 * Tests a mesh on its own: derived normals, tangents and bounds, index storage, per-vertex
 * channels and cloning. The plain tests build small shapes whose answers can be worked out by
 * hand, while the edit tests share a fixture with sub-meshes of different topology. Two rules run
 * through the edit tests: a refused write returns false, logs an error and leaves the change count
 * alone, and an accepted one raises it. Vertices are set first, because channel lengths and
 * indices are checked against them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "tests/engine/mesh/MeshShapes.h"

namespace engine {
namespace {

using testing::CubeAxes;
using testing::MakeCube;
using testing::Near;

// Lays the vertices in two rows, vertex i at (i / 2, 0, i % 2), and joins each three neighbours.
// Odd triangles swap their last two corners, giving (0, 1, 2) and then (1, 3, 2), so that both
// kinds face up. A strip of n vertices, n at least 2, has n - 2 triangles.
Mesh MakeTriangleStrip(int vertexCount) {
  std::vector<Vector3> vertices;
  for (int i = 0; i < vertexCount; ++i) {
    vertices.emplace_back(float(i / 2), 0.0f, float(i % 2));
  }
  std::vector<uint32_t> triangles;
  for (uint32_t i = 0; i + 2 < uint32_t(vertexCount); ++i) {
    triangles.insert(triangles.end(), {i, i + 1 + i % 2, i + 2 - i % 2});
  }
  Mesh mesh("strip");
  mesh.SetVertices(vertices);
  mesh.SetTriangles(triangles, 0);
  return mesh;
}

// What a template may read: the vertex and its distance named, the bound itself allowed.
TEST(MeshReadBounds, RefuseFarOrNonFiniteVertices) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An empty error means accepted. The limit applies to each axis by itself: (-1e5, 0, 1e5) passes
  // although its length is about 141421. NaN compares false with any number, so a plain
  // greater-than test would miss it, and the check has to refuse it all the same.
  const struct {
    std::vector<Vector3> vertices;
    const char* error;
  } cases[] = {
      {{{0, 0, 0}, {-1e5f, 0, 1e5f}}, ""},
      {{{0, 0, 0}, {4, 0, 0}, {0, 0, 1e38f}}, "vertex 2 lies beyond 100000 m from the origin"},
      {{{-2e5f, 0, 0}}, "vertex 0 lies beyond 100000 m from the origin"},
      {{{0, inf, 0}}, "vertex 0 lies beyond 100000 m from the origin"},
      {{{0, 0, 0}, {nan, 0, 0}}, "vertex 1 lies beyond 100000 m from the origin"},
      {std::vector<Vector3>(Mesh::MAX_READ_VERTICES + 1), "4194305 vertices, more than 4194304"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mesh::CheckReadVertices(c.vertices), c.error) << c.error;
  }
}

TEST(MeshNormals, FloorTriangleSeenFromAboveFacesUp) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.GetNormals().size(), 3u);
  for (const Vector3& n : mesh.GetNormals()) EXPECT_TRUE(Near(n, Vector3(0, 1, 0)));
}

TEST(MeshNormals, CubeFacesPointOutward) {
  Mesh cube = MakeCube();
  cube.RecalculateNormals();
  const std::vector<Vector3>& vertices = cube.GetVertices();
  const std::vector<Vector3>& normals = cube.GetNormals();
  ASSERT_EQ(normals.size(), 24u);
  for (size_t i = 0; i < normals.size(); ++i) {
    // Four vertices per face, faces in the order of CubeAxes.
    EXPECT_TRUE(Near(normals[i], CubeAxes()[i / 4])) << "vertex " << i;
    // A corner is its axis plus or minus two directions at right angles to it, so this product is
    // 1 for a correct normal and -1 for an inverted one.
    EXPECT_GT(glm::dot(normals[i], vertices[i]), 0.0f);
  }
  EXPECT_TRUE(testing::FacesOutward(cube, 0, Vector3(0)));
}

TEST(MeshNormals, SharedCornersAverageWhilePositionTwinsStayHard) {
  // The hard-edged cube's corners share positions but not indices: normals stay face normals
  // (checked above). Welded into one vertex, a corner averages its three faces instead.
  Mesh cube = MakeCube();
  std::vector<Vector3> corners;
  std::vector<uint32_t> welded;
  // Rebuilds the index list over distinct positions: k stops at the matching corner, or at the
  // end, where the new corner is appended and k becomes its index. Exact comparison works because
  // the coordinates are all 1 or -1.
  for (uint32_t index : cube.GetTriangles(0)) {
    const Vector3& p = cube.GetVertices()[index];
    size_t k = 0;
    while (k < corners.size() && corners[k] != p) ++k;
    if (k == corners.size()) corners.push_back(p);
    welded.push_back(static_cast<uint32_t>(k));
  }
  ASSERT_EQ(corners.size(), 8u);
  Mesh shared;
  shared.SetVertices(corners);
  ASSERT_TRUE(shared.SetTriangles(welded, 0));
  shared.RecalculateNormals();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3& n = shared.GetNormals()[i];
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-6f);
    // Checks only the sign and a minimum, since the result need not be the exact diagonal: a face
    // with both its triangles on a corner counts twice there. Weights of 1, 2 and 2 give (1, 2, 2)
    // / 3, still well above 0.1.
    for (int k = 0; k < 3; ++k) EXPECT_GT(n[k] * corners[i][k], 0.1f) << "corner " << i;
  }
}

TEST(MeshNormals, AverageIsWeightedByArea) {
  // Vertex 0 is shared by a floor triangle of area 2 (normal +y) and a wall triangle of area 0.5
  // (normal -z).
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 3, 4}, 0);
  mesh.RecalculateNormals();
  // The raw cross products are (0, 4, 0) and (0, 0, -1), twice the areas, and their sum has the
  // direction (0, 2, -0.5). Equal weights would give (0, 1, -1) instead. Vertices 1 and 3 each
  // belong to one triangle and keep its normal.
  EXPECT_TRUE(Near(mesh.GetNormals()[0], glm::normalize(Vector3(0, 2, -0.5f))));
  EXPECT_TRUE(Near(mesh.GetNormals()[1], Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(mesh.GetNormals()[3], Vector3(0, 0, -1)));
}

TEST(MeshTangents, FollowUvDirectionsOfAQuad) {
  struct Case {
    const char* name;
    std::vector<Vector2> uvs;  // for corners (0,0,0) (0,0,1) (1,0,1) (1,0,0) of a floor quad
    Vector3 uDirection;
    Vector3 vDirection;
  };
  const std::vector<Case> cases{
      {"u right, v forward", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {1, 0, 0}, {0, 0, 1}},
      {"u mirrored", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {-1, 0, 0}, {0, 0, 1}},
      {"u forward, v right", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 0, 1}, {1, 0, 0}},
      {"rotated half a turn", {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, {-1, 0, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh quad;
    quad.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    quad.SetUVs(0, c.uvs);
    quad.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, 0);
    quad.RecalculateNormals();
    ASSERT_TRUE(quad.RecalculateTangents());
    ASSERT_EQ(quad.GetTangents().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      const Vector4& t = quad.GetTangents()[i];
      EXPECT_TRUE(Near(Vector3(t), c.uDirection)) << "vertex " << i;
      // The w component is the sign that turns cross(normal, tangent) into the v direction. In the
      // first case the cross product of (0, 1, 0) and (1, 0, 0) is (0, 0, -1), so w must be -1;
      // mirroring u flips the tangent and makes w 1.
      const Vector3 bitangent = glm::cross(quad.GetNormals()[i], Vector3(t)) * t.w;
      EXPECT_TRUE(Near(bitangent, c.vDirection)) << "vertex " << i;
    }
  }
}

TEST(MeshTangents, NeedNormalsAndUv0) {
  Mesh noUv = MakeCube();
  noUv.SetUVs(0, std::vector<Vector2>{});
  noUv.RecalculateNormals();
  Mesh noNormals = MakeCube();
  // Each mesh lacks one input: the first had its uv0 removed by an empty list, the second has uv0
  // but no normals. The message is a warning here, where refused writes log an error.
  for (Mesh* mesh : {&noUv, &noNormals}) {
    LogCapture log;
    const uint64_t before = mesh->GetChangeCount();
    EXPECT_FALSE(mesh->RecalculateTangents());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Mesh]"));
    EXPECT_TRUE(mesh->GetTangents().empty());
    EXPECT_EQ(mesh->GetChangeCount(), before);
  }
}

TEST(MeshBounds, RecalculatedFromVerticesAndPerSubMesh) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>{{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}, {10, 10, 10}});
  mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
  mesh.SetIndices(std::vector<uint32_t>{3}, MeshTopology::Points, 1);
  // The box runs from (-1, -2, 2) to (10, 10, 10), and extents are half its size: x gives (10 + 1)
  // / 2 = 5.5. No recalculation is requested above, so setting the data must have done it.
  EXPECT_TRUE(Near(mesh.GetBounds().center, Vector3(4.5f, 4, 6)));
  EXPECT_TRUE(Near(mesh.GetBounds().extents, Vector3(5.5f, 6, 4)));
  // The box of a sub-mesh covers the vertices its indices use, so vertex 3 is left out and x runs
  // from -1 to 3.
  const Bounds first = mesh.GetSubMesh(0).bounds;
  EXPECT_TRUE(Near(first.center, Vector3(1, 1, 4)));
  EXPECT_TRUE(Near(first.extents, Vector3(2, 3, 2)));
  EXPECT_TRUE(Near(mesh.GetSubMesh(1).bounds.center, Vector3(10, 10, 10)));
  EXPECT_TRUE(Near(mesh.GetSubMesh(1).bounds.extents, Vector3(0)));

  // A set bounds stays until the next recalculation.
  Bounds custom;
  custom.center = Vector3(0);
  custom.extents = Vector3(100);
  mesh.SetBounds(custom);
  mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_TRUE(Near(mesh.GetBounds().extents, Vector3(100)));
  // Also refreshes the sub-mesh boxes: sub-mesh 0 uses the first three vertices, all at z = 0, so
  // its z extent is 0 while the whole mesh reaches z = 1.
  mesh.RecalculateBounds();
  EXPECT_TRUE(Near(mesh.GetBounds().center, Vector3(0.5f)));
  EXPECT_TRUE(Near(mesh.GetSubMesh(0).bounds.extents, Vector3(0.5f, 0.5f, 0)));
}

TEST(MeshIndices, LargeMeshesKeep32BitIndices) {
  // With this many vertices 16 bits cannot hold the indices. The last triangle is number 69997 and
  // starts at the vertex of the same number, which cut to 16 bits would read 4461.
  Mesh mesh = MakeTriangleStrip(70000);
  ASSERT_EQ(mesh.GetVertexCount(), 70000);
  EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
  const std::vector<uint32_t> triangles = mesh.GetTriangles(0);
  ASSERT_EQ(triangles.size(), 3u * 69998u);
  EXPECT_EQ(*std::max_element(triangles.begin(), triangles.end()), 69999u);
  EXPECT_EQ(triangles[3 * 69997], 69997u);
  mesh.RecalculateNormals();
  EXPECT_TRUE(Near(mesh.GetNormals()[69999], Vector3(0, 1, 0)));
}

TEST(MeshIndices, FormatFollowsHighestIndexAndRequest) {
  struct Case {
    uint32_t highest;
    IndexFormat requested;
    IndexFormat expected;
  };
  // 65535 is the largest 16-bit value, so 65536 forces the wide format despite the request. A
  // request for 32 bits holds even when the highest index is 2.
  for (const Case& c : {Case{65535, IndexFormat::UInt16, IndexFormat::UInt16},
                        Case{65536, IndexFormat::UInt16, IndexFormat::UInt32},
                        Case{2, IndexFormat::UInt32, IndexFormat::UInt32}}) {
    SCOPED_TRACE(c.highest);
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(c.highest + 1, Vector3(0)));
    mesh.SetIndexFormat(c.requested);
    ASSERT_TRUE(mesh.SetIndices(std::vector<uint32_t>{0, c.highest}, MeshTopology::Lines, 0));
    EXPECT_EQ(mesh.GetIndexFormat(), c.expected);
  }
}

// Indices run from 0 to 7 in buffer order, split 3, 4 and 1 over triangles, lines and points, and
// use all 8 vertices. A shift in the buffer therefore shows, and vertex 7 cannot be dropped while
// it is in use.
class MeshEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh.SetVertices(std::vector<Vector3>(8, Vector3(0)));
    // Sub-meshes are added in ascending order, because a number equal to the current count appends
    // and a higher one is refused.
    mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
    mesh.SetIndices(std::vector<uint32_t>{3, 4, 5, 6}, MeshTopology::Lines, 1);
    mesh.SetIndices(std::vector<uint32_t>{7}, MeshTopology::Points, 2);
  }

  Mesh mesh{"edit"};
};

TEST_F(MeshEditTest, RejectedIndicesLeaveTheSubMeshAlone) {
  struct Case {
    const char* name;
    std::vector<uint32_t> indices;
    MeshTopology topology;
    int subMesh;
    int baseVertex;
  };
  // With 8 vertices, index 8 is the first bad one, and the base vertex counts towards it: 6 + 2 =
  // 8. On the low side, -1 + 0 falls below zero. With three sub-meshes, number 3 would append a
  // new one, so 4 is the first refused.
  const std::vector<Case> cases{
      {"index past the vertices", {0, 1, 8}, MeshTopology::Triangles, 0, 0},
      {"not a multiple of 3", {0, 1, 2, 3}, MeshTopology::Triangles, 0, 0},
      {"odd line list", {0, 1, 2}, MeshTopology::Lines, 1, 0},
      {"base vertex pushes past the end", {0, 1, 2}, MeshTopology::Triangles, 0, 6},
      {"base vertex pushes below zero", {0, 1, 2}, MeshTopology::Triangles, 0, -1},
      {"sub-mesh past the end", {0, 1, 2}, MeshTopology::Triangles, 4, 0},
      {"negative sub-mesh", {0, 1, 2}, MeshTopology::Triangles, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const uint64_t before = mesh.GetChangeCount();
    EXPECT_FALSE(mesh.SetIndices(c.indices, c.topology, c.subMesh, c.baseVertex));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Mesh]"));
    EXPECT_EQ(mesh.GetChangeCount(), before);
    EXPECT_EQ(mesh.GetSubMeshCount(), 3);
    EXPECT_EQ(mesh.GetIndices(0), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.GetIndices(1), (std::vector<uint32_t>{3, 4, 5, 6}));
  }
}

TEST_F(MeshEditTest, RejectedChannelsOfTheWrongLength) {
  // Each lambda returns the result of its write, so one loop can check them. The uv8 case has the
  // right length, but channels end at 7; 7 vertices are refused because the points sub-mesh uses
  // index 7.
  const std::vector<std::pair<const char*, std::function<bool()>>> writes{
      {"normals", [&] { return mesh.SetNormals(std::vector<Vector3>(7)); }},
      {"tangents", [&] { return mesh.SetTangents(std::vector<Vector4>(9)); }},
      {"colors", [&] { return mesh.SetColors(std::vector<Color>(1)); }},
      {"colors32", [&] { return mesh.SetColors32(std::vector<Color32>(3)); }},
      {"uv2", [&] { return mesh.SetUVs(2, std::vector<Vector3>(2)); }},
      {"uv8", [&] { return mesh.SetUVs(8, std::vector<Vector2>(8)); }},
      {"bone weights", [&] { return mesh.SetBoneWeights(std::vector<BoneWeight>(10)); }},
      {"vertices below a used index", [&] { return mesh.SetVertices(std::vector<Vector3>(7)); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    LogCapture log;
    const uint64_t before = mesh.GetChangeCount();
    EXPECT_FALSE(write());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Mesh]"));
    EXPECT_EQ(mesh.GetChangeCount(), before);
  }
  EXPECT_EQ(mesh.GetVertexCount(), 8);
  EXPECT_TRUE(mesh.GetNormals().empty());
  EXPECT_TRUE(mesh.GetColors().empty());
  EXPECT_EQ(mesh.GetUVDimension(2), 0);
  EXPECT_TRUE(mesh.GetBoneWeights().empty());
}

TEST_F(MeshEditTest, EveryWriteBumpsTheChangeCount) {
  // The writes share one mesh and run in list order. Those sized for 8 entries have to come before
  // clear, which removes the vertices; combine then fills the emptied mesh from another one.
  const std::vector<std::pair<const char*, std::function<void()>>> writes{
      {"name", [&] { mesh.SetName("other"); }},
      {"readable", [&] { mesh.SetReadable(false); }},
      {"vertices", [&] { mesh.SetVertices(std::vector<Vector3>(8, Vector3(1))); }},
      {"normals", [&] { mesh.SetNormals(std::vector<Vector3>(8)); }},
      {"tangents", [&] { mesh.SetTangents(std::vector<Vector4>(8)); }},
      {"colors", [&] { mesh.SetColors(std::vector<Color>(8)); }},
      {"colors32", [&] { mesh.SetColors32(std::vector<Color32>(8)); }},
      {"uvs", [&] { mesh.SetUVs(5, std::vector<Vector4>(8)); }},
      {"bone weights", [&] { mesh.SetBoneWeights(std::vector<BoneWeight>(8)); }},
      {"bind poses", [&] { mesh.SetBindPoses(std::vector<Matrix4x4>(2)); }},
      {"triangles",
       [&] {
         mesh.SetTriangles(std::vector<uint32_t>{2, 1, 0}, 0);
       }},
      {"sub-mesh count", [&] { mesh.SetSubMeshCount(1); }},
      {"index format", [&] { mesh.SetIndexFormat(IndexFormat::UInt32); }},
      {"bounds", [&] { mesh.SetBounds(Bounds()); }},
      {"recalculate bounds", [&] { mesh.RecalculateBounds(); }},
      {"recalculate normals", [&] { mesh.RecalculateNormals(); }},
      {"clear", [&] { mesh.Clear(); }},
      {"combine",
       [&] {
         Mesh other = MakeCube();
         // The instance holds a plain pointer, so the other mesh must stay alive until the call
         // returns.
         const CombineInstance instance{&other, 0, Matrix4x4(1.0f)};
         mesh.CombineMeshes(std::span<const CombineInstance>(&instance, 1));
       }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const uint64_t before = mesh.GetChangeCount();
    write();
    EXPECT_GT(mesh.GetChangeCount(), before);
  }
}

TEST_F(MeshEditTest, SubMeshesShareOneIndexBuffer) {
  // Two more line indices move what follows: the points sub-mesh now starts at 3 + 6 = 9, not 7,
  // and must still read back as vertex 7.
  ASSERT_TRUE(mesh.SetIndices(std::vector<uint32_t>{1, 2, 3, 4, 5, 6}, MeshTopology::Lines, 1));
  EXPECT_EQ(mesh.GetIndexBuffer(), (std::vector<uint32_t>{0, 1, 2, 1, 2, 3, 4, 5, 6, 7}));
  const SubMeshDescriptor last = mesh.GetSubMesh(2);
  EXPECT_EQ(last.indexStart, 9u);
  EXPECT_EQ(last.indexCount, 1u);
  EXPECT_EQ(last.topology, MeshTopology::Points);
  EXPECT_EQ(mesh.GetIndices(2), (std::vector<uint32_t>{7}));

  // Stored relative to the base vertex; read back with it applied unless asked otherwise.
  ASSERT_TRUE(mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0, 5));
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<uint32_t>{5, 6, 7}));
  EXPECT_EQ(mesh.GetIndices(0, false), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(mesh.GetSubMesh(0).baseVertex, 5);

  // Dropping the last sub-mesh removes its index too, which leaves 3 + 6 = 9. Growing to four then
  // adds sub-meshes, the last of them an empty triangle list.
  ASSERT_TRUE(mesh.SetSubMeshCount(2));
  EXPECT_EQ(mesh.GetIndexBuffer().size(), 9u);
  ASSERT_TRUE(mesh.SetSubMeshCount(4));
  EXPECT_EQ(mesh.GetSubMeshCount(), 4);
  EXPECT_TRUE(mesh.GetIndices(3).empty());
  EXPECT_EQ(mesh.GetTopology(3), MeshTopology::Triangles);

  LogCapture log;
  // Sub-mesh 1 holds lines, so asking it for triangles gives an empty list and an error, not line
  // indices read in threes.
  EXPECT_TRUE(mesh.GetTriangles(1).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "holds lines"));
}

TEST_F(MeshEditTest, NewVertexCountResizesPresentChannels) {
  mesh.SetNormals(std::vector<Vector3>(8, Vector3(0, 1, 0)));
  mesh.SetUVs(3, std::vector<Vector3>(8, Vector3(1, 2, 3)));
  // Growing from 8 to 10 vertices extends the channels that exist: old entries stay and the new
  // normals are zero. Absent channels such as tangents stay absent.
  ASSERT_TRUE(mesh.SetVertices(std::vector<Vector3>(10, Vector3(1))));
  ASSERT_EQ(mesh.GetNormals().size(), 10u);
  EXPECT_EQ(mesh.GetNormals()[7], Vector3(0, 1, 0));
  EXPECT_EQ(mesh.GetNormals()[9], Vector3(0));
  std::vector<Vector3> uv;
  mesh.GetUVs(3, uv);
  EXPECT_EQ(uv.size(), 10u);
  EXPECT_TRUE(mesh.GetTangents().empty());
}

TEST_F(MeshEditTest, ClearKeepsTheLayoutOnlyWhenAsked) {
  mesh.SetNormals(std::vector<Vector3>(8, Vector3(0, 1, 0)));
  mesh.SetUVs(1, std::vector<Vector3>(8));
  mesh.SetBindPoses(std::vector<Matrix4x4>(2, Matrix4x4(1.0f)));
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    Mesh copy = mesh.Clone();
    copy.Clear(keep);
    EXPECT_EQ(copy.GetVertexCount(), 0);
    EXPECT_EQ(copy.GetSubMeshCount(), 0);
    EXPECT_TRUE(copy.GetNormals().empty());
    EXPECT_EQ(copy.GetName(), "edit");
    EXPECT_EQ(copy.GetBindPoses().size(), 2u);
    copy.SetVertices(std::vector<Vector3>(3));
    // The kept layout shows only once vertices return: the normals come back with 3 entries and
    // uv1 with dimension 3. Without it both channels are gone. Name and bind poses survive either
    // way.
    EXPECT_EQ(copy.GetNormals().size(), keep ? 3u : 0u);
    EXPECT_EQ(copy.GetUVDimension(1), keep ? 3 : 0);
  }
}

TEST(MeshChannels, UvsReadAtAnyDimension) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>(2));
  ASSERT_TRUE(mesh.SetUVs(7, std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(mesh.GetUVDimension(7), 3);
  std::vector<Vector2> narrow;
  std::vector<Vector4> wide;
  mesh.GetUVs(7, narrow);
  mesh.GetUVs(7, wide);
  EXPECT_EQ(narrow, (std::vector<Vector2>{{1, 2}, {4, 5}}));
  EXPECT_EQ(wide, (std::vector<Vector4>{{1, 2, 3, 0}, {4, 5, 6, 0}}));
  // The output vector still holds two entries from the read before, so this shows that an absent
  // channel empties it.
  mesh.GetUVs(6, wide);
  EXPECT_TRUE(wide.empty());
  // An empty list removes the channel and is accepted, although the mesh has 2 vertices.
  ASSERT_TRUE(mesh.SetUVs(7, std::vector<Vector2>{}));
  EXPECT_EQ(mesh.GetUVDimension(7), 0);
}

TEST(MeshChannels, Colors32ConvertBothWays) {
  Mesh mesh;
  mesh.SetVertices(std::vector<Vector3>(3));
  const std::vector<Color32> bytes{{0, 128, 255, 7}, {1, 2, 3, 4}, {254, 200, 100, 0}};
  ASSERT_TRUE(mesh.SetColors32(bytes));
  EXPECT_FLOAT_EQ(mesh.GetColors()[0].g, 128.0f / 255.0f);
  EXPECT_EQ(mesh.GetColors32(), bytes);
  // Values outside 0 to 1 are clamped on the way to bytes, and the rest are rounded: 0.5 * 255 =
  // 127.5 becomes 128.
  mesh.SetColors(std::vector<Color>{{2, -1, 0.5f, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}});
  EXPECT_EQ(mesh.GetColors32()[0], (Color32{255, 0, 128, 255}));
}

TEST(MeshClone, IsIndependentOfTheOriginal) {
  Mesh original = MakeCube();
  original.RecalculateNormals();
  original.SetBindPoses(std::vector<Matrix4x4>{Matrix4x4(2.0f)});
  Mesh copy = original.Clone();
  EXPECT_EQ(copy.GetName(), original.GetName());
  EXPECT_EQ(copy.GetVertices(), original.GetVertices());
  EXPECT_EQ(copy.GetNormals(), original.GetNormals());
  EXPECT_EQ(copy.GetIndexBuffer(), original.GetIndexBuffer());
  EXPECT_EQ(copy.GetBindPoses(), original.GetBindPoses());

  // 24 entries match the current count, so the existing indices stay valid. The edits here touch
  // data that a shallow copy would share with the original.
  copy.SetVertices(std::vector<Vector3>(24, Vector3(9)));
  copy.SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
  copy.SetNormals({});
  copy.SetName("copy");
  EXPECT_EQ(original.GetName(), "cube");
  // The expected value comes from a newly built cube, so it cannot have changed along with the
  // original.
  EXPECT_EQ(original.GetVertices()[0], MakeCube().GetVertices()[0]);
  EXPECT_EQ(original.GetTriangles(0).size(), 36u);
  EXPECT_EQ(original.GetNormals().size(), 24u);
}

}  // namespace
}  // namespace engine
