/*
 * Checks the template for its key part and bakes that part with the item's difficulty and a new
 * id, then lists it in the level.
 */
#include "src/authoring/items/LevelCollectableKey.h"

#include "src/foundation/Utils.h"
#include "src/level/Level.h"

namespace game {

std::string LevelCollectableKey::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !collectableKey()) {
    missing = std::string(CollectableKey::TYPE_NAME) + " part";
  }
  return missing;
}

void LevelCollectableKey::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelCollectableKey::PrepareForGame() {
  CollectableKey* key = BeginBake(BAKED_NAME, _collectableKey);
  if (!key) return;
  key->difficulty = difficulty;
  // Assigned at each bake, so the id does not carry over from one bake to the next.
  key->uniqueID = Utils::GetUniqueID();
  BakedLevel()->collectableKeys.emplace_back(key);
  LevelItem::PrepareForGame();
}

}  // namespace game
