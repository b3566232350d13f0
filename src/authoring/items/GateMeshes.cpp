/*
 * Fits gate bodies to a half width h by copying a source mesh into an EditableMesh, rewriting
 * positions or u there and exporting to a separate output. Rebuild runs both fits and hands the
 * results to the bodies' mesh filters.
 */
#include "src/authoring/items/GateMeshes.h"

#include "engine/mesh/MeshFilter.h"
#include "src/authoring/EditableMesh.h"

namespace game {

void GateMeshes::FitMiddle(const engine::Mesh& source, float h, engine::Mesh& out) {
  EditableMesh mesh(source);
  mesh.uvs.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    engine::Vector3& v = mesh.vertices[i];
    // With h = 3, a vertex at x = 0.5 goes to 3 with u = 6, and one at -0.5 goes to -3 with u =
    // -6.
    v.x = v.x >= 0 ? h : -h;
    mesh.uvs[i].x = 2 * v.x;
  }
  mesh.ExportTo(out);
}

void GateMeshes::FitSide(const engine::Mesh& source, float h, float uSign, engine::Mesh& out) {
  EditableMesh mesh(source);
  mesh.uvs.resize(mesh.vertices.size());
  if (mesh.triangles.size() > 1) {
    for (const int32_t index : mesh.triangles[1]) {
      if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) continue;
      const auto i = static_cast<size_t>(index);
      // Computed from x alone, so a vertex shared by several triangles gets the same u each time;
      // at x = h it is 0.
      mesh.uvs[i].x = uSign * 2 * (mesh.vertices[i].x - h);
    }
  }
  mesh.ExportTo(out);
}

namespace {

engine::Mesh& Made(std::shared_ptr<engine::Mesh>& mesh, const std::string& name) {
  // A mesh made earlier is refilled and keeps its first name, even if itemName has changed since.
  if (!mesh) mesh = std::make_shared<engine::Mesh>(name);
  return *mesh;
}

void Show(engine::GameObject& body, const std::shared_ptr<engine::Mesh>& mesh) {
  if (auto* filter = body.GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
}

}  // namespace

void GateMeshes::Rebuild(const std::string& itemName, const engine::Mesh& sourceMiddle,
                         const engine::Mesh& sourceSide, float h, float leftSign,
                         engine::GameObject& bodyMiddle, engine::GameObject& bodyLeft,
                         engine::GameObject& bodyRight) {
  FitMiddle(sourceMiddle, h, Made(middle, itemName + "_middle"));
  Show(bodyMiddle, middle);
  FitSide(sourceSide, h, leftSign, Made(left, itemName + "_left"));
  Show(bodyLeft, left);
  FitSide(sourceSide, h, -leftSign, Made(right, itemName + "_right"));
  Show(bodyRight, right);
}

}  // namespace game
