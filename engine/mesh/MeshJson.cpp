/*
 * Converts a mesh to and from a JSON object of flat number arrays. Reading has two stages: a
 * parser checks the whole document while filling a plain staging struct, and only after that
 * succeeds is the target mesh cleared and refilled. The vertex array is parsed first because its
 * length is the yardstick for the per-vertex channels and the sub-mesh indices. Writing produces
 * the same layouts from the mesh's getters, leaving out optional channels that are empty. Both
 * directions depend on the same element order, so a layout change has to be made in the parser and
 * the writer together.
 */
#include "engine/mesh/MeshJson.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Position in this table is the numeric value of MeshTopology. The parser casts a found position
// to the enum and the writer indexes with the enum, so the order must follow the enum's.
constexpr std::array<std::string_view, 3> TOPOLOGY_NAMES{"triangles", "lines", "points"};

struct ParsedSubMesh {
  MeshTopology topology = MeshTopology::Triangles;
  int baseVertex = 0;
  std::vector<uint32_t> indices;
};

// Staging area for one document, filled completely before the real mesh is touched. UVs are held
// as Vector4 whatever their declared width; uvDimensions keeps that width, and 0 there means the
// channel was absent.
struct ParsedMesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::array<std::vector<Vector4>, Mesh::MAX_UV_CHANNELS> uvs;
  std::array<int, Mesh::MAX_UV_CHANNELS> uvDimensions{};
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindPoses;
  std::vector<ParsedSubMesh> subMeshes;
};

std::string UVKey(int channel) { return "uv" + std::to_string(channel); }

// Reads fields in order and keeps the first error, prefixed with the path of the bad field.
class Parser {
 public:
  std::string error;

  // Returns false in every case, so a caller can report and give up in one statement. Since the
  // first message wins, an outer reader may fail again without hiding the precise inner path.
  bool Fail(std::string_view path, std::string_view message) {
    if (error.empty()) error = std::string(path) + ": " + std::string(message);
    return false;
  }

