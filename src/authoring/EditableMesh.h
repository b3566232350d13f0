#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// The growable mesh the generators build before handing it to the engine. Vertices are never
// merged or removed, so an index stays valid for the mesh's whole life.
class EditableMesh {
 public:
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Color32> colors32;
  // One index list per submesh, three indices per triangle.
  std::vector<std::vector<int32_t>> triangles;

  // A negative count is logged and treated as 0.
  explicit EditableMesh(int subMeshCount);
  // Starts from a copy of the mesh (positions, normals, uv0, colours, every submesh's triangles).
  explicit EditableMesh(const engine::Mesh& mesh);

  int nextVertexIndex() const { return nextVertex; }
  MeshStats stats() const;

  // Replaces the mesh's contents; indices are always exported at 32 bits since a terrain run can
  // exceed 65,535 vertices. Returns false (logged) when the mesh refuses the data.
  bool ExportTo(engine::Mesh& mesh) const;

  engine::Vector3 GetVertex(int vertexIndex) const;
  engine::Vector3 GetNormal(int vertexIndex) const;
  engine::Vector2 GetUV(int vertexIndex) const;

  // Opaque white colour; returns the new vertex's index.
  int AddVertex(const engine::Vector3& position, const engine::Vector3& normal,
                const engine::Vector2& uv);
  // Mean position, normal and uv (the normal is not renormalised).
  int AddVertexMedian(std::span<const int> vertexIndices);
  // The factor is clamped to [0, 1]; the normal is not renormalised.
  int AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor);
  // The winding is the caller's.
  void AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2, int submeshIndex);

  // Unfolds a point into the texture plane beside the edge between two vertices that already
  // have uvs, keeping distances in the triangle's plane (scaled by uvScale).
  engine::Vector2 CalculateUV(const engine::Vector3& vertexPosition, int neighbour1Index,
                              int neighbour2Index, float uvScale) const;

 private:
  int nextVertex = 0;
};

}  // namespace game
