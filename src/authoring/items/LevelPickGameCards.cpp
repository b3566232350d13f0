/*
 * Requires the card station part on the level object and, at bake, stores that part in the level.
 */
#include "src/authoring/items/LevelPickGameCards.h"

#include "src/level/Level.h"

namespace game {

std::string LevelPickGameCards::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !pickGameCards())
    missing = std::string(PickGameCards::TYPE_NAME) + " part";
  return missing;
}

void LevelPickGameCards::Refresh() {
  // The result is ignored, so the base refresh runs even when the template is incomplete.
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelPickGameCards::PrepareForGame() {
  PickGameCards* station = BeginBake(BAKED_NAME, _pickGameCards);
  if (!station) return;
  BakedLevel()->pickGameCards = engine::Ref<PickGameCards>(station);
  LevelItem::PrepareForGame();
}

}  // namespace game
