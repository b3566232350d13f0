/*
 * Bakes a start platform into plain level geometry: the slab moves out beside the item and the
 * arrow's pose becomes the level's start pose. An incomplete template abandons the bake before
 * anything is moved.
 */
#include "src/authoring/items/LevelStart.h"

namespace game {

void LevelStart::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelStart::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !LevelObjectChild(PLATFORM_NAME)) {
    missing = "child \"" + std::string(PLATFORM_NAME) + "\" of the level object";
  }
  return missing;
}

void LevelStart::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  // This lookup is dereferenced unchecked, so it relies on the completeness check above, for which
  // MissingPiece names the platform.
  MoveBeside(*LevelObjectChild(PLATFORM_NAME));
  // Without an arrow the level's start pose stays as it was.
  if (engine::GameObject* arrow = LevelObjectChild("Arrow")) {
    Level* level = BakedLevel();
    level->hasSpawnPointStart = true;
    level->spawnPointStart =
        OrientedPoint(arrow->GetTransform()->GetPosition(), arrow->GetTransform()->GetRotation());
    engine::DestroyImmediate(arrow);
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
