/*
 * Turns a Mesh into a flat little-endian byte buffer and back, and moves such buffers to and from
 * disk. Encode appends header, vertex data, bind poses, bounds and sub-meshes through Writer;
 * DecodeBytes has to take the same fields in the same order through Reader, because the data
 * carries no field tags. Reader keeps its first failure and its checked reads then yield zeros or
 * empty values, so decoding reads in runs and tests for failure between them. DecodeBytes only
 * reports errors; Decode and Read pass its result through Decoded, which logs them.
 */
#include "engine/mesh/MeshFile.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 4> MAGIC{'V', 'M', 'S', 'H'};

// The flag is inverted so that a default mesh, readable and with no 32-bit request, writes a flags
// word of 0.
constexpr uint32_t FLAG_NOT_READABLE = 1u << 0;
constexpr uint32_t FLAG_UINT32_REQUESTED = 1u << 1;
constexpr uint32_t KNOWN_FLAGS = FLAG_NOT_READABLE | FLAG_UINT32_REQUESTED;

// Uv channels have no bit here; each has its own dimension byte after the mask, where 0 means
// absent.
constexpr uint32_t CHANNEL_NORMALS = 1u << 0;
constexpr uint32_t CHANNEL_TANGENTS = 1u << 1;
constexpr uint32_t CHANNEL_COLORS = 1u << 2;
constexpr uint32_t CHANNEL_BONE_WEIGHTS = 1u << 3;
constexpr uint32_t KNOWN_CHANNELS =
    CHANNEL_NORMALS | CHANNEL_TANGENTS | CHANNEL_COLORS | CHANNEL_BONE_WEIGHTS;

// Encoded size of one element, used to check the remaining length before a whole array is
// allocated.
constexpr size_t BONE_WEIGHT_BYTES = 32;
constexpr size_t MATRIX_BYTES = 64;

class Writer {
 public:
  void U8(uint8_t value) { bytes.push_back(value); }
  void U32(uint32_t value) {
    // Lowest byte first whatever the host order: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
  }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  // Stores the bit pattern rather than a converted number, so a float comes back exactly as it
  // was.
  void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
  void Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }

  std::vector<uint8_t> bytes;
};

// Every read checks the remaining length first; the first failure sticks and names the offset.
class Reader {
 public:
  // Keeps a view of the data, not a copy, so the buffer has to outlive the reader and every view
  // Chars returns.
  explicit Reader(std::span<const uint8_t> data) : bytes(data) {}

  bool Failed() const { return !error.empty(); }
  size_t Remaining() const { return bytes.size() - offset; }
  size_t Offset() const { return offset; }

  void Fail(std::string message) {
    // Later failures follow from the first one, so only the first message is kept.
    if (error.empty()) error = std::move(message);
  }

  // True when count items of itemSize bytes are still there; a count no buffer could hold fails
  // here, before anything is allocated for it.
  bool Has(uint64_t count, size_t itemSize, std::string_view what) {
    if (Failed()) return false;
    // Dividing the remainder avoids an overflow that multiplying the count could cause. With 10
    // bytes left and 4-byte items, 10 / 4 is 2, so a count of 3 fails. itemSize must not be 0.
    if (count > Remaining() / itemSize) {
      Fail(Text::Format("{0} needs {1} bytes at offset {2} but only {3} remain", what,
                        count * itemSize, offset, Remaining()));
      return false;
    }
    return true;
  }

  uint8_t U8(std::string_view what) {
    // A failed read returns 0 and does not move the offset; callers must test Failed() before
    // trusting a 0.
    if (!Has(1, 1, what)) return 0;
    return bytes[offset++];
  }
  uint32_t U32(std::string_view what) {
    if (!Has(1, 4, what)) return 0;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{bytes[offset++]} << (8 * i);
    return value;
  }
  int32_t I32(std::string_view what) { return static_cast<int32_t>(U32(what)); }
  float F32(std::string_view what) { return std::bit_cast<float>(U32(what)); }
  // Caller checked Has() for the whole array.
  float F32Unchecked() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{bytes[offset++]} << (8 * i);
    return std::bit_cast<float>(value);
  }
  bool Floats(float* out, size_t count, std::string_view what) {
    // On short input nothing is written to out, so the caller's initial values stay.
    if (!Has(count, 4, what)) return false;
    for (size_t i = 0; i < count; ++i) out[i] = F32Unchecked();
    return true;
  }
  std::string_view Chars(uint32_t length, std::string_view what) {
    if (!Has(length, 1, what)) return {};
    const std::string_view text(reinterpret_cast<const char*>(bytes.data() + offset), length);
    offset += length;
    return text;
  }

  std::string error;

 private:
  std::span<const uint8_t> bytes;
  size_t offset = 0;
};

