/*
 * Collects mesh geometry in growable lists, starting empty or from an existing engine mesh, and
 * writes it out through ExportTo. Positions, normals, uvs and colours run in parallel: one vertex
 * index picks an entry in each, so the four lists must keep the same length. The median and lerp
 * calls append through AddVertex, which returns the index AddTriangle takes, so vertices are added
 * before the triangles that use them.
 */
#include "src/authoring/EditableMesh.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/Mesh.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

namespace {

const engine::Color32 WHITE{255, 255, 255, 255};

}  // namespace

EditableMesh::EditableMesh(int subMeshCount) {
  if (subMeshCount < 0) {
    engine::Log::Error("EditableMesh: negative submesh count " + std::to_string(subMeshCount) +
                       ", using none");
    // The triangle table stays empty here, so a later AddTriangle throws for whatever submesh it
    // names.
    return;
  }
  triangles.resize(static_cast<size_t>(subMeshCount));
}

EditableMesh::EditableMesh(const engine::Mesh& mesh) {
  vertices = mesh.GetVertices();
  normals = mesh.GetNormals();
  mesh.GetUVs(0, uvs);
  colors32 = mesh.GetColors32();
  // Channels the mesh lacks are filled so every vertex index stays valid in all four lists.
  normals.resize(vertices.size(), engine::Vec3::ZERO);
  uvs.resize(vertices.size(), engine::Vector2(0.0f, 0.0f));
  colors32.resize(vertices.size(), WHITE);
  triangles.resize(static_cast<size_t>(mesh.GetSubMeshCount()));
  for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh) {
    for (uint32_t index : mesh.GetTriangles(subMesh)) {
      triangles[static_cast<size_t>(subMesh)].push_back(static_cast<int32_t>(index));
    }
  }
  // AddVertex hands out nextVertex as the new index, so it has to start at the number of vertices
  // loaded.
  nextVertex = static_cast<int>(vertices.size());
}

MeshStats EditableMesh::stats() const {
  MeshStats result;
  result.vertices = static_cast<int32_t>(vertices.size());
  for (const auto& list : triangles) result.triangles += static_cast<int32_t>(list.size());
  return result;
}

bool EditableMesh::ExportTo(engine::Mesh& mesh) const {
  mesh.Clear(false);
  mesh.SetIndexFormat(engine::IndexFormat::UInt32);
  // The chain stops at the first refused channel, and the loop below is then skipped as well.
  bool accepted = mesh.SetVertices(vertices) && mesh.SetNormals(normals) &&
                  mesh.SetUVs(0, std::span<const engine::Vector2>(uvs)) &&
                  mesh.SetColors32(colors32) &&
                  mesh.SetSubMeshCount(static_cast<int>(triangles.size()));
  std::vector<uint32_t> indices;
  for (size_t subMesh = 0; accepted && subMesh < triangles.size(); ++subMesh) {
    // Indices are held signed but exported unsigned, so a negative one would turn into a huge
    // index: -1 becomes 4294967295.
    indices.assign(triangles[subMesh].begin(), triangles[subMesh].end());
    accepted = mesh.SetTriangles(indices, static_cast<int>(subMesh));
  }
  if (!accepted) engine::Log::Error("EditableMesh: export into '" + mesh.GetName() + "' refused");
  return accepted;
}

// A negative index becomes a huge size_t in the cast, so at() throws for it just as for one past
// the end.
engine::Vector3 EditableMesh::GetVertex(int vertexIndex) const {
  return vertices.at(static_cast<size_t>(vertexIndex));
}

engine::Vector3 EditableMesh::GetNormal(int vertexIndex) const {
  return normals.at(static_cast<size_t>(vertexIndex));
}

engine::Vector2 EditableMesh::GetUV(int vertexIndex) const {
  return uvs.at(static_cast<size_t>(vertexIndex));
}