  std::optional<float> Float(const Json& value, std::string_view path) {
    if (!value.is_number()) {
      Fail(path, "expected a number");
      return std::nullopt;
    }
    const double number = value.get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    // 1e39 is refused here, while a value such as 0.1 passes and is merely rounded.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
      Fail(path, "number out of range");
      return std::nullopt;
    }
    return static_cast<float>(number);
  }

  // Accepts only numbers stored as integers, so 2.0 is refused where 2 is expected. Both bounds
  // are inclusive, and high must not be negative because it is compared as unsigned.
  std::optional<int64_t> Integer(const Json& value, std::string_view path, int64_t low,
                                 int64_t high) {
    // The unsigned case comes first because the library's is_number_integer is also true for
    // unsigned values. Reading one above the int64_t maximum as signed would wrap it to a negative
    // number.
    if (value.is_number_unsigned()) {
      const uint64_t number = value.get<uint64_t>();
      if (number <= static_cast<uint64_t>(high) && static_cast<int64_t>(number) >= low) {
        return static_cast<int64_t>(number);
      }
    } else if (value.is_number_integer()) {
      const int64_t number = value.get<int64_t>();
      if (number >= low && number <= high) return number;
    }
    Fail(path, Text::Format("expected an integer in {0}..{1}", low, high));
    return std::nullopt;
  }

  // A flat number array whose length is groups * stride (groups < 0: any whole number of groups).
  bool Floats(const Json& value, std::string_view path, size_t stride, int64_t groups,
              std::vector<float>& out) {
    if (!value.is_array()) return Fail(path, "expected an array");
    if (value.size() % stride != 0) {
      return Fail(path, Text::Format("{0} numbers is not a multiple of {1}", value.size(), stride));
    }
    // An array that is present but empty counts as zero groups, so it is refused when there are
    // vertices; leaving the field out is how a channel is omitted. With stride 3 and 4 vertices,
    // exactly 12 numbers are required.
    if (groups >= 0 && value.size() / stride != static_cast<size_t>(groups)) {
      return Fail(path,
                  Text::Format("{0} entries for {1} vertices", value.size() / stride, groups));
    }
    out.clear();
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      const std::optional<float> number = Float(value[i], Text::Format("{0}[{1}]", path, i));
      if (!number) return false;
      out.push_back(*number);
    }
    return true;
  }

  // V supplies the stride through its length(), and the flat numbers are then dealt out in order.
  // For a three-component V, numbers[5] becomes component 2 of element 1.
  template <class V>
  bool Vectors(const Json& value, std::string_view path, int64_t groups, std::vector<V>& out) {
    std::vector<float> numbers;
    if (!Floats(value, path, V::length(), groups, numbers)) return false;
    out.resize(numbers.size() / V::length());
    for (size_t i = 0; i < out.size(); ++i) {
      for (int k = 0; k < V::length(); ++k) out[i][k] = numbers[i * V::length() + k];
    }
    return true;
  }

  // Reads dim before data because it is the stride the data is checked against: 4 vertices need 8
  // numbers at dim 2 but 16 at dim 4. Components past dim stay 0 in the widened vectors.
  bool UVs(const Json& value, std::string_view path, int64_t vertexCount, std::vector<Vector4>& out,
           int& dimension) {
    if (!value.is_object()) return Fail(path, "expected an object with \"dim\" and \"data\"");
    for (const auto& [key, unused] : value.items()) {
      if (key != "dim" && key != "data") return Fail(path, "unknown field '" + key + "'");
    }
    const std::string dimPath = std::string(path) + ".dim";
    if (!value.contains("dim")) return Fail(dimPath, "missing");
    const std::optional<int64_t> dim = Integer(value["dim"], dimPath, 2, 4);
    if (!dim) return false;
    dimension = static_cast<int>(*dim);
    const std::string dataPath = std::string(path) + ".data";
    if (!value.contains("data")) return Fail(dataPath, "missing");
    std::vector<float> numbers;
    if (!Floats(value["data"], dataPath, dimension, vertexCount, numbers)) return false;
    out.assign(numbers.size() / dimension, Vector4(0.0f));
    for (size_t i = 0; i < out.size(); ++i) {
      for (int k = 0; k < dimension; ++k) out[i][k] = numbers[i * dimension + k];
    }
    return true;
  }

  // Each vertex takes eight consecutive numbers, four bone indices followed by their four weights.
  // For vertex 1 and slot 2, the bone is at 1 * 8 + 2 = 10 and its weight at 14.
  bool BoneWeights(const Json& value, int64_t vertexCount, std::vector<BoneWeight>& out) {
    if (!value.is_array()) return Fail("boneWeights", "expected an array");
    if (value.size() != static_cast<size_t>(vertexCount) * 8) {
      return Fail("boneWeights", Text::Format("{0} numbers for {1} vertices (8 per vertex)",
                                              value.size(), vertexCount));
    }
    out.resize(vertexCount);
    for (size_t v = 0; v < out.size(); ++v) {
      for (size_t k = 0; k < 4; ++k) {
        const size_t i = v * 8 + k;
        const std::optional<int64_t> bone =
            Integer(value[i], Text::Format("boneWeights[{0}]", i),
                    std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        if (!bone) return false;
        out[v].boneIndices[k] = static_cast<int32_t>(*bone);
        const std::optional<float> weight =
            Float(value[i + 4], Text::Format("boneWeights[{0}]", i + 4));
        if (!weight) return false;
        out[v].weights[k] = *weight;
      }
    }
    return true;
  }

  // Fills one sub-mesh; optional fields that are absent keep the defaults already in out. The
  // index check comes last because it needs the topology, the base vertex and the full index list.
  bool SubMesh(const Json& value, const std::string& path, int vertexCount, ParsedSubMesh& out) {
    if (!value.is_object()) return Fail(path, "expected an object");
    for (const auto& [key, unused] : value.items()) {
      if (key != "topology" && key != "indices" && key != "baseVertex") {
        return Fail(path, "unknown field '" + key + "'");
      }
    }
    if (value.contains("topology")) {
      const Json& topology = value["topology"];
      const std::string topologyPath = path + ".topology";
      if (!topology.is_string()) return Fail(topologyPath, "expected a string");
      // A linear search whose end position means no match. "lines" stops at 1, which is
      // MeshTopology::Lines.
      size_t t = 0;
      while (t < TOPOLOGY_NAMES.size() && TOPOLOGY_NAMES[t] != topology.get<std::string>()) ++t;
      if (t == TOPOLOGY_NAMES.size()) {
        return Fail(topologyPath, "unknown topology '" + topology.get<std::string>() +
                                      "' (triangles, lines or points)");
      }
      out.topology = static_cast<MeshTopology>(t);
    }
    if (value.contains("baseVertex")) {
      const std::optional<int64_t> base =
          Integer(value["baseVertex"], path + ".baseVertex", std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::max());
      if (!base) return false;
      out.baseVertex = static_cast<int>(*base);
    }
    const std::string indicesPath = path + ".indices";
    if (!value.contains("indices")) return Fail(indicesPath, "missing");
    const Json& indices = value["indices"];
    if (!indices.is_array()) return Fail(indicesPath, "expected an array");
    out.indices.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
      // The range 0..4294967295 makes the cast to uint32_t lossless. Whether an index suits this
      // mesh is left to CheckIndices below, which reports a problem as non-empty text.
      const std::optional<int64_t> index =
          Integer(indices[i], Text::Format("{0}[{1}]", indicesPath, i), 0,
                  std::numeric_limits<uint32_t>::max());
      if (!index) return false;
      out.indices.push_back(static_cast<uint32_t>(*index));
    }
    const std::string problem =
        Mesh::CheckIndices(out.indices, out.topology, out.baseVertex, vertexCount);
    if (!problem.empty()) return Fail(indicesPath, problem);
    return true;
  }

  // Fields are read in the order needed here, not the order in the document, so "normals" may come
  // before "vertices" in the file. The first failure stops the parse and leaves out partly filled,
  // so the caller must discard it.
  bool Parse(const Json& json, ParsedMesh& out) {
    if (!json.is_object()) return Fail("mesh", "expected an object");
    for (const auto& [key, unused] : json.items()) {
      static constexpr std::array<std::string_view, 8> KNOWN{"name",        "vertices", "normals",
                                                             "tangents",    "colors",   "submeshes",
                                                             "boneWeights", "bindPoses"};
      bool known = false;
      for (std::string_view k : KNOWN) known = known || key == k;
      for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) known = known || key == UVKey(c);
      if (!known) return Fail(key, "unknown field");
    }
    if (json.contains("name")) {
      if (!json["name"].is_string()) return Fail("name", "expected a string");
      out.name = json["name"].get<std::string>();
    }
    if (json.contains("vertices") && !Vectors(json["vertices"], "vertices", -1, out.vertices)) {
      return false;
    }
    // Keeps the later cast of the count to int for SubMesh within range.
    if (out.vertices.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
      return Fail("vertices", "too many vertices");
    }
    // Without a "vertices" field this is 0, so any per-vertex array that holds numbers is then
    // refused.
    const int64_t count = static_cast<int64_t>(out.vertices.size());
    if (json.contains("normals") && !Vectors(json["normals"], "normals", count, out.normals)) {
      return false;
    }
    if (json.contains("tangents") && !Vectors(json["tangents"], "tangents", count, out.tangents)) {
      return false;
    }
    // Read as Vector4 first, since its four indexed components fit Vectors, then copied by name
    // into Color.
    if (json.contains("colors")) {
      std::vector<Vector4> colors;
      if (!Vectors(json["colors"], "colors", count, colors)) return false;
      for (const Vector4& c : colors) out.colors.push_back(Color{c.x, c.y, c.z, c.w});
    }
    for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
      const std::string key = UVKey(c);
      if (json.contains(key) && !UVs(json[key], key, count, out.uvs[c], out.uvDimensions[c])) {
        return false;
      }
    }
    if (json.contains("boneWeights") && !BoneWeights(json["boneWeights"], count, out.boneWeights)) {
      return false;
    }
    if (json.contains("bindPoses")) {
      std::vector<float> numbers;
      // The number of matrices is independent of the vertex count, so -1 accepts any multiple of
      // 16.
      if (!Floats(json["bindPoses"], "bindPoses", 16, -1, numbers)) return false;
      out.bindPoses.resize(numbers.size() / 16);
      for (size_t m = 0; m < out.bindPoses.size(); ++m) {
        // The first subscript advances once every four numbers: k = 6 goes to [1][2]. ToJson uses
        // the same mapping, which keeps matrices from being transposed on a round trip.
        for (int k = 0; k < 16; ++k) out.bindPoses[m][k / 4][k % 4] = numbers[m * 16 + k];
      }
    }
    if (json.contains("submeshes")) {
      const Json& subMeshes = json["submeshes"];
      if (!subMeshes.is_array()) return Fail("submeshes", "expected an array");
      out.subMeshes.resize(subMeshes.size());
      for (size_t s = 0; s < subMeshes.size(); ++s) {
        if (!SubMesh(subMeshes[s], Text::Format("submeshes[{0}]", s), static_cast<int>(count),
                     out.subMeshes[s])) {
          return false;
        }
      }
    }
    return true;
  }
};

