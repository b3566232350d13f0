#include "src/authoring/items/LevelSlotMachine.h"

#include "engine/math/Quat.h"
#include "src/level/Level.h"

namespace game {

std::string LevelSlotMachine::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !slotMachine()) missing = std::string(SlotMachine::TYPE_NAME) + " part";
  return missing;
}

void LevelSlotMachine::Refresh() {
  const bool complete = TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
  if (!complete) return;
  // Our reel unit is modelled standing at the container's rest turn, which play keeps about the
  // vertical; a preview tipped onto its back would be baked so.
  SlotMachine* machine = slotMachine();
  if (machine->slotsContainer) machine->slotsContainer->SetLocalRotation(engine::Quat::IDENTITY);
}

void LevelSlotMachine::PrepareForGame() {
  SlotMachine* station = BeginBake(BAKED_NAME, _slotMachine);
  if (!station) return;
  BakedLevel()->slotMachine = engine::Ref<SlotMachine>(station);
  LevelItem::PrepareForGame();
}

}  // namespace game
