/*
 * Carries a checkpoint's number from the authored item to the baked part. The number shows in the
 * object's name while authoring; the bake copies it into the part and adds the part to the level's
 * checkpoints.
 */
#include "src/authoring/items/LevelCheckpoint.h"

#include "src/level/Level.h"

namespace game {

void LevelCheckpoint::SetCheckpointNumber(int32_t number) {
  checkpointNumber = number;
  UpdateName();
}

void LevelCheckpoint::UpdateName() {
  GetGameObject()->SetName("CP " + std::to_string(checkpointNumber));
}

void LevelCheckpoint::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelCheckpoint::Refresh() {
  UpdateName();
  // The result is not used: the base refresh follows even when the template is incomplete.
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

std::string LevelCheckpoint::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !checkpoint()) missing = "Checkpoint part on its level object";
  return missing;
}

void LevelCheckpoint::PrepareForGame() {
  Checkpoint* part = BeginBake(BAKED_NAME, _checkpoint);
  if (!part) return;
  part->checkpointNumber = checkpointNumber;
  // Entries stand in the order of baking; the number travels in the part, not in the list
  // position.
  BakedLevel()->checkpoints.emplace_back(part);
  LevelItem::PrepareForGame();
}

}  // namespace game