// The double nearest the float's shortest text, so documents read "0.1" rather than
// "0.10000000149011612"; it still reads back to the same float.
double ShortFloat(float value) {
  const std::optional<double> shortest = Text::ParseDouble(Text::ToString(value));
  // The round trip is verified, not assumed. If the text doesn't parse or gives a different float,
  // the plain widening is returned, which is longer but exact.
  if (shortest && static_cast<float>(*shortest) == value) return *shortest;
  return static_cast<double>(value);
}

// A components value below V::length() drops the trailing components of each element, which is how
// two-dimensional UVs held as Vector4 are written as pairs.
template <class V>
Json FlatArray(const std::vector<V>& values, int components = V::length()) {
  Json array = Json::array();
  for (const V& v : values) {
    for (int k = 0; k < components; ++k) array.push_back(ShortFloat(v[k]));
  }
  return array;
}

}  // namespace

MeshJsonResult MeshJson::FromJson(const nlohmann::ordered_json& json, Mesh& mesh) {
  Parser parser;
  ParsedMesh parsed;
  if (!parser.Parse(json, parsed)) {
    Log::Error("[MeshJson] " + parser.error);
    return MeshJsonResult{false, parser.error};
  }
  // Everything that can be refused by the parser has been by now, so the old contents can go.
  // Clearing also matters for channels missing from the document, which would otherwise keep their
  // previous data.
  mesh.Clear(false);
  mesh.SetName(std::move(parsed.name));
  mesh.SetVertices(parsed.vertices);
  mesh.SetNormals(parsed.normals);
  mesh.SetTangents(parsed.tangents);
  mesh.SetColors(parsed.colors);
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    const std::vector<Vector4>& uv = parsed.uvs[c];
    // Converts the padded vectors back to the declared width, dropping the zeros added while
    // parsing. A dimension of 0 matches no branch, so an absent channel stays cleared.
    if (parsed.uvDimensions[c] == 2) {
      mesh.SetUVs(c, std::vector<Vector2>(uv.begin(), uv.end()));
    } else if (parsed.uvDimensions[c] == 3) {
      mesh.SetUVs(c, std::vector<Vector3>(uv.begin(), uv.end()));
    } else if (parsed.uvDimensions[c] == 4) {
      mesh.SetUVs(c, uv);
    }
  }
  mesh.SetBoneWeights(parsed.boneWeights);
  mesh.SetBindPoses(parsed.bindPoses);
  for (size_t s = 0; s < parsed.subMeshes.size(); ++s) {
    const ParsedSubMesh& sub = parsed.subMeshes[s];
    mesh.SetIndices(sub.indices, sub.topology, static_cast<int>(s), sub.baseVertex);
  }
  // Runs after the vertices and every sub-mesh are in place, so the bounds describe the complete
  // new contents.
  mesh.RecalculateBounds();
  return MeshJsonResult{true, {}};
}

