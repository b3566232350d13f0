/*
 * Keeps a respawn point's name and theme materials current while the level is edited, then bakes
 * it into the level's list of spawnpoints. Refresh and the bake both work on the Spawnpoint part
 * of the level object, and MissingPiece reports that part when it is absent.
 */
#include "src/authoring/items/LevelSpawnpoint.h"

#include <memory>

#include "src/authoring/LevelController.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/Level.h"

namespace game {

void LevelSpawnpoint::SetSpawnpointNumber(int32_t number) {
  spawnpointNumber = number;
  UpdateName();
}

void LevelSpawnpoint::UpdateName() {
  GetGameObject()->SetName("SP " + std::to_string(spawnpointNumber));
}

void LevelSpawnpoint::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelSpawnpoint::Refresh() {
  UpdateName();
  if (TemplateComplete(TemplateUse::Preview)) {
    const std::shared_ptr<LevelTheme> theme = LevelController::theme();
    if (theme && theme->spawnpoint) spawnpoint()->SetMaterials(*theme->spawnpoint);
  }
  LevelItem::Refresh();
}

std::string LevelSpawnpoint::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  // The inherited complaint comes first; the part is looked up only when the base finds nothing
  // missing.
  if (missing.empty() && !spawnpoint()) missing = "Spawnpoint part on its level object";
  return missing;
}

void LevelSpawnpoint::PrepareForGame() {
  Spawnpoint* part = BeginBake(BAKED_NAME, _spawnpoint);
  if (!part) return;
  part->spawnpointNumber = spawnpointNumber;
  // Without an arrow the part keeps the pose its template gave it.
  if (engine::GameObject* arrow = LevelObjectChild("Arrow")) {
    // The pose is copied out before the arrow is destroyed, because this transform goes with it.
    const engine::Transform* t = arrow->GetTransform();
    part->spawnPoint = OrientedPoint(t->GetPosition(), t->GetRotation());
    engine::DestroyImmediate(arrow);
  }
  BakedLevel()->spawnpoints.emplace_back(part);
  LevelItem::PrepareForGame();
}

}  // namespace game
