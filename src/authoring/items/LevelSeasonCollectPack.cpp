/*
 * Previews the pack's template and bakes it down to a flag and a world pose on the level.
 */
#include "src/authoring/items/LevelSeasonCollectPack.h"

#include "engine/core/Transform.h"
#include "src/level/Level.h"

namespace game {

void LevelSeasonCollectPack::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

void LevelSeasonCollectPack::Refresh() {
  TemplateComplete(TemplateUse::Preview);
  LevelItem::Refresh();
}

void LevelSeasonCollectPack::PrepareForGame() {
  // An incomplete template abandons the bake before the level is touched, so the flag never
  // appears without its pose.
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  Level* level = BakedLevel();
  level->hasSeasonCollectPack = true;
  level->seasonCollectPackLocation =
      OrientedPoint(GetTransform()->GetPosition(), GetTransform()->GetRotation());
  LevelItem::PrepareForGame();
}

}  // namespace game