// The ordered JSON type keeps insertion order, so the order of statements here is the field order
// in the document. Name, vertices and submeshes are written even when empty.
nlohmann::ordered_json MeshJson::ToJson(const Mesh& mesh) {
  Json json = Json::object();
  json["name"] = mesh.GetName();
  json["vertices"] = FlatArray(mesh.GetVertices());
  if (!mesh.GetNormals().empty()) json["normals"] = FlatArray(mesh.GetNormals());
  if (!mesh.GetTangents().empty()) json["tangents"] = FlatArray(mesh.GetTangents());
  if (!mesh.GetColors().empty()) {
    Json colors = Json::array();
    for (const Color& c : mesh.GetColors()) {
      for (float component : {c.r, c.g, c.b, c.a}) colors.push_back(ShortFloat(component));
    }
    json["colors"] = std::move(colors);
  }
  std::vector<Vector4> uv;
  for (int c = 0; c < Mesh::MAX_UV_CHANNELS; ++c) {
    mesh.GetUVs(c, uv);
    if (uv.empty()) continue;
    // The channel is fetched as Vector4, so its real width has to be asked for separately and is
    // stored as "dim" for the reader to use as its stride.
    const int dimension = mesh.GetUVDimension(c);
    json[UVKey(c)] = Json{{"dim", dimension}, {"data", FlatArray(uv, dimension)}};
  }
  Json subMeshes = Json::array();
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    const SubMeshDescriptor sub = mesh.GetSubMesh(s);
    Json entry = Json::object();
    entry["topology"] = TOPOLOGY_NAMES[static_cast<size_t>(sub.topology)];
    entry["indices"] = mesh.GetIndices(s, false);
    // Zero can be left out because the parser starts from the same default.
    if (sub.baseVertex != 0) entry["baseVertex"] = sub.baseVertex;
    subMeshes.push_back(std::move(entry));
  }
  json["submeshes"] = std::move(subMeshes);
  if (!mesh.GetBoneWeights().empty()) {
    Json weights = Json::array();
    for (const BoneWeight& w : mesh.GetBoneWeights()) {
      // All four bones go before the four weights, matching the eight-number groups BoneWeights
      // reads.
      for (int32_t bone : w.boneIndices) weights.push_back(bone);
      for (float weight : w.weights) weights.push_back(ShortFloat(weight));
    }
    json["boneWeights"] = std::move(weights);
  }
  if (!mesh.GetBindPoses().empty()) {
    Json poses = Json::array();
    for (const Matrix4x4& m : mesh.GetBindPoses()) {
      for (int k = 0; k < 16; ++k) poses.push_back(ShortFloat(m[k / 4][k % 4]));
    }
    json["bindPoses"] = std::move(poses);
  }
  return json;
}

}  // namespace engine
