/*
 * Previews the template and, at the bake, writes the item's world pose and a presence flag into
 * the level.
 */
#include "src/authoring/items/LevelSeasonCollectItem.h"

#include "engine/core/Transform.h"
#include "src/level/Level.h"

namespace game {

void LevelSeasonCollectItem::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelSeasonCollectItem::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelSeasonCollectItem::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  Level* level = BakedLevel();
  // The level holds one flag and one pose, so a later item overwrites an earlier one.
  level->hasSeasonCollectItem = true;
  level->seasonCollectItemLocation =
      OrientedPoint(GetTransform()->GetPosition(), GetTransform()->GetRotation());
  LevelItem::PrepareForGame();
}

}  // namespace game
