#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/MeshTypes.h"

namespace engine {

// Vertex and index data of one mesh, built and edited on the CPU; the renderer uploads it whenever
// GetChangeCount() moved. Per-vertex channels (normals, tangents, colours, uvs, bone weights) are
// either absent (empty) or exactly GetVertexCount() long; a write of any other length is refused.
// Passing an empty array removes a channel. Every refused write logs an error and changes nothing.
//
// Winding: front faces are clockwise seen from outside, so triangle (a, b, c) faces
// normalize(cross(b - a, c - a)). Tangent w is the handedness:
// bitangent = cross(normal, t.xyz) * w.
class Mesh {
 public:
  static constexpr int MAX_UV_CHANNELS = 8;
  static constexpr uint32_t MAX_UINT16_INDEX = 65535;

  Mesh() = default;
  explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  ~Mesh() = default;

  // Meshes can be large, so copies are explicit.
  Mesh Clone() const { return Mesh(*this); }

  const std::string& GetName() const { return name; }
  void SetName(std::string value);

  // Renderer hint: when false the CPU copy may be dropped after upload.
  bool IsReadable() const { return readable; }
  void SetReadable(bool value);

  // Bumped by every accepted write.
  uint64_t GetChangeCount() const { return changeCount; }

  int GetVertexCount() const { return static_cast<int>(vertices.size()); }
  const std::vector<Vector3>& GetVertices() const { return vertices; }
  // A new vertex count resizes the channels already present (new entries zero) and is refused
  // while a sub-mesh references a vertex beyond it.
  bool SetVertices(std::span<const Vector3> values);

  const std::vector<Vector3>& GetNormals() const { return normals; }
  bool SetNormals(std::span<const Vector3> values);
  const std::vector<Vector4>& GetTangents() const { return tangents; }
  bool SetTangents(std::span<const Vector4> values);

  // Colours are kept as floats; the 8-bit forms convert on the way in and out.
  const std::vector<Color>& GetColors() const { return colors; }
  bool SetColors(std::span<const Color> values);
  std::vector<Color32> GetColors32() const;
  bool SetColors32(std::span<const Color32> values);

  // uv channels 0..7, each of dimension 2, 3 or 4 (0 while absent). Reading a channel with more
  // components than it has fills the rest with 0; reading with fewer drops them.
  int GetUVDimension(int channel) const;
  bool SetUVs(int channel, std::span<const Vector2> values);
  bool SetUVs(int channel, std::span<const Vector3> values);
  bool SetUVs(int channel, std::span<const Vector4> values);
  void GetUVs(int channel, std::vector<Vector2>& out) const;
  void GetUVs(int channel, std::vector<Vector3>& out) const;
  void GetUVs(int channel, std::vector<Vector4>& out) const;

  const std::vector<BoneWeight>& GetBoneWeights() const { return boneWeights; }
  bool SetBoneWeights(std::span<const BoneWeight> values);
  // One matrix per bone (mesh space to bone space at bind time); not per vertex.
  const std::vector<Matrix4x4>& GetBindPoses() const { return bindPoses; }
  void SetBindPoses(std::span<const Matrix4x4> values);

  // Sub-meshes share one index buffer; descriptors say which range each one uses. Setting the
  // sub-mesh at index GetSubMeshCount() appends one. Indices are stored relative to baseVertex
  // and every index + baseVertex must name a vertex. Triangles take a multiple of 3 indices,
  // lines a multiple of 2. Setting indices recomputes the sub-mesh bounds and the mesh bounds.
  int GetSubMeshCount() const { return static_cast<int>(subMeshes.size()); }
  // Growing adds empty triangle sub-meshes; shrinking drops the last ones.
  bool SetSubMeshCount(int count);
  SubMeshDescriptor GetSubMesh(int subMesh) const;
  bool SetTriangles(std::span<const uint32_t> indices, int subMesh, int baseVertex = 0);
  bool SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh,
                  int baseVertex = 0);
  // Triangle sub-meshes only, base vertex applied.
  std::vector<uint32_t> GetTriangles(int subMesh) const;
  std::vector<uint32_t> GetIndices(int subMesh, bool applyBaseVertex = true) const;
  MeshTopology GetTopology(int subMesh) const;
  // The shared buffer as the renderer uploads it (base vertices not applied).
  const std::vector<uint32_t>& GetIndexBuffer() const { return indexBuffer; }

