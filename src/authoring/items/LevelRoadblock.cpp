/*
 * Builds a barrier of the authored width by reshaping a copy of the source mesh, then fits a box
 * collider to it. RefreshMeshes gates the collider step: it returns true only once the barrier and
 * its filter have been reached. The bake moves the barrier out beside the item and makes it a
 * static obstacle.
 */
#include "src/authoring/items/LevelRoadblock.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/EditableMesh.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

engine::MeshFilter* LevelRoadblock::barrierFilter() {
  // The cached filter is used while its reference resolves; otherwise the first child is searched
  // again.
  if (engine::MeshFilter* cached = _barrierFilter.Get()) return cached;
  engine::GameObject* object = levelObject();
  if (!object || object->GetTransform()->GetChildCount() == 0) return nullptr;
  engine::GameObject* first = object->GetTransform()->GetChild(0)->GetGameObject();
  _barrierFilter = engine::Ref<engine::MeshFilter>(first->GetComponent<engine::MeshFilter>());
  return _barrierFilter.Get();
}

engine::GameObject* LevelRoadblock::barrier() {
  engine::MeshFilter* filter = barrierFilter();
  return filter ? filter->GetGameObject() : nullptr;
}

engine::BoxCollider* LevelRoadblock::collider() {
  if (engine::BoxCollider* cached = _collider.Get()) return cached;
  engine::GameObject* object = barrier();
  if (!object) return nullptr;
  _collider = engine::Ref<engine::BoxCollider>(
      ObjectExtensions::GetOrAddComponent_<engine::BoxCollider>(*object));
  return _collider.Get();
}

void LevelRoadblock::Init() {
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

void LevelRoadblock::Refresh() {
  if (RefreshMeshes()) {
    engine::BoxCollider* box = collider();
    // Raised by half the height, so the box stands on y = 0.
    box->SetCenter(engine::Vector3(0, HEIGHT / 2, 0));
    box->SetSize(engine::Vector3(size, HEIGHT, DEPTH));
  }
  RefreshLocation();
}

bool LevelRoadblock::RefreshMeshes() {
  if (!originalMeshSerialized) {
    if (engine::GameObject* held = levelObject()) engine::DestroyImmediate(held);
    if (!levelObject()) engine::Log::Error(GetName() + "  LevelObject not created");
    return false;
  }
  if (!TemplateComplete(TemplateUse::Preview)) return false;
  // Made once and exported into again on later refreshes, so the filter keeps sharing the same
  // mesh.
  if (!mesh)
    mesh = std::make_shared<engine::Mesh>(std::string(MESH_PREFIX) + std::to_string(instanceId));
  // Works on a copy, since roadblocks copied from one another share the source mesh.
  EditableMesh copy(*originalMeshSerialized);
  for (size_t i = 0; i < copy.vertices.size(); ++i) {
    engine::Vector3& v = copy.vertices[i];
    // Only the sign of x survives, so each vertex snaps to one of the two ends: size 6 puts them
    // at -3 and 3. On the long faces u then runs from -1.5 to 1.5, three texture units against one
    // at size 2.
    v.x = (v.x >= 0 ? 1.0f : -1.0f) * size / 2;
    // The two end faces keep their own texture; the long faces tile along the width.
    if (std::abs(copy.normals[i].x) < 0.9f) copy.uvs[i].x = v.x / 2;
  }
  copy.ExportTo(*mesh);
  barrierFilter()->SetSharedMesh(mesh);
  return true;
}

void LevelRoadblock::PrepareLevelSetup() { AddObjectToLevelSetup(barrier()); }

std::string LevelRoadblock::MissingPiece() {
  // Checked first, because without a source mesh the level object is discarded and the other
  // pieces cannot be there.
  if (!originalMeshSerialized) return "source mesh originalMeshSerialized";
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  if (!barrierFilter()) return "barrier (the level object's first child) with a mesh filter";
  return {};
}

void LevelRoadblock::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  engine::GameObject* object = barrier();
  // The barrier has to leave the item before the base bake, which takes the remaining template
  // away.
  MoveBeside(*object);
  object->SetName(std::string(BAKED_PREFIX) + std::to_string(instanceId));
  object->SetStatic(true);
  object->SetLayer(Layers::Obstacle);
  // The rest of the template goes with the item.
  LevelItem::PrepareForGame();
}

}  // namespace game
