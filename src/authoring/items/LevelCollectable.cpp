/*
 * Shows a preview pickup that follows the root's settings for the item's group, and bakes the
 * container without it. Refresh updates the pickup first and then, for coins, the theme's
 * material; PrepareForGame removes the pickup, fills in the container's level, group and id, and
 * lists it in the level.
 */
#include "src/authoring/items/LevelCollectable.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "src/authoring/LevelController.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/Utils.h"
#include "src/level/Collectable.h"
#include "src/level/Level.h"

namespace game {

CollectableContainer* LevelCollectable::collectableContainer() {
  return LevelObjectPart(_collectableContainer, true);
}

CollectableTypes LevelCollectable::GetCollectableType() {
  const LevelController* root = LevelController::parentLevel();
  const auto group = static_cast<size_t>(collectableGroup);
  // The cast to an unsigned type makes a negative group a huge index, so this one comparison also
  // sends it to the coin default.
  if (!root || group >= root->collectableGroupsTypes.size()) return CollectableTypes::coin;
  return root->collectableGroupsTypes[group];
}

bool LevelCollectable::GetCollectableVisibility() {
  const LevelController* root = LevelController::parentLevel();
  const auto group = static_cast<size_t>(collectableGroup);
  if (!root || group >= root->collectableGroupsEnabledStates.size()) return true;
  return root->collectableGroupsEnabledStates[group];
}

void LevelCollectable::RefreshCollectablePlaceholder() {
  if (!TemplateComplete(TemplateUse::Preview)) return;
  CollectableContainer* container = collectableContainer();
  const CollectableTypes type = GetCollectableType();
  // The pickup is replaced only when the type changed or none is held; otherwise a refresh keeps
  // the present one and just updates its visibility and look. The old pickup is destroyed before
  // the new one loads.
  if (type != collectablePlaceholderType || !container->collectable) {
    collectablePlaceholderType = type;
    container->DestroyCollectable(true);
    container->LoadCollectable(type);
  }
  Collectable* preview = container->collectable.Get();
  // Loading may leave the container empty, and then there is nothing to show or colour.
  if (!preview) return;
  preview->GetGameObject()->SetActive(GetCollectableVisibility());
  preview->SetAppearanceForGroup(collectableGroup);
}

void LevelCollectable::Refresh() {
  RefreshCollectablePlaceholder();
  if (GetCollectableType() == CollectableTypes::coin) {
    const std::shared_ptr<LevelTheme> theme = LevelController::theme();
    CollectableContainer* container = collectableContainer();
    // The container is tested again because the placeholder step may have returned early on an
    // incomplete template. A theme without a coin entry leaves the materials as they are.
    if (theme && theme->coin && container) {
      container->collectableMaterials = {theme->coin->main};
      container->RefreshMaterials();
    }
  }
  LevelItem::Refresh();
}

void LevelCollectable::PrepareForGame() {
  if (!BeginBake(BAKED_NAME)) return;
  CollectableContainer* container = collectableContainer();
  // The pickup was only a preview, so it must not stay in the baked container.
  container->DestroyCollectable(true);
  // Not a level part: the container only names its level, it hears none of its events.
  Level* level = BakedLevel();
  container->level = engine::Ref<Level>(level);
  container->collectableGroup = collectableGroup;
  container->uniqueID = Utils::GetUniqueID();
  level->collectableContainers.emplace_back(container);
  LevelItem::PrepareForGame();
}

}  // namespace game