// Writes components only, without a count; the reader takes the length from the vertex count. An
// absent channel is empty and so adds no bytes, which matches its clear mask bit.
template <class V>
void WriteVectors(Writer& out, const std::vector<V>& values) {
  for (const V& v : values) {
    for (int i = 0; i < V::length(); ++i) out.F32(v[i]);
  }
}

template <class V>
std::vector<V> ReadVectors(Reader& in, size_t count, std::string_view what) {
  std::vector<V> values;
  // All or nothing: short input gives an empty vector and a recorded failure, before memory is
  // taken for count elements.
  if (!in.Has(count, sizeof(float) * V::length(), what)) return values;
  values.resize(count);
  for (V& v : values) {
    for (int i = 0; i < V::length(); ++i) v[i] = in.F32Unchecked();
  }
  return values;
}

MeshFileResult Failure(std::string error) { return MeshFileResult{std::nullopt, std::move(error)}; }

MeshFileResult Decoded(MeshFileResult result) {
  if (!result) Log::Error("[MeshFile] " + result.error);
  return result;
}

}  // namespace

std::vector<uint8_t> MeshFile::Encode(const Mesh& mesh) {
  Writer out;
  out.Raw(MAGIC.data(), MAGIC.size());
  out.U32(MeshFile::VERSION);
  uint32_t flags = 0;
  if (!mesh.IsReadable()) flags |= FLAG_NOT_READABLE;
  if (mesh.GetRequestedIndexFormat() == IndexFormat::UInt32) flags |= FLAG_UINT32_REQUESTED;
  out.U32(flags);
  out.U32(static_cast<uint32_t>(mesh.GetName().size()));
  out.Raw(mesh.GetName().data(), mesh.GetName().size());

  out.U32(static_cast<uint32_t>(mesh.GetVertexCount()));
  uint32_t channels = 0;
  if (!mesh.GetNormals().empty()) channels |= CHANNEL_NORMALS;
  if (!mesh.GetTangents().empty()) channels |= CHANNEL_TANGENTS;
  if (!mesh.GetColors().empty()) channels |= CHANNEL_COLORS;
  if (!mesh.GetBoneWeights().empty()) channels |= CHANNEL_BONE_WEIGHTS;
  out.U32(channels);
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    // A cleared mesh can keep its uv dimensions while it has no vertices. They are written as 0
    // then, because decoding refuses channels declared for an empty mesh.
    out.U8(static_cast<uint8_t>(mesh.GetVertexCount() > 0 ? mesh.GetUVDimension(c) : 0));
  }

  WriteVectors(out, mesh.GetVertices());
  WriteVectors(out, mesh.GetNormals());
  WriteVectors(out, mesh.GetTangents());
  for (const Color& c : mesh.GetColors()) {
    out.F32(c.r);
    out.F32(c.g);
    out.F32(c.b);
    out.F32(c.a);
  }
  std::vector<Vector4> uv;
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    // Every channel is fetched in the widest form, and only its real components are written: a 2D
    // channel takes 8 bytes per vertex, not 16.
    mesh.GetUVs(c, uv);
    const int dimension = mesh.GetUVDimension(c);
    for (const Vector4& v : uv) {
      for (int i = 0; i < dimension; ++i) out.F32(v[i]);
    }
  }
  for (const BoneWeight& w : mesh.GetBoneWeights()) {
    for (int32_t bone : w.boneIndices) out.I32(bone);
    for (float weight : w.weights) out.F32(weight);
  }
  out.U32(static_cast<uint32_t>(mesh.GetBindPoses().size()));
  for (const Matrix4x4& m : mesh.GetBindPoses()) {
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 4; ++row) out.F32(m[column][row]);
    }
  }
  const Bounds& bounds = mesh.GetBounds();
  for (int i = 0; i < 3; ++i) out.F32(bounds.center[i]);
  for (int i = 0; i < 3; ++i) out.F32(bounds.extents[i]);

  out.U32(static_cast<uint32_t>(mesh.GetSubMeshCount()));
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    const SubMeshDescriptor sub = mesh.GetSubMesh(s);
    out.U8(static_cast<uint8_t>(sub.topology));
    out.I32(sub.baseVertex);
    out.U32(sub.indexCount);
    // Indices go out without the base vertex applied, since it is stored beside them; applying it
    // here would add it twice after decoding.
    for (uint32_t index : mesh.GetIndices(s, false)) out.U32(index);
  }
  // A member of a local is not moved implicitly on return, so without std::move the whole buffer
  // would be copied.
  return std::move(out.bytes);
}

