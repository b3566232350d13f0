/*
 * Gives terrain pieces what sets their variants apart: a name, plus the tag on refresh or the
 * fading component on bake. Refreshing works on the item, baking on the level object, which the
 * class templates fetch before the piece's own bake removes the item.
 */
#include "src/authoring/TerrainVariant.h"

#include <utility>

#include "engine/base/Text.h"
#include "src/authoring/LevelController.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Utils.h"
#include "src/level/Level.h"
#include "src/level/TemporaryTerrain.h"

namespace game {

namespace {

void Rename(LevelItem& item, std::string_view namePrefix) {
  // No separator is added: prefix "Slip" and id 7 give "Slip7".
  item.GetGameObject()->SetName(std::string(namePrefix) + engine::Text::ToString(item.instanceId));
}

}  // namespace

void TerrainVariant::RefreshSlippery(LevelItem& item, std::string_view namePrefix) {
  Rename(item, namePrefix);
  Utils::SetTagWithChildren(item.GetTransform(), std::string(SLIPPERY_TAG));
}

void TerrainVariant::RefreshTemporary(LevelItem& item, std::string_view namePrefix) {
  Rename(item, namePrefix);
}

void TerrainVariant::BakeSlippery(engine::GameObject* levelObject, std::string runtimeName) {
  if (levelObject) levelObject->SetName(std::move(runtimeName));
}

void TerrainVariant::BakeTemporary(engine::GameObject* levelObject, std::string runtimeName,
                                   float fadeTime) {
  // Without a level object there is nothing to name or fade, so the bake ends here.
  if (!levelObject) return;
  levelObject->SetName(std::move(runtimeName));
  auto* temporary = ObjectExtensions::GetOrAddComponent_<TemporaryTerrain>(*levelObject);
  temporary->SetLevel(LevelController::level());
  temporary->fadeTime = fadeTime;
}

}  // namespace game
