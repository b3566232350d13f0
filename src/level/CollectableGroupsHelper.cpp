/*
 * Gives placeholder pickups one material per group and fades a group by changing its material's
 * alpha. All access goes through one shared State, which GetMaterialForGroup initialises on
 * demand, so callers need no set-up call.
 */
#include "src/level/CollectableGroupsHelper.h"

#include "src/foundation/ColorUtils.h"
#include "src/foundation/Single.h"

namespace game {

CollectableGroupsHelper::State& CollectableGroupsHelper::S() { return Single<State>::State(); }

void CollectableGroupsHelper::Init() {
  State& s = S();
  // A second run would empty the materials again, so only the first one gets past here.
  if (s.initialized) return;
  s.materials = {};
  s.initialized = true;
}

std::shared_ptr<engine::Material> CollectableGroupsHelper::GetMaterialForGroup(
    CollectableGroups group) {
  return GetMaterialForGroup(static_cast<int>(group));
}

std::shared_ptr<engine::Material> CollectableGroupsHelper::GetMaterialForGroup(int groupIndex) {
  Init();
  // Keeps the index inside the array: 4 is the last group, while 5 or -1 falls through to the
  // default.
  if (groupIndex >= 0 && groupIndex < GROUP_COUNT) {
    return S().materials[static_cast<size_t>(groupIndex)];
  }
  return S().defaultMaterial;
}

void CollectableGroupsHelper::SetEnabled(CollectableGroups group, bool state) {
  SetEnabled(static_cast<int>(group), state);
}

void CollectableGroupsHelper::SetEnabled(int groupIndex, bool state) {
  const std::shared_ptr<engine::Material> material = GetMaterialForGroup(groupIndex);
  if (!material) return;
  // Changes the material object itself, so whatever shares it fades too.
  material->SetColor("_Color",
                     ColorUtils::SetAlpha(material->GetColor("_Color"), state ? 1.0f : 0.2f));
}

void CollectableGroupsHelper::EnableAll() {
  for (int i = 0; i < GROUP_COUNT; ++i) SetEnabled(i, true);
  // Past the groups: the default material.
  SetEnabled(999, true);
}

void CollectableDummy::SetAppearanceForGroup(CollectableGroups collectableGroup) {
  if (engine::Renderer* shown = renderer.Get()) {
    shown->SetSharedMaterial(CollectableGroupsHelper::GetMaterialForGroup(collectableGroup));
  }
}

}  // namespace game