namespace {

MeshFileResult DecodeBytes(std::span<const uint8_t> bytes) {
  Reader in(bytes);
  if (bytes.size() < MAGIC.size() || std::memcmp(bytes.data(), MAGIC.data(), MAGIC.size()) != 0) {
    return Failure("not a mesh file (bad magic)");
  }
  in.Chars(MAGIC.size(), "magic");
  const uint32_t version = in.U32("version");
  // Without the Failed() test, data that ends inside the version would be reported as version 0
  // instead of as too short.
  if (!in.Failed() && version != MeshFile::VERSION) {
    return Failure(
        Text::Format("unsupported version {0} (this build reads {1})", version, MeshFile::VERSION));
  }
  const uint32_t flags = in.U32("flags");
  if (!in.Failed() && (flags & ~KNOWN_FLAGS) != 0) {
    return Failure(Text::Format("unknown flags {0}", flags));
  }
  // If the length cannot be read it becomes 0 and Chars returns an empty view. The view points
  // into the input until the Mesh constructor gets its own string.
  const std::string_view name = in.Chars(in.U32("name length"), "name");

  const uint32_t vertexCount = in.U32("vertex count");
  // Vertex counts are handled as int from here on, so anything above 2147483647 is refused. A
  // failed read gives 0, passes, and is caught by the Failed() test below.
  if (vertexCount > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
    return Failure(Text::Format("vertex count {0} is out of range", vertexCount));
  }
  const uint32_t channels = in.U32("channel mask");
  if (!in.Failed() && (channels & ~KNOWN_CHANNELS) != 0) {
    return Failure(Text::Format("unknown channels in mask {0}", channels));
  }
  std::array<int, Mesh::MAX_UV_CHANNELS> uvDimensions{};
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    uvDimensions[c] = in.U8("uv dimensions");
    if (uvDimensions[c] == 1 || uvDimensions[c] > 4) {
      return Failure(Text::Format("uv{0} has dimension {1}", c, uvDimensions[c]));
    }
  }
  if (in.Failed()) return Failure(in.error);
  if (vertexCount == 0 && (channels != 0 || uvDimensions != decltype(uvDimensions){})) {
    return Failure("channels declared for a mesh without vertices");
  }

