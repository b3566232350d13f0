#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/mesh/Mesh.h"

namespace engine {

// Outcome of reading an inline mesh; error names the offending field, e.g. "vertices[12]: ...".
struct MeshJsonResult {
  bool ok = false;
  std::string error;

  explicit operator bool() const { return ok; }
};

// The inline mesh form of resource documents:
//   {"name": "floor", "vertices": [x, y, z, ...], "normals": [...], "tangents": [x, y, z, w, ...],
//    "colors": [r, g, b, a, ...], "uv0": {"dim": 2, "data": [...]}, ... "uv7",
//    "submeshes": [{"topology": "triangles", "indices": [...], "baseVertex": 0}],
//    "boneWeights": [bone0, bone1, bone2, bone3, weight0, weight1, weight2, weight3, ...],
//    "bindPoses": [16 numbers per matrix, column by column, ...]}
// Arrays are flat. Absent fields leave the channel empty; "topology" defaults to triangles and
// "baseVertex" to 0. Unknown fields are refused so a misspelt channel is not silently dropped.
class MeshJson {
 public:
  // Replaces the mesh's contents (name included; readable flag and index format request are kept)
  // and recalculates its bounds. On failure the mesh is left untouched.
  static MeshJsonResult FromJson(const nlohmann::ordered_json& json, Mesh& mesh);
  static nlohmann::ordered_json ToJson(const Mesh& mesh);
};

}  // namespace engine
