#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace engine {

// Outcome of reading a mesh file: the mesh, or why there is none.
struct MeshFileResult {
  std::optional<Mesh> mesh;
  std::string error;

  explicit operator bool() const { return mesh.has_value(); }
};

// Our binary mesh side file: "VMSH", a version, then little-endian counts and arrays of every
// channel and the sub-meshes. Decoding checks every count against the bytes that are really there
// and every index against the vertex count, so a damaged file is refused, never half-read.
class MeshFile {
 public:
  static constexpr uint32_t VERSION = 1;

  static std::vector<uint8_t> Encode(const Mesh& mesh);
  static MeshFileResult Decode(std::span<const uint8_t> bytes);

  // Writes beside the target first and renames over it, so a failed write leaves the old file.
  static bool Write(const Mesh& mesh, const std::filesystem::path& path);
  static MeshFileResult Read(const std::filesystem::path& path);
};

}  // namespace engine