  Mesh mesh{std::string(name)};
  mesh.SetReadable((flags & FLAG_NOT_READABLE) == 0);
  mesh.SetIndexFormat((flags & FLAG_UINT32_REQUESTED) != 0 ? IndexFormat::UInt32
                                                           : IndexFormat::UInt16);
  // Vertices go first because the channel setters refuse any length other than the current vertex
  // count. If a read fails here or below, the half-filled mesh is dropped at the next Failed()
  // test.
  mesh.SetVertices(ReadVectors<Vector3>(in, vertexCount, "vertices"));
  if (channels & CHANNEL_NORMALS) mesh.SetNormals(ReadVectors<Vector3>(in, vertexCount, "normals"));
  if (channels & CHANNEL_TANGENTS) {
    mesh.SetTangents(ReadVectors<Vector4>(in, vertexCount, "tangents"));
  }
  if (channels & CHANNEL_COLORS) {
    std::vector<Color> colors;
    for (const Vector4& c : ReadVectors<Vector4>(in, vertexCount, "colors")) {
      colors.push_back(Color{c.x, c.y, c.z, c.w});
    }
    mesh.SetColors(colors);
  }
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    const int dimension = uvDimensions[c];
    // The test for dimension 0 has to come first, as Has() divides by the item size.
    if (dimension == 0 || !in.Has(vertexCount, sizeof(float) * dimension, "uvs")) continue;
    std::vector<Vector4> uv(vertexCount, Vector4(0.0f));
    for (Vector4& v : uv) {
      for (int i = 0; i < dimension; ++i) v[i] = in.F32Unchecked();
    }
    // The overload chosen sets the channel's dimension, so the values are narrowed first; passing
    // the Vector4 array would turn a 2D channel into a 4D one.
    if (dimension == 2) {
      std::vector<Vector2> narrow(uv.begin(), uv.end());
      mesh.SetUVs(c, narrow);
    } else if (dimension == 3) {
      std::vector<Vector3> narrow(uv.begin(), uv.end());
      mesh.SetUVs(c, narrow);
    } else {
      mesh.SetUVs(c, uv);
    }
  }
  if ((channels & CHANNEL_BONE_WEIGHTS) && in.Has(vertexCount, BONE_WEIGHT_BYTES, "bone weights")) {
    std::vector<BoneWeight> weights(vertexCount);
    for (BoneWeight& w : weights) {
      for (int32_t& bone : w.boneIndices) bone = in.I32("bone index");
      for (float& weight : w.weights) weight = in.F32("bone weight");
    }
    mesh.SetBoneWeights(weights);
  }
  const uint32_t bindPoseCount = in.U32("bind pose count");
  if (in.Has(bindPoseCount, MATRIX_BYTES, "bind poses")) {
    std::vector<Matrix4x4> poses(bindPoseCount);
    // Fills the matrix column by column, the order Encode writes it in.
    for (Matrix4x4& m : poses) in.Floats(&m[0][0], 16, "bind pose");
    mesh.SetBindPoses(poses);
  }
  std::array<float, 6> box{};
  in.Floats(box.data(), box.size(), "bounds");
  // Covers every read since the header, including channels skipped because their data was too
  // short.
  if (in.Failed()) return Failure(in.error);

  const uint32_t subMeshCount = in.U32("sub-mesh count");
  // Each sub-mesh takes at least its 9-byte header.
  if (!in.Has(subMeshCount, 9, "sub-meshes")) return Failure(in.error);
  std::vector<uint32_t> indices;
  for (uint32_t s = 0; s < subMeshCount; ++s) {
    const uint8_t topology = in.U8("topology");
    const int32_t baseVertex = in.I32("base vertex");
    const uint32_t indexCount = in.U32("index count");
    if (in.Failed()) return Failure(in.error);
    if (topology > static_cast<uint8_t>(MeshTopology::Points)) {
      return Failure(Text::Format("sub-mesh {0} has unknown topology {1}", s, topology));
    }
    if (!in.Has(indexCount, 4, Text::Format("indices of sub-mesh {0}", s))) {
      return Failure(in.error);
    }
    indices.resize(indexCount);
    for (uint32_t& index : indices) index = in.U32("index");
    // Checked before SetIndices so that the caller gets the reason; the setter itself returns only
    // a bool.
    const std::string problem = Mesh::CheckIndices(indices, static_cast<MeshTopology>(topology),
                                                   baseVertex, static_cast<int>(vertexCount));
    if (!problem.empty()) return Failure(Text::Format("sub-mesh {0}: {1}", s, problem));
    // Sub-meshes arrive in order, so s equals the current sub-mesh count and each call appends
    // one.
    mesh.SetIndices(indices, static_cast<MeshTopology>(topology), static_cast<int>(s), baseVertex);
  }
  if (in.Remaining() != 0) {
    return Failure(Text::Format("{0} unexpected bytes after the last sub-mesh", in.Remaining()));
  }
  // Set last because SetIndices recomputes the mesh bounds and would overwrite the stored ones.
  Bounds bounds;
  bounds.center = Vector3(box[0], box[1], box[2]);
  bounds.extents = Vector3(box[3], box[4], box[5]);
  mesh.SetBounds(bounds);
  return MeshFileResult{std::move(mesh), {}};
}

}  // namespace

MeshFileResult MeshFile::Decode(std::span<const uint8_t> bytes) {
  return Decoded(DecodeBytes(bytes));
}

bool MeshFile::Write(const Mesh& mesh, const std::filesystem::path& path) {
  // Files writes atomically: a failed write leaves the old file as it was.
  if (Files::WriteAllBytes(path, Encode(mesh))) return true;
  Log::Error("[MeshFile] cannot write " + path.string());
  return false;
}

MeshFileResult MeshFile::Read(const std::filesystem::path& path) {
  auto bytes = Files::ReadAllBytes(path);
  if (!bytes) return Decoded(Failure("cannot read " + path.string()));
  // Calls DecodeBytes rather than Decode so that the path is in the message before it is logged,
  // and it is logged once.
  MeshFileResult result = DecodeBytes(*bytes);
  if (!result) result.error = path.string() + ": " + result.error;
  return Decoded(std::move(result));
}

}  // namespace engine
