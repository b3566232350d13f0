#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Mesh;
}

namespace vantu {

// Wavefront OBJ text of a mesh, one group per sub-mesh, so generated meshes can be inspected in
// any model viewer.
class ObjFile {
 public:
  static std::string ToText(const engine::Mesh& mesh);
  // Atomic write; false (logged) on failure.
  static bool Write(const engine::Mesh& mesh, const std::filesystem::path& path);
};

}  // namespace vantu