  // UInt16 while every stored index fits and UInt32 was not asked for; indices are accepted at
  // 32 bits either way.
  IndexFormat GetIndexFormat() const;
  void SetIndexFormat(IndexFormat format);
  IndexFormat GetRequestedIndexFormat() const { return requestedIndexFormat; }

  const Bounds& GetBounds() const { return bounds; }
  void SetBounds(const Bounds& value);
  // Mesh bounds from every vertex, sub-mesh bounds from the vertices each references.
  void RecalculateBounds();
  // Area-weighted face normals averaged over the triangles sharing a vertex by index; vertices
  // that only share a position keep their own normals (hard edges stay hard). Vertices no
  // triangle uses get a zero normal.
  void RecalculateNormals();
  // From uv0 and the normals; logs a warning and changes nothing when either is missing.
  bool RecalculateTangents();

  // Drops vertices, channels and sub-meshes. With keepVertexLayout the channels stay declared
  // (with their uv dimensions), so the next SetVertices sizes them again. Name, readable flag,
  // index format request and bind poses are kept.
  void Clear(bool keepVertexLayout = true);

  // Replaces this mesh with the given sub-meshes. Each instance brings all vertices of its mesh
  // (through its transform when useMatrices) and the indices of its sub-mesh. A channel present
  // in any input is present in the result, zero-filled elsewhere (colours white). Mirroring
  // transforms flip tangent handedness and reverse triangle winding so faces stay front-facing.
  // mergeSubMeshes gives one sub-mesh (all instances must share a topology), otherwise one per
  // instance in order. Bind poses are concatenated and bone indices offset to match.
  bool CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true,
                     bool useMatrices = true);

  // What a mesh a template reads (a side file or inline) may be: far beyond any mesh of ours, and
  // small enough that the physics prepares a collider of it in a moment (past it, minutes). The
  // mesh formats themselves hold any floats.
  static constexpr size_t MAX_READ_VERTICES = size_t{1} << 22;
  static constexpr float MAX_READ_EXTENT = 100000.0f;
  // Empty when the vertices are within those bounds (every coordinate finite and at most
  // MAX_READ_EXTENT from the origin), otherwise why not.
  static std::string CheckReadVertices(std::span<const Vector3> vertices);

  // Empty when the indices suit the topology and vertex count, otherwise why not.
  static std::string CheckIndices(std::span<const uint32_t> indices, MeshTopology topology,
                                  int baseVertex, int vertexCount);

 private:
  struct Layout {
    bool normals = false;
    bool tangents = false;
    bool colors = false;
    bool boneWeights = false;
    std::array<int, MAX_UV_CHANNELS> uvDimensions{};
  };

  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  template <class T>
  bool SetChannel(std::vector<T>& channel, bool& present, std::span<const T> values,
                  std::string_view what);
  template <class T>
  bool SetUVChannel(int channel, std::span<const T> values, int dimension);
  bool CheckUVChannel(int channel, std::string_view what) const;
  bool CheckSubMesh(int subMesh, std::string_view what) const;
  std::optional<int64_t> HighestReferencedVertex() const;
  Bounds VertexBounds() const;
  Bounds SubMeshBounds(const SubMeshDescriptor& descriptor) const;
  void Reject(std::string_view message) const;
  void Touch() { ++changeCount; }

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::array<std::vector<Vector4>, MAX_UV_CHANNELS> uvs;
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindPoses;
  Layout layout;
  std::vector<uint32_t> indexBuffer;
  std::vector<SubMeshDescriptor> subMeshes;
  Bounds bounds;
  IndexFormat requestedIndexFormat = IndexFormat::UInt16;
  bool readable = true;
  uint64_t changeCount = 0;
};

}  // namespace engine