int EditableMesh::AddVertex(const engine::Vector3& position, const engine::Vector3& normal,
                            const engine::Vector2& uv) {
  vertices.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  // New vertices are white even when they are derived from coloured vertices of a loaded mesh.
  colors32.push_back(WHITE);
  return nextVertex++;
}

int EditableMesh::AddVertexMedian(std::span<const int> vertexIndices) {
  engine::Vector3 position(0.0f);
  engine::Vector3 normal(0.0f);
  engine::Vector2 uv(0.0f);
  for (int index : vertexIndices) {
    position += GetVertex(index);
    normal += GetNormal(index);
    uv += GetUV(index);
  }
  // An empty span divides by 1 instead of 0 and adds a vertex at the origin with zero normal and
  // uv. Otherwise it is a plain mean: x values 0, 3 and 6 give 9 / 3 = 3.
  const float count = static_cast<float>(std::max<size_t>(vertexIndices.size(), 1));
  return AddVertex(position / count, normal / count, uv / count);
}

int EditableMesh::AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor) {
  // Clamping keeps the new vertex between the two given ones: x values 2 and 10 give 4 at factor
  // 0.25, and 10 at factor 1.5.
  const float f = std::clamp(lerpFactor, 0.0f, 1.0f);
  const auto lerp = [f](const auto& a, const auto& b) { return a + (b - a) * f; };
  return AddVertex(lerp(GetVertex(vertexIndex0), GetVertex(vertexIndex1)),
                   lerp(GetNormal(vertexIndex0), GetNormal(vertexIndex1)),
                   lerp(GetUV(vertexIndex0), GetUV(vertexIndex1)));
}

void EditableMesh::AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2,
                               int submeshIndex) {
  // The number of submeshes is fixed at construction, so an index outside it throws before
  // anything is appended.
  auto& list = triangles.at(static_cast<size_t>(submeshIndex));
  list.push_back(vertexIndex0);
  list.push_back(vertexIndex1);
  list.push_back(vertexIndex2);
}

// Continues a texture over a new point by unfolding its triangle into uv space around the edge
// between the two neighbours. With a at the origin, b at (0, 0, 2), uvs (0, 0) and (0, 1) and
// scale 0.5, the point (-1, 0, 1) gets uv (-0.5, 0.5). Its mirror image (1, 0, 1) gets the same
// uv.
engine::Vector2 EditableMesh::CalculateUV(const engine::Vector3& vertexPosition,
                                          int neighbour1Index, int neighbour2Index,
                                          float uvScale) const {
  using engine::Vec3;
  const engine::Vector3 a = GetVertex(neighbour1Index);
  const engine::Vector3 b = GetVertex(neighbour2Index);
  const engine::Vector3 edge = b - a;
  // The frame's up comes from the point itself, so the point always lands on the -x side.
  const OrientedPoint triangleFrame(
      a, engine::Quat::LookRotation(Vec3::Normalize(edge),
                                    Vec3::Normalize(Vec3::Cross(vertexPosition - a, edge))));
  // Local z runs along the edge and -x away from it; y is about 0 because the frame's up is
  // perpendicular to the triangle.
  const engine::Vector3 local = triangleFrame.InverseTransformPoint(vertexPosition);

  const engine::Vector2 uv1 = GetUV(neighbour1Index);
  const engine::Vector2 uv2 = GetUV(neighbour2Index);
  // The uv plane is laid out as xz, with v as z, so the same kind of frame serves both sides. Only
  // the direction between the two uvs is used, not their distance, so uvScale alone sets the
  // texture density.
  const OrientedPoint uvFrame(engine::Vector3(uv1.x, 0.0f, uv1.y),
                              engine::Quat::LookRotation(Vec3::Normalize(
                                  engine::Vector3(uv2.x - uv1.x, 0.0f, uv2.y - uv1.y))));
  const engine::Vector3 unfolded = uvFrame.TransformPoint(local * uvScale);
  return {unfolded.x, unfolded.z};
}

}  // namespace game
