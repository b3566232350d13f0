/*
 * Checks the template for its station part and, at bake, points the level's single coin pot slot
 * at it.
 */
#include "src/authoring/items/LevelCoinPot.h"

#include "src/level/Level.h"

namespace game {

std::string LevelCoinPot::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !coinpot()) missing = std::string(CoinPot::TYPE_NAME) + " part";
  return missing;
}

void LevelCoinPot::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelCoinPot::PrepareForGame() {
  CoinPot* station = BeginBake(BAKED_NAME, _coinpot);
  if (!station) return;
  // Set only after BeginBake has returned a part, so a failed bake leaves the slot as it was.
  BakedLevel()->coinPot = engine::Ref<CoinPot>(station);
  LevelItem::PrepareForGame();
}

}  // namespace game
