/*
 * Previews the ticket template and bakes it into the level's rvTicket slot.
 */
#include "src/authoring/items/LevelRVTicket.h"

#include "src/level/Level.h"

namespace game {

std::string LevelRVTicket::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  // The part is looked for only when the base finds nothing missing, so the first gap is the one
  // named.
  if (missing.empty() && !rvTicket()) missing = std::string(RVTicket::TYPE_NAME) + " part";
  return missing;
}

void LevelRVTicket::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelRVTicket::PrepareForGame() {
  RVTicket* station = BeginBake(BAKED_NAME, _rvTicket);
  // A bake that cannot begin leaves the level's slot untouched.
  if (!station) return;
  BakedLevel()->rvTicket = engine::Ref<RVTicket>(station);
  LevelItem::PrepareForGame();
}

}  // namespace game
