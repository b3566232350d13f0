/*
 * Lays out a template-built flap for its authored width, length and angle, and gives it a mesh of
 * its own with texture coordinates to match. Refresh places the pieces held by the HingePlatform
 * part, but only once the template is reported complete, and then hands over to
 * RefreshPlatformMesh. The bake copies width and length into the same part.
 */
#include "src/authoring/items/LevelHingePlatform.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
  return object.Get() ? object->GetTransform() : nullptr;
}

}  // namespace

// Searches the platform piece only while the cached reference is empty. A failed search leaves it
// empty, so the next call tries again.
engine::MeshFilter* LevelHingePlatform::meshFilterPlatform() {
  if (engine::MeshFilter* held = _meshFilterPlatform.Get()) return held;
  HingePlatform* part = hingePlatform();
  if (!part || !part->platform) return nullptr;
  _meshFilterPlatform =
      engine::Ref<engine::MeshFilter>(part->platform->GetComponent<engine::MeshFilter>());
  return _meshFilterPlatform.Get();
}

// Returns the first gap found, or an empty string when nothing is missing. The order matters: the
// part is checked before its pieces are read, and the mesh last, since it is reached through the
// platform piece.
std::string LevelHingePlatform::MissingPiece() {
  std::string missing = ObstacleItem::MissingPiece();
  if (!missing.empty()) return missing;
  const HingePlatform* part = hingePlatform();
  if (!part) return "HingePlatform part on its level object";
  const std::pair<const char*, bool> pieces[] = {
      {"platformParent", part->platformParent.Get() != nullptr},
      {"mount", part->mount.Get() != nullptr},
      {"mountCollider", part->mountCollider.Get() != nullptr},
      {"nut1", part->nut1.Get() != nullptr},
      {"nut2", part->nut2.Get() != nullptr},
      {"platform", part->platform.Get() != nullptr},
  };
  for (const auto& [name, present] : pieces) {
    if (!present) return std::string("HingePlatform ") + name;
  }
  const engine::MeshFilter* filter = meshFilterPlatform();
  if (!filter || !filter->GetSharedMesh()) return "mesh on the HingePlatform platform";
  return {};
}

void LevelHingePlatform::Init() {
  LevelItem::Init();
  Refresh();
}

void LevelHingePlatform::Refresh() {
  GetGameObject()->SetName("Hinge Platform " + std::to_string(instanceId));
  if (TemplateComplete(TemplateUse::Preview)) {
    const float w = platformWidth;
    const float l = platformLenght;
    HingePlatform* part = hingePlatform();
    engine::Transform* plate = TransformOf(part->platform);
    plate->SetLocalScale(Vector3(w, l, 0.25f));
    // The centre moves out by half the length, so at length 4 it sits at 2.25 and an extra metre
    // shifts it by 0.5.
    plate->SetLocalPosition(Vector3(0, 0, l / 2 + 0.25f));
    TransformOf(part->nut1)->SetLocalPosition(Vector3(-(w - 1) / 2, 0, 0));
    TransformOf(part->nut2)->SetLocalPosition(Vector3((w - 1) / 2, 0, 0));
    // Only the stretched share is scaled, so the whole mount grows with the width: width 1 gives
    // scale 1, width 4 gives 3.6935 / 0.6935, about 5.33.
    TransformOf(part->mount)->SetLocalScale(Vector3((w - MOUNT_FIXED) / MOUNT_STRETCHED, 1, 1));
    part->mountCollider->GetTransform()->SetLocalScale(Vector3(w + 0.35f, 0.5f, 0.5f));
    TransformOf(part->platformParent)
        ->SetLocalRotation(engine::Quat::Euler(platformAngle - 90, 0, 0));
    RefreshPlatformMesh();
  }
  RefreshLocation();
}

void LevelHingePlatform::RefreshPlatformMesh() {
  engine::MeshFilter* filter = meshFilterPlatform();
  if (!filter || !filter->GetSharedMesh()) return;
  // The clone is made once and then reused. It becomes the filter's shared mesh below, so later
  // refreshes rewrite the item's own copy and leave the template's mesh alone.
  if (!meshForPlatform || !meshForPlatform->IsReadable()) {
    engine::Log::Info("Create new mesh for hinge platform: " + GetName());
    meshForPlatform = CloneMesh(*filter->GetSharedMesh());
    meshForPlatform->SetName(GetName());
  }
  const std::vector<Vector3>& vertices = meshForPlatform->GetVertices();
  const std::vector<Vector3>& normals = meshForPlatform->GetNormals();
  std::vector<Vector2> uvs;
  meshForPlatform->GetUVs(0, uvs);
  // Pads a mesh that has fewer coordinates than vertices, so that indexing by vertex below stays
  // in range.
  uvs.resize(vertices.size());
  // The large faces tile once per metre from their centre; the rims keep the model's mapping.
  for (size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
    if (std::abs(normals[i].z) <= 0.1f) continue;
    const float sx = vertices[i].x >= 0 ? 1.0f : -1.0f;
    const float sy = vertices[i].y >= 0 ? 1.0f : -1.0f;
    // Only the sign of x and y counts, so vertices are taken as face corners. With width 1 and
    // length 4, u runs from 0 to 1 and v from -1.5 to 2.5, which is four tiles. Nothing is read
    // from the old coordinates, so repeated refreshes do not add up.
    uvs[i] = Vector2(0.5f + sx * platformWidth / 2, 0.5f + sy * platformLenght / 2);
  }
  meshForPlatform->SetUVs(0, uvs);
  filter->SetSharedMesh(meshForPlatform);
}

std::shared_ptr<engine::Mesh> LevelHingePlatform::CloneMesh(const engine::Mesh& source) {
  return std::make_shared<engine::Mesh>(source.Clone());
}

std::shared_ptr<engine::PhysicsMaterial> LevelHingePlatform::GetPhysicsMaterial() {
  return LoadPhysicsMaterial("HingePlatform");
}

void LevelHingePlatform::PrepareForGame() {
  HingePlatform* part = BeginBake("Hinge Platform", _hingePlatform);
  if (!part) return;
  part->platformLenght = platformLenght;
  part->platformWidth = platformWidth;
  LevelItem::PrepareForGame();
}

}  // namespace game
