/*
 * Checks how Mesh::CombineMeshes joins several sub-meshes into one target. The fixture builds two
 * small sources, a lit cube and a coloured ramp, with a matrix for each; tests vary that setup,
 * combine, and compare the target with the sources or with a clone whose normals are recomputed.
 * Vertices follow instance order, so with the default pair the cube owns 0 to 23 and the ramp 24
 * to 27, and the literal indices in the assertions rest on that.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/mesh/Mesh.h"
#include "tests/engine/mesh/MeshShapes.h"

namespace engine {
namespace {

using testing::MakeCube;
using testing::Near;

// Each glm call multiplies on the right, so a point is scaled first, then turned about y, then
// moved. With the ramp's matrix, (1, 1, 1) becomes (3, 1, 1) and then (3, 6, 1).
Matrix4x4 Trs(const Vector3& position, float yawDegrees, const Vector3& scale) {
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDegrees), Vector3(0, 1, 0));
  return glm::scale(m, scale);
}

Vector3 Transformed(const Matrix4x4& m, const Vector3& p) { return Vector3(m * Vector4(p, 1)); }

// A cube with normals and tangents, plus a second sub-mesh of lines along one edge.
Mesh MakeLitCube() {
  Mesh cube = MakeCube();
  cube.RecalculateNormals();
  // Needs the normals from the line before and the cube's uv0; without either the call changes
  // nothing and returns false.
  cube.RecalculateTangents();
  cube.SetIndices(std::vector<uint32_t>{0, 1}, MeshTopology::Lines, 1);
  return cube;
}

// A wedge whose slanted face has a normal that non-uniform scale visibly turns.
Mesh MakeRamp() {
  Mesh ramp("ramp");
  ramp.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {1, 1, 1}});
  // Colours and uv1 exist only here, uv0 and tangents only on the cube, so combining the two has
  // to fill gaps in both directions.
  ramp.SetColors(std::vector<Color>(4, Color{1, 0, 0, 1}));
  ramp.SetUVs(1, std::vector<Vector3>(4, Vector3(1, 2, 3)));
  ramp.SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 1, 3}, 0);
  // The first triangle gives cross((0, 0, 1), (1, 1, 0)) = (-1, 1, 0). Scaling x by 3 divides that
  // component of the normal by 3, which leaves the direction (-1, 3, 0).
  ramp.RecalculateNormals();
  return ramp;
}

class MeshCombineTest : public ::testing::Test {
 protected:
  Mesh cube = MakeLitCube();
  Mesh ramp = MakeRamp();
  Matrix4x4 cubeMatrix = Trs(Vector3(10, 0, 0), 30, Vector3(1, 2, 1));
  Matrix4x4 rampMatrix = Trs(Vector3(0, 5, 0), 0, Vector3(3, 1, 1));
  std::vector<CombineInstance> instances{{&cube, 0, cubeMatrix}, {&ramp, 0, rampMatrix}};
};

TEST_F(MeshCombineTest, TransformsPositionsAndNormals) {
  Mesh combined("level");
  ASSERT_TRUE(combined.CombineMeshes(instances));
  EXPECT_EQ(combined.GetName(), "level");
  ASSERT_EQ(combined.GetVertexCount(), 28);
  for (int i = 0; i < 24; ++i) {
    EXPECT_TRUE(Near(combined.GetVertices()[i], Transformed(cubeMatrix, cube.GetVertices()[i])));
  }
  EXPECT_TRUE(Near(combined.GetVertices()[27], Vector3(3, 6, 1)));

  // Carried normals must match the faces of the transformed geometry itself.
  Mesh recomputed = combined.Clone();
  recomputed.RecalculateNormals();
  for (int i = 0; i < combined.GetVertexCount(); ++i) {
    EXPECT_TRUE(Near(combined.GetNormals()[i], recomputed.GetNormals()[i], 1e-4f)) << i;
  }
  // Stretching the ramp along x flattens its 45-degree slope, turning the normal towards +y.
  EXPECT_TRUE(Near(combined.GetNormals()[24], glm::normalize(Vector3(-1, 3, 0)), 1e-4f));
  EXPECT_TRUE(Near(combined.GetBounds().center, recomputed.GetBounds().center));
}

TEST_F(MeshCombineTest, SubMeshCountsWithMergeOnAndOff) {
  // This instance repeats the cube's vertices after the first 24 + 4, so line indices 0 and 1
  // become 28 and 29 and the total grows to 52. Its topology differs from the triangles before it,
  // which rules out merging.
  instances.push_back({&cube, 1, Matrix4x4(1.0f)});
  Mesh separate;
  ASSERT_TRUE(separate.CombineMeshes(instances, false));
  ASSERT_EQ(separate.GetSubMeshCount(), 3);
  EXPECT_EQ(separate.GetTriangles(0), cube.GetTriangles(0));
  std::vector<uint32_t> rampShifted = ramp.GetTriangles(0);
  for (uint32_t& index : rampShifted) index += 24;
  EXPECT_EQ(separate.GetTriangles(1), rampShifted);
  EXPECT_EQ(separate.GetTopology(2), MeshTopology::Lines);
  EXPECT_EQ(separate.GetIndices(2), (std::vector<uint32_t>{28, 29}));
  EXPECT_EQ(separate.GetVertexCount(), 52);

  LogCapture log;
  Mesh merged;
  EXPECT_FALSE(merged.CombineMeshes(instances, true));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot merge"));

  instances.pop_back();
  ASSERT_TRUE(merged.CombineMeshes(instances, true));
  ASSERT_EQ(merged.GetSubMeshCount(), 1);
  std::vector<uint32_t> expected = cube.GetTriangles(0);
  expected.insert(expected.end(), rampShifted.begin(), rampShifted.end());
  EXPECT_EQ(merged.GetTriangles(0), expected);
}

TEST_F(MeshCombineTest, MirroringKeepsFacesOutward) {
  // Each vector has a negative determinant (-1, -2 and -1), so the transform reverses the winding;
  // the combine must swap the triangle order back or the faces would point inward.
  for (const Vector3& mirror : {Vector3(-1, 1, 1), Vector3(1, -2, 1), Vector3(-1, -1, -1)}) {
    SCOPED_TRACE(mirror.x + 10 * mirror.y + 100 * mirror.z);
    const Matrix4x4 matrix = Trs(Vector3(0, 0, 4), 0, mirror);
    const CombineInstance instance{&cube, 0, matrix};
    Mesh mirrored;
    ASSERT_TRUE(mirrored.CombineMeshes(std::span<const CombineInstance>(&instance, 1)));
    EXPECT_TRUE(testing::FacesOutward(mirrored, 0, Vector3(0, 0, 4)));
    Mesh recomputed = mirrored.Clone();
    recomputed.RecalculateNormals();
    recomputed.RecalculateTangents();
    for (int i = 0; i < mirrored.GetVertexCount(); ++i) {
      EXPECT_TRUE(Near(mirrored.GetNormals()[i], recomputed.GetNormals()[i], 1e-4f)) << i;
      EXPECT_TRUE(
          Near(Vector3(mirrored.GetTangents()[i]), Vector3(recomputed.GetTangents()[i]), 1e-4f));
      EXPECT_EQ(mirrored.GetTangents()[i].w, recomputed.GetTangents()[i].w) << i;
    }
  }
}

TEST_F(MeshCombineTest, FillsChannelsMissingFromSomeInputs) {
  Mesh combined;
  // The last argument turns the matrices off, so positions arrive unchanged. Missing colours
  // become white, while missing tangents and UVs become zero.
  ASSERT_TRUE(combined.CombineMeshes(instances, true, false));
  EXPECT_EQ(combined.GetVertices()[0], cube.GetVertices()[0]);
  ASSERT_EQ(combined.GetColors().size(), 28u);
  EXPECT_EQ(combined.GetColors()[0], (Color{1, 1, 1, 1}));
  EXPECT_EQ(combined.GetColors()[24], (Color{1, 0, 0, 1}));
  EXPECT_EQ(combined.GetTangents()[27], Vector4(0));
  EXPECT_EQ(combined.GetUVDimension(0), 2);
  EXPECT_EQ(combined.GetUVDimension(1), 3);
  std::vector<Vector3> uv1;
  combined.GetUVs(1, uv1);
  EXPECT_EQ(uv1[0], Vector3(0));
  EXPECT_EQ(uv1[25], Vector3(1, 2, 3));
  std::vector<Vector2> uv0;
  combined.GetUVs(0, uv0);
  EXPECT_EQ(uv0[2], Vector2(1, 1));
  EXPECT_EQ(uv0[26], Vector2(0));
}

TEST_F(MeshCombineTest, SkinningStaysInPlace) {
  const Matrix4x4 bone = glm::translate(Matrix4x4(1.0f), Vector3(0, 1, 0));
  for (Mesh* mesh : {&cube, &ramp}) {
    std::vector<BoneWeight> weights(mesh->GetVertexCount());
    for (BoneWeight& w : weights) w = BoneWeight{{1, 0, 0, 0}, {0.25f, 0.75f, 0, 0}};
    mesh->SetBoneWeights(weights);
    mesh->SetBindPoses(std::vector<Matrix4x4>{Matrix4x4(1.0f), glm::inverse(bone)});
  }
  Mesh combined;
  ASSERT_TRUE(combined.CombineMeshes(instances));
  ASSERT_EQ(combined.GetBindPoses().size(), 4u);
  EXPECT_EQ(combined.GetBoneWeights()[0].boneIndices, (std::array<int32_t, 4>{1, 0, 0, 0}));
  // The ramp's bones follow the cube's two bind poses, so each of its indices moves up by 2,
  // zero-weight slots included: {1, 0, 0, 0} becomes {3, 2, 2, 2}.
  EXPECT_EQ(combined.GetBoneWeights()[24].boneIndices, (std::array<int32_t, 4>{3, 2, 2, 2}));
  // A combined vertex through its new bind pose lands where the source vertex did through its own.
  const Vector3 source = ramp.GetVertices()[3];
  const Vector3 viaSource = Transformed(glm::inverse(bone), source);
  // Pose 3 is the ramp's second bone. It has to undo the instance matrix before applying the old
  // pose: (3, 6, 1) goes back to (1, 1, 1), then to (1, 0, 1).
  const Vector3 viaCombined = Transformed(combined.GetBindPoses()[3], combined.GetVertices()[27]);
  EXPECT_TRUE(Near(viaCombined, viaSource));
}

TEST_F(MeshCombineTest, RefusesBadInstancesAndCanCombineItself) {
  Mesh target = MakeRamp();
  const uint64_t before = target.GetChangeCount();
  // The first list starts with a valid instance, so a failure later in a list must leave the
  // target untouched too. The cube has sub-meshes 0 and 1, which makes 2 the first index past the
  // end.
  const std::vector<std::vector<CombineInstance>> bad{
      {{&cube, 0, Matrix4x4(1.0f)}, {nullptr, 0, Matrix4x4(1.0f)}},
      {{&cube, 2, Matrix4x4(1.0f)}},
      {{&cube, -1, Matrix4x4(1.0f)}},
  };
  for (const std::vector<CombineInstance>& list : bad) {
    LogCapture log;
    EXPECT_FALSE(target.CombineMeshes(list));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Mesh]"));
    EXPECT_EQ(target.GetVertexCount(), 4);
    EXPECT_EQ(target.GetChangeCount(), before);
  }

  // Source and target are the same mesh here, so its old data must be read before it is replaced.
  // Vertex 7 is old vertex 3, (1, 1, 1), moved by 1 along z.
  const std::vector<CombineInstance> twice{
      {&target, 0, Matrix4x4(1.0f)}, {&target, 0, glm::translate(Matrix4x4(1.0f), {0, 0, 1})}};
  ASSERT_TRUE(target.CombineMeshes(twice));
  EXPECT_GT(target.GetChangeCount(), before);
  EXPECT_EQ(target.GetVertexCount(), 8);
  EXPECT_TRUE(Near(target.GetVertices()[7], Vector3(1, 1, 2)));
  EXPECT_EQ(target.GetTriangles(0).size(), 12u);
}

}  // namespace
}  // namespace engine
