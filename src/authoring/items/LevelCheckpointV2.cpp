/*
 * Builds a gate of adjustable width from a middle mesh and a side mesh, and bakes it with its
 * number and spawn pose. Refresh goes through RefreshShape, which first has RefreshMeshes rebuild
 * the three body meshes and then places the ends, trigger and arrow around them. HalfMiddle feeds
 * both steps, so that meshes and positions agree.
 */
#include "src/authoring/items/LevelCheckpointV2.h"

#include "engine/base/Log.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/items/GateParts.h"

namespace game {

engine::GameObject* LevelCheckpointV2::arrow() {
  // An empty cache is searched again on the next call, so a child that appears later is still
  // found.
  if (engine::GameObject* cached = _arrow.Get()) return cached;
  _arrow = engine::Ref<engine::GameObject>(LevelObjectChild("Arrow"));
  return _arrow.Get();
}

engine::MeshFilter* LevelCheckpointV2::middleMeshFilter() {
  CheckpointV2* part = checkpointV2();
  // Null while there is no checkpoint part, since the filter is found through the part's body.
  return part ? gateparts::FilterOf(_middleMeshFilter, part->bobyMiddle) : nullptr;
}

engine::MeshFilter* LevelCheckpointV2::leftMeshFilter() {
  CheckpointV2* part = checkpointV2();
  return part ? gateparts::FilterOf(_leftMeshFilter, part->bobyEndLeft) : nullptr;
}

engine::MeshFilter* LevelCheckpointV2::rightMeshFilter() {
  CheckpointV2* part = checkpointV2();
  return part ? gateparts::FilterOf(_rightMeshFilter, part->bobyEndRight) : nullptr;
}

void LevelCheckpointV2::SetCheckpointNumber(int32_t number) {
  checkpointNumber = number;
  UpdateName();
}

void LevelCheckpointV2::UpdateName() {
  GetGameObject()->SetName("CP " + std::to_string(checkpointNumber) + " V2");
}

void LevelCheckpointV2::Init() {
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  canHaveLevelSetup = false;
  LevelItem::Init();
  Refresh();
}

void LevelCheckpointV2::Refresh() {
  UpdateName();
  RefreshShape();
  // The base Refresh is not called here; the location is refreshed directly, after the shape.
  RefreshLocation();
}

void LevelCheckpointV2::RefreshShape() {
  if (!RefreshMeshes() || !TemplateComplete(TemplateUse::Preview)) return;
  CheckpointV2* part = checkpointV2();
  // With size 5, h is 2.5 - 0.41 = 2.09: the ends sit at -2.09 and 2.09 and the trigger is scaled
  // to the full 5. The size must exceed 0.82 for h to be positive.
  const float h = HalfMiddle();
  part->triggerCollider->GetTransform()->SetLocalScale(engine::Vector3(size, 1, 1));
  part->bobyEndLeft->GetTransform()->SetLocalPosition(engine::Vector3(-h, 0, 0));
  part->bobyEndRight->GetTransform()->SetLocalPosition(engine::Vector3(h, 0, 0));
  if (engine::GameObject* pad = part->bobySpawnpoint.Get()) pad->SetActive(isSpawnpoint);
  arrow()->SetActive(isSpawnpoint);
}

bool LevelCheckpointV2::RefreshMeshes() {
  if (!originalMeshSide || !originalMeshMiddle) {
    // Without both source meshes no body can be built: the held level object is destroyed, and the
    // false result keeps RefreshShape away from its parts.
    if (engine::GameObject* held = levelObject()) engine::DestroyImmediate(held);
    if (!levelObject()) engine::Log::Error(GetName() + "  LevelObject not created");
    return false;
  }
  // True says only that both source meshes are set, not that anything was rebuilt, which is why
  // RefreshShape asks TemplateComplete itself.
  if (!TemplateComplete(TemplateUse::Preview)) return true;
  meshes.Rebuild(GetName(), *originalMeshMiddle, *originalMeshSide, HalfMiddle(), 1.0f,
                 *middleMeshFilter()->GetGameObject(), *leftMeshFilter()->GetGameObject(),
                 *rightMeshFilter()->GetGameObject());
  return true;
}

std::string LevelCheckpointV2::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  const CheckpointV2* part = checkpointV2();
  if (!part) return "CheckpointV2 part on its level object";
  // Looked up only once the part is known to exist; the bodies come last, as they are read from
  // that part.
  if (!arrow()) return "child \"Arrow\" of the level object";
  return gateparts::MissingBodies(*part, "CheckpointV2");
}

void LevelCheckpointV2::PrepareForGame() {
  CheckpointV2* part = BeginBake(BAKED_NAME, _checkpointV2);
  if (!part) return;
  part->checkpointNumber = checkpointNumber;
  part->isSpawnpoint = isSpawnpoint;
  // Recorded even when the gate is no spawnpoint: the part decides what to make of it.
  engine::GameObject* pointer = arrow();
  part->spawnpoint =
      OrientedPoint(pointer->GetTransform()->GetPosition(), pointer->GetTransform()->GetRotation());
  BakedLevel()->checkpointsV2.emplace_back(part);
  // The arrow may go only after its pose has been copied above; the baked gate keeps the pose and
  // not the object.
  engine::DestroyImmediate(pointer);
  LevelItem::PrepareForGame();
}

}  // namespace game
