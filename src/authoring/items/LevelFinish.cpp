/*
 * Fits the finish platform's three body meshes and its trigger to a fixed width, then registers
 * the baked part with the level. Refresh goes through RefreshShape, which rebuilds the meshes
 * before it places the ends, and only then runs the base refresh.
 */
#include "src/authoring/items/LevelFinish.h"

#include "engine/base/Log.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/items/GateParts.h"

namespace game {

engine::MeshFilter* LevelFinish::middleMeshFilter() {
  FinishPlatform* part = finishPlatform();
  return part ? gateparts::FilterOf(_middleMeshFilter, part->bobyMiddle) : nullptr;
}

engine::MeshFilter* LevelFinish::leftMeshFilter() {
  FinishPlatform* part = finishPlatform();
  return part ? gateparts::FilterOf(_leftMeshFilter, part->bobyEndLeft) : nullptr;
}

engine::MeshFilter* LevelFinish::rightMeshFilter() {
  FinishPlatform* part = finishPlatform();
  return part ? gateparts::FilterOf(_rightMeshFilter, part->bobyEndRight) : nullptr;
}

void LevelFinish::Init() {
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  canHaveLevelSetup = false;
  LevelItem::Init();
  Refresh();
}

void LevelFinish::Refresh() {
  RefreshShape();
  LevelItem::Refresh();
}

void LevelFinish::RefreshShape() {
  // RefreshMeshes also returns true for an incomplete template, so completeness is tested again
  // before the part is used.
  if (!RefreshMeshes() || !TemplateComplete(TemplateUse::Preview)) return;
  FinishPlatform* part = finishPlatform();
  part->triggerCollider->GetTransform()->SetLocalScale(engine::Vector3(size, 1, 1));
  // HALF_MIDDLE is 4.3 / 2 - 0.74 = 1.41. An end 0.74 wide starting there reaches 2.15, half the
  // full width.
  part->bobyEndLeft->GetTransform()->SetLocalPosition(engine::Vector3(-HALF_MIDDLE, 0, 0));
  part->bobyEndRight->GetTransform()->SetLocalPosition(engine::Vector3(HALF_MIDDLE, 0, 0));
}

bool LevelFinish::RefreshMeshes() {
  if (!originalMeshSide || !originalMeshMiddle) {
    if (engine::GameObject* held = levelObject()) engine::DestroyImmediate(held);
    if (!levelObject()) engine::Log::Error(GetName() + "  LevelObject not created");
    return false;
  }
  // True here means that the source meshes exist, not that anything was rebuilt.
  if (!TemplateComplete(TemplateUse::Preview)) return true;
  meshes.Rebuild(GetName(), *originalMeshMiddle, *originalMeshSide, HALF_MIDDLE, -1.0f,
                 *middleMeshFilter()->GetGameObject(), *leftMeshFilter()->GetGameObject(),
                 *rightMeshFilter()->GetGameObject());
  return true;
}

std::string LevelFinish::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  // The part must be known to exist before MissingBodies, which takes it by reference, can look at
  // its pieces.
  const FinishPlatform* part = finishPlatform();
  if (!part) return "FinishPlatform part on its level object";
  return gateparts::MissingBodies(*part, "FinishPlatform");
}

void LevelFinish::PrepareForGame() {
  FinishPlatform* part = BeginBake(BAKED_NAME, _finishPlatform);
  if (!part) return;
  BakedLevel()->finishPlatform = engine::Ref<FinishPlatform>(part);
  LevelItem::PrepareForGame();
}

}  // namespace game
