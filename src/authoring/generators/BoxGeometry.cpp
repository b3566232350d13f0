/*
 * Supplies the building blocks for generators that assemble a mesh from flat patches: face
 * directions, a frame for upright faces, and quads and triangles written into an EditableMesh. A
 * generator checks its divisors with RequirePositive, adds its patches, then hands the builder to
 * Export, which writes to the target mesh only after every value has proved finite.
 */
#include "src/authoring/generators/BoxGeometry.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/mesh/Mesh.h"

namespace game {
namespace {

bool Finite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const engine::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

engine::Vector3 BoxGeometry::GetFaceNormal(int face) {
  switch (face) {
    case 0:
      return {0.0f, -1.0f, 0.0f};
    case 1:
      return {0.0f, 1.0f, 0.0f};
    case 2:
      return {0.0f, 0.0f, 1.0f};
    case 3:
      return {0.0f, 0.0f, -1.0f};
    case 4:
      return {1.0f, 0.0f, 0.0f};
    case 5:
      return {-1.0f, 0.0f, 0.0f};
    default:
      return {0.0f, 0.0f, 0.0f};
  }
}

// The normal has to be horizontal: a vertical one makes the cross product zero, and a tilted one
// gives an x axis shorter than 1.
PatchFrame BoxGeometry::SideFrame(const engine::Vector3& origin, const engine::Vector3& normal) {
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  return PatchFrame{origin, glm::cross(up, -normal), up, normal};
}

// Points go in a Z pattern: a-b and c-d are opposite edges and b-c is the shared diagonal.
// Swapping two points turns a triangle over. Vertices are not shared between patches, so each
// keeps its own flat normal and uvs.
void BoxGeometry::AddQuad(EditableMesh& mesh, const std::array<engine::Vector3, 4>& points,
                          const std::array<engine::Vector2, 4>& uvs, const engine::Vector3& normal,
                          int subMesh) {
  const int a = mesh.AddVertex(points[0], normal, uvs[0]);
  const int b = mesh.AddVertex(points[1], normal, uvs[1]);
  const int c = mesh.AddVertex(points[2], normal, uvs[2]);
  const int d = mesh.AddVertex(points[3], normal, uvs[3]);
  mesh.AddTriangle(a, b, c, subMesh);
  mesh.AddTriangle(c, b, d, subMesh);
}

void BoxGeometry::AddTriangle(EditableMesh& mesh, const std::array<engine::Vector3, 3>& points,
                              const std::array<engine::Vector2, 3>& uvs,
                              const engine::Vector3& normal, int subMesh) {
  const int a = mesh.AddVertex(points[0], normal, uvs[0]);
  const int b = mesh.AddVertex(points[1], normal, uvs[1]);
  const int c = mesh.AddVertex(points[2], normal, uvs[2]);
  mesh.AddTriangle(a, b, c, subMesh);
}

bool BoxGeometry::RequirePositive(std::string_view generator, std::string_view setting,
                                  float value) {
  // Written as a positive test because a comparison with NaN is false, so NaN is refused too.
  // Infinity passes here and is left to Export.
  if (value > 0.0f) return true;
  engine::Log::Error(std::string(generator) + ": " + std::string(setting) +
                     " must be above 0 (is " + engine::Text::ToString(value) +
                     "); no mesh generated");
  return false;
}

std::optional<MeshStats> BoxGeometry::Export(std::string_view generator, std::string_view setting,
                                             const EditableMesh& built, engine::Mesh& mesh) {
  // The scan comes before ExportTo, so a division by a zero size is caught while the target mesh
  // is still untouched.
  bool finite = true;
  for (const auto& v : built.vertices) finite = finite && Finite(v);
  for (const auto& n : built.normals) finite = finite && Finite(n);
  for (const auto& uv : built.uvs) finite = finite && Finite(uv);
  if (!finite) {
    engine::Log::Error(std::string(generator) + ": " + std::string(setting) +
                       " gives a degenerate shape (a value that is not finite); no mesh generated");
    return std::nullopt;
  }
  // An empty result can also come from a failed export, in which case nothing is logged here.
  if (!built.ExportTo(mesh)) return std::nullopt;
  return built.stats();
}

}  // namespace game
