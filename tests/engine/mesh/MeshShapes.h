/*
 * Provides the meshes and comparisons shared by the mesh tests. The builders return meshes with
 * known vertex order, winding and counts, and tests elsewhere rely on those numbers. Some checks
 * return an assertion result for the caller to wrap in EXPECT_TRUE, while the full mesh comparison
 * records its failures itself. Triangles face along cross(p1 - p0, p2 - p0); both the cube builder
 * and the outward check depend on that rule.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-5f) {
  // A NaN in either vector makes the distance NaN and the comparison false, so it counts as a
  // mismatch.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

// The six outward axes of a unit cube centred on the origin.
inline const std::array<Vector3, 6>& CubeAxes() {
  // Built once on first use and shared by reference. MakeCube emits its faces in this order, so
  // vertex i belongs to axis i / 4; reordering the list reorders the cube.
  static const std::array<Vector3, 6> axes{Vector3(1, 0, 0),  Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                           Vector3(0, -1, 0), Vector3(0, 0, 1),  Vector3(0, 0, -1)};
  return axes;
}

// A 2-unit cube centred on the origin, four vertices per face (hard edges), uv0 across each face.
// Each face is wound clockwise as seen from outside: looking along -outward at corners p0 p1 p2,
// p0 -> p1 runs along "up" and p0 -> p2 towards "right".
inline Mesh MakeCube() {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> triangles;
  for (const Vector3& outward : CubeAxes()) {
    // The up vector must not be parallel to outward, or the cross product below would be zero; the
    // top and bottom faces therefore use z.
    const Vector3 up = std::abs(outward.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Vector3 right = glm::cross(outward, up);
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    // For outward (1, 0, 0), right is (0, 0, 1) and the corners run (1, -1, -1), (1, 1, -1), (1,
    // 1, 1), (1, -1, 1). The first three give a cross product of (4, 0, 0), which points outward.
    vertices.push_back(outward - right - up);
    vertices.push_back(outward - right + up);
    vertices.push_back(outward + right + up);
    vertices.push_back(outward + right - up);
    uvs.insert(uvs.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Mesh cube("cube");
  // Vertices go first, since UV lengths and triangle indices are checked against the vertex count.
  cube.SetVertices(vertices);
  cube.SetUVs(0, uvs);
  cube.SetTriangles(triangles, 0);
  return cube;
}

// Every triangle of the sub-mesh faces away from the given interior point.
inline ::testing::AssertionResult FacesOutward(const Mesh& mesh, int subMesh,
                                               const Vector3& inside) {
  const std::vector<uint32_t> t = mesh.GetTriangles(subMesh);
  const std::vector<Vector3>& v = mesh.GetVertices();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    // Zero counts as a failure too, so a triangle without area is reported. An empty triangle list
    // passes.
    if (glm::dot(face, centroid - inside) <= 0.0f) {
      return ::testing::AssertionFailure() << "triangle " << i / 3 << " faces inward";
    }
  }
  return ::testing::AssertionSuccess();
}

// Every channel filled with distinct values that are awkward as text (thirds, tiny, huge).
inline Mesh MakeEveryChannelMesh() {
  const int count = 7;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents, uv7;
  std::vector<Color> colors;
  std::vector<Vector2> uv0;
  std::vector<Vector3> uv3;
  std::vector<BoneWeight> weights;
  for (int i = 0; i < count; ++i) {
    const float f = float(i);
    // At i = 0 the y value is -0.0. Near 1e20 neighbouring floats lie 2^43, about 8.8e12, apart,
    // so the z steps of 1e13 stay distinct, yet losing a few low bits would show.
    vertices.emplace_back(f / 3.0f, -f * 1e-7f, 1e20f + f * 1e13f);
    normals.emplace_back(0.1f * f, 1, -0.2f);
    tangents.emplace_back(1, 0, f / 7.0f, i % 2 == 0 ? 1.0f : -1.0f);
    colors.push_back(Color{f / 10.0f, 1.0f - f / 10.0f, 0.5f, 0.25f});
    uv0.emplace_back(f * 0.125f, 1.0f / (f + 1.0f));
    uv3.emplace_back(f, -f, 3.3f);
    uv7.emplace_back(f, 2 * f, 3 * f, 4 * f);
    weights.push_back(BoneWeight{{i, i + 1, 0, 2}, {0.5f, 0.3f, 0.2f, 0}});
  }
  Mesh mesh("everything \"quoted\" ü");
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetTangents(tangents);
  mesh.SetColors(colors);
  mesh.SetUVs(0, uv0);
  mesh.SetUVs(3, uv3);
  mesh.SetUVs(7, uv7);
  mesh.SetBoneWeights(weights);
  Matrix4x4 pose(1.0f);
  pose[3] = Vector4(1.5f, -2, 0.1f, 1);
  mesh.SetBindPoses(std::vector<Matrix4x4>{Matrix4x4(1.0f), pose, Matrix4x4(0.3f)});
  mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 1, 3}, 0);
  // With base vertex 4 these name vertices 4, 5, 5 and 6, and 6 is the last one.
  mesh.SetIndices(std::vector<uint32_t>{0, 1, 1, 2}, MeshTopology::Lines, 1, 4);
  mesh.SetIndices(std::vector<uint32_t>{6}, MeshTopology::Points, 2);
  // An empty sub-mesh still counts and must survive storage, which makes four in all.
  mesh.SetIndices(std::vector<uint32_t>{}, MeshTopology::Triangles, 3);
  return mesh;
}

// Every channel, index and setting equal, floats to the bit.
inline void ExpectSameMesh(const Mesh& actual, const Mesh& expected, bool compareBounds = true) {
  EXPECT_EQ(actual.GetName(), expected.GetName());
  EXPECT_EQ(actual.IsReadable(), expected.IsReadable());
  EXPECT_EQ(actual.GetRequestedIndexFormat(), expected.GetRequestedIndexFormat());
  EXPECT_EQ(actual.GetVertices(), expected.GetVertices());
  EXPECT_EQ(actual.GetNormals(), expected.GetNormals());
  EXPECT_EQ(actual.GetTangents(), expected.GetTangents());
  EXPECT_EQ(actual.GetColors(), expected.GetColors());
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    // Reading at four components pads narrower data with zeros, so a 2D and a 3D channel could
    // look equal; the dimension check tells them apart.
    std::vector<Vector4> a, e;
    actual.GetUVs(c, a);
    expected.GetUVs(c, e);
    EXPECT_EQ(a, e) << "uv" << c;
    EXPECT_EQ(actual.GetUVDimension(c), expected.GetUVDimension(c)) << "uv" << c;
  }
  EXPECT_EQ(actual.GetBoneWeights(), expected.GetBoneWeights());
  EXPECT_EQ(actual.GetBindPoses(), expected.GetBindPoses());
  // Leaves this function on a mismatch, because the loop would ask for sub-meshes that the actual
  // mesh may not have.
  ASSERT_EQ(actual.GetSubMeshCount(), expected.GetSubMeshCount());
  for (int s = 0; s < expected.GetSubMeshCount(); ++s) {
    const SubMeshDescriptor a = actual.GetSubMesh(s), e = expected.GetSubMesh(s);
    EXPECT_EQ(a.indexStart, e.indexStart) << "sub-mesh " << s;
    EXPECT_EQ(a.indexCount, e.indexCount) << "sub-mesh " << s;
    EXPECT_EQ(a.baseVertex, e.baseVertex) << "sub-mesh " << s;
    EXPECT_EQ(a.topology, e.topology) << "sub-mesh " << s;
    EXPECT_EQ(a.bounds, e.bounds) << "sub-mesh " << s;
  }
  EXPECT_EQ(actual.GetIndexBuffer(), expected.GetIndexBuffer());
  if (compareBounds) {
    EXPECT_EQ(actual.GetBounds(), expected.GetBounds());
  }
}

}  // namespace engine::testing
