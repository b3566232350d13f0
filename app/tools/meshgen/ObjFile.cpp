#include "app/tools/meshgen/ObjFile.h"

#include <vector>

#include "engine/base/Text.h"
#include "engine/mesh/Mesh.h"
#include "engine/storage/Files.h"

namespace vantu {
namespace {

std::string Number(float value) { return engine::Text::ToString(value); }

}  // namespace

std::string ObjFile::ToText(const engine::Mesh& mesh) {
  // OBJ is right-handed with counter-clockwise fronts; our frame is left-handed with clockwise
  // fronts. Mirroring z and reversing each triangle keeps the shape unmirrored and the faces
  // facing out in a viewer.
  std::string text = "# " + mesh.GetName() + "\n";
  for (const auto& v : mesh.GetVertices()) {
    text += "v " + Number(v.x) + " " + Number(v.y) + " " + Number(-v.z) + "\n";
  }
  std::vector<engine::Vector2> uvs;
  mesh.GetUVs(0, uvs);
  for (const auto& uv : uvs) text += "vt " + Number(uv.x) + " " + Number(uv.y) + "\n";
  const auto& normals = mesh.GetNormals();
  for (const auto& n : normals) {
    text += "vn " + Number(n.x) + " " + Number(n.y) + " " + Number(-n.z) + "\n";
  }
  auto corner = [&](uint32_t index) {
    std::string i = std::to_string(index + 1);
    std::string t = uvs.empty() ? "" : i;
    return normals.empty() ? (uvs.empty() ? i : i + "/" + t) : i + "/" + t + "/" + i;
  };
  for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh) {
    text += "g submesh" + std::to_string(subMesh) + "\n";
    std::vector<uint32_t> triangles = mesh.GetTriangles(subMesh);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      text += "f " + corner(triangles[i]) + " " + corner(triangles[i + 2]) + " " +
              corner(triangles[i + 1]) + "\n";
    }
  }
  return text;
}

bool ObjFile::Write(const engine::Mesh& mesh, const std::filesystem::path& path) {
  return engine::Files::WriteAllText(path, ToText(mesh));
}

}  // namespace vantu
