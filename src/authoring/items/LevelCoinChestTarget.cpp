/*
 * Checks that the template has its chest part and bakes that part under a fixed name, adding no
 * data of its own.
 */
#include "src/authoring/items/LevelCoinChestTarget.h"

namespace game {

void LevelCoinChestTarget::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelCoinChestTarget::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !coinChestTarget()) {
    missing = std::string(CoinChestTarget::TYPE_NAME) + " part";
  }
  return missing;
}

void LevelCoinChestTarget::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelCoinChestTarget::PrepareForGame() {
  // A bake that could not begin ends here, before the base class's final step.
  if (!BeginBake(BAKED_NAME, _coinChestTarget)) return;
  LevelItem::PrepareForGame();
}

}  // namespace game
