/*
 * Holds a mesh as per-vertex channels plus one index buffer shared by all sub-meshes, and keeps
 * the two consistent. Setters check input before changing anything: a refusal logs an error and
 * returns false, an accepted change calls Touch. Vertices go in first, because the other channels
 * must match their count and indices must fall inside them. Sub-mesh ranges lie back to back in
 * the buffer in sub-mesh order, which SetIndices and SetSubMeshCount rely on. layout records which
 * channels exist, and CombineMeshes uses it to merge meshes with different channels.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/math/Matrix.h"

namespace engine {

namespace {

// There is no default case, so a compiler can warn about an unhandled enumerator; the last return
// covers values outside the enum.
const char* TopologyName(MeshTopology topology) {
  switch (topology) {
    case MeshTopology::Triangles:
      return "triangles";
    case MeshTopology::Lines:
      return "lines";
    case MeshTopology::Points:
      return "points";
  }
  return "unknown";
}

// Falls back to some unit vector perpendicular to the normal when the accumulated tangent
// vanished (no usable uv gradient on any adjacent triangle).
Vector3 PerpendicularTo(const Vector3& normal) {
  // The helper axis must not be nearly parallel to the normal, or the subtraction would leave
  // almost nothing to normalise. A normal of (1, 0, 0) takes the y axis, (0, 1, 0) takes the x
  // axis, and a zero normal ends up with (1, 0, 0).
  const Vector3 axis = std::abs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  const Vector3 t = axis - normal * glm::dot(normal, axis);
  const float length = glm::length(t);
  return length > 1e-6f ? t / length : Vector3(1, 0, 0);
}

}  // namespace

void Mesh::SetName(std::string value) {
  name = std::move(value);
  Touch();
}

void Mesh::SetReadable(bool value) {
  readable = value;
  Touch();
}

void Mesh::Reject(std::string_view message) const {
  Log::Error(Text::Format("[Mesh] '{0}': {1}", std::string_view(name), message));
}

// Base vertices are added before comparing, so index 5 with base vertex 10 counts as 15. The
// result is empty when no sub-mesh holds an index. The walk visits the indices of all sub-meshes,
// so its cost grows with the index buffer.
std::optional<int64_t> Mesh::HighestReferencedVertex() const {
  std::optional<int64_t> highest;
  for (const SubMeshDescriptor& sub : subMeshes) {
    for (uint32_t i = 0; i < sub.indexCount; ++i) {
      const int64_t vertex = int64_t{indexBuffer[sub.indexStart + i]} + sub.baseVertex;
      highest = std::max(highest.value_or(vertex), vertex);
    }
  }
  return highest;
}

bool Mesh::SetVertices(std::span<const Vector3> values) {
  // CheckIndices takes the vertex count as an int, so larger counts could not be represented.
  if (values.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    Reject("SetVertices refused: too many vertices");
    return false;
  }
  // Dropping a vertex still in use would leave indices pointing past the end. If the highest is
  // 15, then 15 vertices are refused and 16 accepted; to shrink further, replace or clear the
  // indices first.
  const std::optional<int64_t> highest = HighestReferencedVertex();
  if (highest && *highest >= static_cast<int64_t>(values.size())) {
    Reject(Text::Format("SetVertices refused: {0} vertices but a sub-mesh uses vertex {1}",
                        values.size(), *highest));
    return false;
  }
  vertices.assign(values.begin(), values.end());
  // Channels named in layout follow the new count: surplus entries are cut and new ones get
  // defaults. This also refills channels that Clear emptied while keeping the layout. Bounds stay
  // as they were until SetIndices or RecalculateBounds runs.
  const size_t count = vertices.size();
  if (layout.normals) normals.resize(count, Vector3(0.0f));
  if (layout.tangents) tangents.resize(count, Vector4(0.0f));
  if (layout.colors) colors.resize(count, Color::CLEAR);
  if (layout.boneWeights) boneWeights.resize(count);
  for (int c = 0; c < MAX_UV_CHANNELS; ++c) {
    if (layout.uvDimensions[c] != 0) uvs[c].resize(count, Vector4(0.0f));
  }
  Touch();
  return true;
}

// An empty span removes the channel and clears its layout flag. Otherwise there must be one value
// per vertex, since RecalculateTangents and CombineMeshes index the channels by vertex number.
template <class T>
bool Mesh::SetChannel(std::vector<T>& channel, bool& present, std::span<const T> values,
                      std::string_view what) {
  if (!values.empty() && values.size() != vertices.size()) {
    Reject(Text::Format("{0} refused: {1} values for {2} vertices", what, values.size(),
                        vertices.size()));
    return false;
  }
  channel.assign(values.begin(), values.end());
  present = !values.empty();
  Touch();
  return true;
}

bool Mesh::SetNormals(std::span<const Vector3> values) {
  return SetChannel(normals, layout.normals, values, "SetNormals");
}

bool Mesh::SetTangents(std::span<const Vector4> values) {
  return SetChannel(tangents, layout.tangents, values, "SetTangents");
}

bool Mesh::SetColors(std::span<const Color> values) {
  return SetChannel(colors, layout.colors, values, "SetColors");
}

// Colours are stored as Color, so this converts them into a new vector on each call.
std::vector<Color32> Mesh::GetColors32() const {
  std::vector<Color32> result;
  result.reserve(colors.size());
  for (const Color& c : colors) {
    result.push_back(Color32::FromColor(c));
  }
  return result;
}

// Converts first and then goes through SetChannel, so the count check and the meaning of an empty
// span match SetColors.
bool Mesh::SetColors32(std::span<const Color32> values) {
  std::vector<Color> converted;
  converted.reserve(values.size());
  for (const Color32& c : values) {
    converted.push_back(c.ToColor());
  }
  return SetChannel(colors, layout.colors, std::span<const Color>(converted), "SetColors32");
}

bool Mesh::SetBoneWeights(std::span<const BoneWeight> values) {
  return SetChannel(boneWeights, layout.boneWeights, values, "SetBoneWeights");
}

// Not compared with the vertex count: bone indices in the weights refer to positions in this list,
// which has its own length.
void Mesh::SetBindPoses(std::span<const Matrix4x4> values) {
  bindPoses.assign(values.begin(), values.end());
  Touch();
}

bool Mesh::CheckUVChannel(int channel, std::string_view what) const {
  if (channel < 0 || channel >= MAX_UV_CHANNELS) {
    Reject(Text::Format("{0}: uv channel {1} is not in 0..7", what, channel));
    return false;
  }
  return true;
}

// Unlike the other uv functions this logs nothing for a bad channel; 0 also stands for a channel
// without uvs.
int Mesh::GetUVDimension(int channel) const {
  if (channel < 0 || channel >= MAX_UV_CHANNELS) return 0;
  return layout.uvDimensions[channel];
}

// Values of any width are stored as Vector4 with unused components 0, so (0.25, 0.5) becomes
// (0.25, 0.5, 0, 0). dimension must not exceed the number of components in T.
template <class T>
bool Mesh::SetUVChannel(int channel, std::span<const T> values, int dimension) {
  if (!CheckUVChannel(channel, "SetUVs")) return false;
  if (!values.empty() && values.size() != vertices.size()) {
    Reject(Text::Format("SetUVs refused: {0} values for {1} vertices in channel {2}", values.size(),
                        vertices.size(), channel));
    return false;
  }
  std::vector<Vector4>& target = uvs[channel];
  target.clear();
  target.reserve(values.size());
  for (const T& value : values) {
    Vector4 wide(0.0f);
    for (int i = 0; i < dimension; ++i) wide[i] = value[i];
    target.push_back(wide);
  }
  // The stored Vector4s no longer show how wide the input was, so the width is kept here, with 0
  // marking the channel absent.
  layout.uvDimensions[channel] = values.empty() ? 0 : dimension;
  Touch();
  return true;
}

bool Mesh::SetUVs(int channel, std::span<const Vector2> values) {
  return SetUVChannel(channel, values, 2);
}

bool Mesh::SetUVs(int channel, std::span<const Vector3> values) {
  return SetUVChannel(channel, values, 3);
}

bool Mesh::SetUVs(int channel, std::span<const Vector4> values) {
  return SetUVChannel(channel, values, 4);
}

// Reading fewer components than were set drops the rest, and reading more yields zeros. out is
// cleared before the check, so a bad channel leaves it empty.
void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const {
  out.clear();
  if (!CheckUVChannel(channel, "GetUVs")) return;
  for (const Vector4& v : uvs[channel]) out.emplace_back(v.x, v.y);
}

void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const {
  out.clear();
  if (!CheckUVChannel(channel, "GetUVs")) return;
  for (const Vector4& v : uvs[channel]) out.emplace_back(v.x, v.y, v.z);
}

void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const {
  out.clear();
  if (!CheckUVChannel(channel, "GetUVs")) return;
  out = uvs[channel];
}

bool Mesh::CheckSubMesh(int subMesh, std::string_view what) const {
  if (subMesh < 0 || subMesh >= GetSubMeshCount()) {
    Reject(Text::Format("{0}: sub-mesh {1} does not exist ({2} sub-meshes)", what, subMesh,
                        GetSubMeshCount()));
    return false;
  }
  return true;
}

bool Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Reject(Text::Format("SetSubMeshCount refused: {0}", count));
    return false;
  }
  if (count < GetSubMeshCount()) {
    // Relies on the ranges being contiguous and ordered: with starts 0, 6 and 9, a count of 1 cuts
    // the buffer at 6. It must run before subMeshes shrinks, which removes the descriptor read
    // here.
    indexBuffer.resize(subMeshes[count].indexStart);
  }
  // Added sub-meshes are empty and start at the end of the buffer, which keeps the ranges in order
  // when SetIndices fills them later.
  subMeshes.resize(count, SubMeshDescriptor{static_cast<uint32_t>(indexBuffer.size()), 0, 0,
                                            MeshTopology::Triangles, Bounds()});
  Touch();
  return true;
}

SubMeshDescriptor Mesh::GetSubMesh(int subMesh) const {
  if (!CheckSubMesh(subMesh, "GetSubMesh")) return SubMeshDescriptor{};
  return subMeshes[subMesh];
}

MeshTopology Mesh::GetTopology(int subMesh) const {
  if (!CheckSubMesh(subMesh, "GetTopology")) return MeshTopology::Triangles;
  return subMeshes[subMesh].topology;
}

// Returns an empty string when the vertices are acceptable, otherwise a description of the first
// problem found.
std::string Mesh::CheckReadVertices(std::span<const Vector3> vertices) {
  if (vertices.size() > MAX_READ_VERTICES) {
    return Text::Format("{0} vertices, more than {1}", static_cast<int64_t>(vertices.size()),
                        static_cast<int64_t>(MAX_READ_VERTICES));
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& v = vertices[i];
    for (int axis = 0; axis < 3; ++axis) {
      // Written as a negated <= so that NaN, which fails the comparison, is refused too.
      if (!(std::abs(v[axis]) <= MAX_READ_EXTENT)) {
        return Text::Format("vertex {0} lies beyond {1} m from the origin", static_cast<int64_t>(i),
                            static_cast<int64_t>(MAX_READ_EXTENT));
      }
    }
  }
  return {};
}

// Returns an empty string when the indices are acceptable. Seven indices for triangles are refused
// because 7 % 3 is 1, while an empty list passes. A negative base vertex is allowed as long as the
// sums stay in range: index 5 with base -3 names vertex 2.
std::string Mesh::CheckIndices(std::span<const uint32_t> indices, MeshTopology topology,
                               int baseVertex, int vertexCount) {
  const size_t group = topology == MeshTopology::Triangles ? 3
                       : topology == MeshTopology::Lines   ? 2
                                                           : 1;
  if (indices.size() % group != 0) {
    return Text::Format("{0} indices is not a multiple of {1} for {2}", indices.size(), group,
                        TopologyName(topology));
  }
  if (indices.size() > std::numeric_limits<uint32_t>::max()) return "too many indices";
  for (size_t i = 0; i < indices.size(); ++i) {
    // Summed in 64 bits, since an unsigned 32-bit index plus a negative base could wrap round.
    const int64_t vertex = int64_t{indices[i]} + baseVertex;
    if (vertex < 0 || vertex >= vertexCount) {
      return Text::Format("index {0} at position {1} (base vertex {2}) is outside the {3} vertices",
                          indices[i], i, baseVertex, vertexCount);
    }
  }
  return {};
}

bool Mesh::SetTriangles(std::span<const uint32_t> indices, int subMesh, int baseVertex) {
  return SetIndices(indices, MeshTopology::Triangles, subMesh, baseVertex);
}

// Replaces one sub-mesh's range in the shared buffer, or appends a sub-mesh when subMesh equals
// the current count. The mesh bounds are recomputed as well, so a custom SetBounds value has to be
// set again afterwards.
bool Mesh::SetIndices(std::span<const uint32_t> indices, MeshTopology topology, int subMesh,
                      int baseVertex) {
  if (subMesh < 0 || subMesh > GetSubMeshCount()) {
    Reject(Text::Format("SetIndices refused: sub-mesh {0} does not exist ({1} sub-meshes)", subMesh,
                        GetSubMeshCount()));
    return false;
  }
  const std::string problem = CheckIndices(indices, topology, baseVertex, GetVertexCount());
  if (!problem.empty()) {
    Reject(Text::Format("SetIndices refused for sub-mesh {0}: {1}", subMesh, problem));
    return false;
  }
  // This is the buffer size after the old range is swapped for the new one. It must fit in 32 bits
  // because indexStart and indexCount do.
  if (indexBuffer.size() - (subMesh < GetSubMeshCount() ? subMeshes[subMesh].indexCount : 0) +
          indices.size() >
      std::numeric_limits<uint32_t>::max()) {
    Reject("SetIndices refused: the index buffer would pass 2^32 indices");
    return false;
  }
  if (subMesh == GetSubMeshCount()) {
    subMeshes.push_back(
        SubMeshDescriptor{static_cast<uint32_t>(indexBuffer.size()), 0, 0, topology, Bounds()});
  }
  // Taken after the push_back above, which may move the storage and would leave an earlier
  // reference dangling.
  SubMeshDescriptor& sub = subMeshes[subMesh];
  const auto start = indexBuffer.begin() + sub.indexStart;
  indexBuffer.erase(start, start + sub.indexCount);
  // begin() is fetched again because erase can invalidate start.
  indexBuffer.insert(indexBuffer.begin() + sub.indexStart, indices.begin(), indices.end());
  // Must be computed while sub.indexCount still holds the old count. Growing the first sub-mesh
  // from 6 to 9 indices gives +3, so the next one's start moves from 6 to 9; shrinking gives a
  // negative shift.
  const int64_t shift = int64_t(indices.size()) - int64_t(sub.indexCount);
  for (size_t i = subMesh + 1; i < subMeshes.size(); ++i) {
    subMeshes[i].indexStart = static_cast<uint32_t>(subMeshes[i].indexStart + shift);
  }
  sub.indexCount = static_cast<uint32_t>(indices.size());
  sub.baseVertex = baseVertex;
  sub.topology = topology;
  // Reads the range through sub, so the new count and base vertex must already be in place.
  sub.bounds = SubMeshBounds(sub);
  bounds = VertexBounds();
  Touch();
  return true;
}

// With applyBaseVertex the copy holds absolute vertex numbers that can index vertices directly;
// without it, the values as stored.
std::vector<uint32_t> Mesh::GetIndices(int subMesh, bool applyBaseVertex) const {
  if (!CheckSubMesh(subMesh, "GetIndices")) return {};
  const SubMeshDescriptor& sub = subMeshes[subMesh];
  std::vector<uint32_t> result(indexBuffer.begin() + sub.indexStart,
                               indexBuffer.begin() + sub.indexStart + sub.indexCount);
  if (applyBaseVertex && sub.baseVertex != 0) {
    for (uint32_t& index : result) index = static_cast<uint32_t>(int64_t{index} + sub.baseVertex);
  }
  return result;
}

// Base vertices are already applied in the result. An empty result can mean an empty sub-mesh as
// well as a logged error.
std::vector<uint32_t> Mesh::GetTriangles(int subMesh) const {
  if (!CheckSubMesh(subMesh, "GetTriangles")) return {};
  if (subMeshes[subMesh].topology != MeshTopology::Triangles) {
    Reject(Text::Format("GetTriangles: sub-mesh {0} holds {1}", subMesh,
                        TopologyName(subMeshes[subMesh].topology)));
    return {};
  }
  return GetIndices(subMesh, true);
}

// A request for UInt32 is final, but one for UInt16 gives way as soon as a stored index is too
// large. Indices are tested without their base vertex, so a high base vertex alone does not force
// 32 bits. Without a UInt32 request, the buffer is scanned on each call.
IndexFormat Mesh::GetIndexFormat() const {
  if (requestedIndexFormat == IndexFormat::UInt32) return IndexFormat::UInt32;
  for (uint32_t index : indexBuffer) {
    if (index > MAX_UINT16_INDEX) return IndexFormat::UInt32;
  }
  return IndexFormat::UInt16;
}

void Mesh::SetIndexFormat(IndexFormat format) {
  requestedIndexFormat = format;
  Touch();
}

// The value lasts until SetIndices, RecalculateBounds, Clear or CombineMeshes replaces it.
void Mesh::SetBounds(const Bounds& value) {
  bounds = value;
  Touch();
}

// vertexAt does no range test. It relies on SetIndices having checked the indices and on
// SetVertices refusing to drop a vertex in use.
Bounds Mesh::SubMeshBounds(const SubMeshDescriptor& descriptor) const {
  if (descriptor.indexCount == 0) return Bounds();
  const auto vertexAt = [&](uint32_t i) -> const Vector3& {
    return vertices[static_cast<size_t>(int64_t{indexBuffer[descriptor.indexStart + i]} +
                                        descriptor.baseVertex)];
  };
  Vector3 low = vertexAt(0), high = low;
  for (uint32_t i = 1; i < descriptor.indexCount; ++i) {
    low = glm::min(low, vertexAt(i));
    high = glm::max(high, vertexAt(i));
  }
  Bounds result;
  result.SetMinMax(low, high);
  return result;
}

// Covers vertices that no sub-mesh uses, so the box can be larger than the sub-mesh bounds
// together. It starts from the first vertex, since starting from zero would pull the origin into
// the box.
Bounds Mesh::VertexBounds() const {
  if (vertices.empty()) return Bounds();
  Vector3 low = vertices[0], high = low;
  for (const Vector3& v : vertices) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  Bounds result;
  result.SetMinMax(low, high);
  return result;
}

void Mesh::RecalculateBounds() {
  bounds = VertexBounds();
  for (SubMeshDescriptor& sub : subMeshes) sub.bounds = SubMeshBounds(sub);
  Touch();
}

// Sums face normals at the vertices the triangles share, then normalises, which smooths across
// shared vertices. To keep a hard edge, the vertices along it must be duplicated. Existing normals
// are replaced.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices.size(), Vector3(0.0f));
  for (int s = 0; s < GetSubMeshCount(); ++s) {
    if (subMeshes[s].topology != MeshTopology::Triangles) continue;
    const std::vector<uint32_t> triangles = GetIndices(s, true);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Vector3& a = vertices[triangles[i]];
      const Vector3& b = vertices[triangles[i + 1]];
      const Vector3& c = vertices[triangles[i + 2]];
      // The cross product's length is twice the area, which gives the area weighting.
      const Vector3 face = glm::cross(b - a, c - a);
      for (size_t k = 0; k < 3; ++k) sums[triangles[i + k]] += face;
    }
  }
  for (Vector3& n : sums) {
    const float length = glm::length(n);
    // Vertices used by no triangle, or just by degenerate ones, keep a zero normal instead of
    // dividing by zero.
    n = length > 0.0f ? n / length : Vector3(0.0f);
  }
  normals = std::move(sums);
  layout.normals = true;
  Touch();
}

// Finds the directions in which u and v grow on each triangle, sums them per vertex, then makes
// the u direction perpendicular to the normal. Normals must be up to date before the call, as they
// are read and not recomputed.
bool Mesh::RecalculateTangents() {
  if (!layout.normals || layout.uvDimensions[0] == 0 || vertices.empty()) {
    Log::Warning(Text::Format("[Mesh] '{0}': RecalculateTangents needs normals and uv0",
                              std::string_view(name)));
    return false;
  }
  std::vector<Vector3> uDirections(vertices.size(), Vector3(0.0f));
  std::vector<Vector3> vDirections(vertices.size(), Vector3(0.0f));
  for (int s = 0; s < GetSubMeshCount(); ++s) {
    if (subMeshes[s].topology != MeshTopology::Triangles) continue;
    const std::vector<uint32_t> triangles = GetIndices(s, true);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const uint32_t i0 = triangles[i], i1 = triangles[i + 1], i2 = triangles[i + 2];
      const Vector3 e1 = vertices[i1] - vertices[i0];
      const Vector3 e2 = vertices[i2] - vertices[i0];
      const Vector4& w0 = uvs[0][i0];
      const float du1 = uvs[0][i1].x - w0.x, dv1 = uvs[0][i1].y - w0.y;
      const float du2 = uvs[0][i2].x - w0.x, dv2 = uvs[0][i2].y - w0.y;
      // Solves e1 = du1 * U + dv1 * V and e2 = du2 * U + dv2 * V for U and V. With e1 = (1, 0, 0),
      // du1 = 2, dv1 = 0, e2 = (0, 1, 0), du2 = 0 and dv2 = 1, det is 2 and uDir is (0.5, 0, 0).
      const float det = du1 * dv2 - du2 * dv1;
      // The triangle's uvs collapse to a line or point, so there is no direction to find and the
      // division would blow up.
      if (std::abs(det) < 1e-12f) continue;
      const Vector3 uDir = (e1 * dv2 - e2 * dv1) / det;
      const Vector3 vDir = (e2 * du1 - e1 * du2) / det;
      for (uint32_t k : {i0, i1, i2}) {
        uDirections[k] += uDir;
        vDirections[k] += vDir;
      }
    }
  }
  tangents.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& n = normals[i];
    // Removes the part along the normal, leaving the tangent in the surface plane.
    Vector3 t = uDirections[i] - n * glm::dot(n, uDirections[i]);
    const float length = glm::length(t);
    t = length > 1e-6f ? t / length : PerpendicularTo(n);
    // w records handedness: cross(n, t) * w points the way v grows, so it is -1 where the uvs are
    // mirrored. With no v direction the dot is 0 and w stays 1.
    const float w = glm::dot(glm::cross(n, t), vDirections[i]) < 0.0f ? -1.0f : 1.0f;
    tangents[i] = Vector4(t, w);
  }
  layout.tangents = true;
  Touch();
  return true;
}

// Keeping the layout lets a later SetVertices recreate the same channels filled with defaults. The
// name, bind poses, readable flag and requested index format are left alone.
void Mesh::Clear(bool keepVertexLayout) {
  vertices.clear();
  normals.clear();
  tangents.clear();
  colors.clear();
  for (std::vector<Vector4>& channel : uvs) channel.clear();
  boneWeights.clear();
  indexBuffer.clear();
  subMeshes.clear();
  bounds = Bounds();
  if (!keepVertexLayout) layout = Layout();
  Touch();
}

// Checks the instances before building anything and assembles the result in a separate mesh. A
// refusal therefore leaves this mesh unchanged, and an instance may name this mesh as its source.
// An empty list succeeds and leaves a mesh without vertices or sub-meshes.
bool Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes,
                         bool useMatrices) {
  size_t totalVertices = 0;
  size_t totalIndices = 0;
  for (size_t i = 0; i < instances.size(); ++i) {
    const CombineInstance& instance = instances[i];
    if (instance.mesh == nullptr) {
      Reject(Text::Format("CombineMeshes refused: instance {0} has no mesh", i));
      return false;
    }
    const Mesh& source = *instance.mesh;
    if (instance.subMeshIndex < 0 || instance.subMeshIndex >= source.GetSubMeshCount()) {
      Reject(Text::Format(
          "CombineMeshes refused: instance {0} names sub-mesh {1} of '{2}', which "
          "has {3}",
          i, instance.subMeshIndex, std::string_view(source.name), source.GetSubMeshCount()));
      return false;
    }
    const MeshTopology topology = source.subMeshes[instance.subMeshIndex].topology;
    // Instance 0 has passed the checks above by the time its topology is read, even on the first
    // pass.
    const MeshTopology first = instances[0].mesh->subMeshes[instances[0].subMeshIndex].topology;
    if (mergeSubMeshes && topology != first) {
      Reject(Text::Format("CombineMeshes refused: cannot merge {0} with {1} into one sub-mesh",
                          TopologyName(first), TopologyName(topology)));
      return false;
    }
    // Each instance brings all its source's vertices, even those its chosen sub-mesh does not use.
    totalVertices += source.vertices.size();
    totalIndices += source.subMeshes[instance.subMeshIndex].indexCount;
  }
  if (totalVertices > static_cast<size_t>(std::numeric_limits<int32_t>::max()) ||
      totalIndices > std::numeric_limits<uint32_t>::max()) {
    Reject("CombineMeshes refused: the result would be too large");
    return false;
  }

  Mesh result(name);
  result.readable = readable;
  result.requestedIndexFormat = requestedIndexFormat;
  // The result gets a channel if at least one source has it, so the full layout must be known
  // before copying starts; sources without the channel are padded below.
  for (const CombineInstance& instance : instances) {
    const Layout& in = instance.mesh->layout;
    result.layout.normals |= in.normals;
    result.layout.tangents |= in.tangents;
    result.layout.colors |= in.colors;
    result.layout.boneWeights |= in.boneWeights;
    for (int c = 0; c < MAX_UV_CHANNELS; ++c) {
      // The widest source decides: 2 and 3 components give 3, and the narrower source's third
      // component is already stored as 0.
      result.layout.uvDimensions[c] = std::max(result.layout.uvDimensions[c], in.uvDimensions[c]);
    }
  }
  result.vertices.reserve(totalVertices);

  std::vector<uint32_t> merged;
  for (const CombineInstance& instance : instances) {
    const Mesh& source = *instance.mesh;
    const size_t count = source.vertices.size();
    // Both offsets must be read before this instance's vertices and bind poses are appended.
    const uint32_t vertexOffset = static_cast<uint32_t>(result.vertices.size());
    const int32_t boneOffset = static_cast<int32_t>(result.bindPoses.size());
    const Matrix4x4 matrix = useMatrices ? instance.transform : Matrix4x4(1.0f);
    const glm::mat3 linear(matrix);
    // A negative determinant means the transform flips handedness, as a scale of (-1, 1, 1) does.
    // Normals, tangent signs and triangle winding each need a correction then.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // The cofactor matrix is det * inverse-transpose: the same directions once renormalised (sign
    // fixed for mirrors), and still defined when a zero scale flattens the mesh.
    glm::mat3 normalMatrix(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                           glm::cross(linear[0], linear[1]));
    // For a scale of (-1, 1, 1) the cofactors are (1, -1, -1) on the diagonal; negated they give
    // (-1, 1, 1), which flips just the x part of a normal.
    if (mirrored) normalMatrix = -normalMatrix;

    for (const Vector3& v : source.vertices) {
      result.vertices.push_back(Matrix::MultiplyPoint3x4(matrix, v));
    }
    if (result.layout.normals) {
      for (size_t i = 0; i < count; ++i) {
        Vector3 n(0.0f);
        if (source.layout.normals) {
          n = normalMatrix * source.normals[i];
          const float length = glm::length(n);
          n = length > 0.0f ? n / length : Vector3(0.0f);
        }
        result.normals.push_back(n);
      }
    }
    if (result.layout.tangents) {
      for (size_t i = 0; i < count; ++i) {
        Vector4 t(0.0f);
        if (source.layout.tangents) {
          Vector3 direction = Matrix::MultiplyVector(matrix, Vector3(source.tangents[i]));
          const float length = glm::length(direction);
          direction = length > 0.0f ? direction / length : Vector3(0.0f);
          // Mirroring reverses cross(normal, tangent) relative to the moved surface, so w changes
          // sign to compensate.
          t = Vector4(direction, mirrored ? -source.tangents[i].w : source.tangents[i].w);
        }
        result.tangents.push_back(t);
      }
    }
    if (result.layout.colors) {
      if (source.layout.colors) {
        result.colors.insert(result.colors.end(), source.colors.begin(), source.colors.end());
      } else {
        // A source without colours is padded with white, not with the clear colour SetVertices
        // uses.
        result.colors.insert(result.colors.end(), count, Color::WHITE);
      }
    }
    for (int c = 0; c < MAX_UV_CHANNELS; ++c) {
      if (result.layout.uvDimensions[c] == 0) continue;
      if (source.layout.uvDimensions[c] != 0) {
        result.uvs[c].insert(result.uvs[c].end(), source.uvs[c].begin(), source.uvs[c].end());
      } else {
        result.uvs[c].insert(result.uvs[c].end(), count, Vector4(0.0f));
      }
    }
    if (result.layout.boneWeights) {
      for (size_t i = 0; i < count; ++i) {
        BoneWeight weight;
        if (source.layout.boneWeights) {
          weight = source.boneWeights[i];
          // The source's poses are appended after those already collected: with 20 there before,
          // its bone 3 becomes 23.
          for (int32_t& bone : weight.boneIndices) bone += boneOffset;
        }
        result.boneWeights.push_back(weight);
      }
    }
    // Skinning must land where it did before the vertices moved: pose' = pose * inverse(matrix).
    const Matrix4x4 inverseMatrix = Matrix::Inverse(matrix);
    for (const Matrix4x4& pose : source.bindPoses) result.bindPoses.push_back(pose * inverseMatrix);

    const SubMeshDescriptor& sub = source.subMeshes[instance.subMeshIndex];
    // Base vertices are folded into the indices here, which is why the new descriptors use base
    // vertex 0.
    std::vector<uint32_t> indices = source.GetIndices(instance.subMeshIndex, true);
    for (uint32_t& index : indices) index += vertexOffset;
    if (mirrored && sub.topology == MeshTopology::Triangles) {
      // Swapping two corners restores the facing that the mirror reversed: (0, 1, 2) becomes (0,
      // 2, 1).
      for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    if (mergeSubMeshes) {
      merged.insert(merged.end(), indices.begin(), indices.end());
    } else {
      result.subMeshes.push_back(SubMeshDescriptor{static_cast<uint32_t>(result.indexBuffer.size()),
                                                   static_cast<uint32_t>(indices.size()), 0,
                                                   sub.topology, Bounds()});
      result.indexBuffer.insert(result.indexBuffer.end(), indices.begin(), indices.end());
    }
  }
  // The merged list becomes the whole index buffer, so its single sub-mesh starts at 0. The shared
  // topology was checked in the first loop.
  if (mergeSubMeshes && !instances.empty()) {
    const MeshTopology topology = instances[0].mesh->subMeshes[instances[0].subMeshIndex].topology;
    result.subMeshes.push_back(
        SubMeshDescriptor{0, static_cast<uint32_t>(merged.size()), 0, topology, Bounds()});
    result.indexBuffer = std::move(merged);
  }
  result.RecalculateBounds();
  // Set last so that, after the move, this mesh's count continues from its own old value and not
  // from the temporary's.
  result.changeCount = changeCount + 1;
  *this = std::move(result);
  return true;
}

}  // namespace engine
