#include "src/authoring/items/LevelCustomizableItem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "src/authoring/LevelMeshItem.h"
#include "src/level/Level.h"

namespace game {

void LevelCustomizableItem::PrepareForGame() {
  // Got before the bake begins, so a level object without the part still makes one.
  customizableItem();
  CustomizableItem* group = BeginBake(BAKED_NAME, _customizableItem);
  if (!group) return;
  engine::GameObject* object = levelObject();
  group->children.clear();
  for (LevelPart* part : object->GetComponentsInChildren<LevelPart>(true)) {
    if (part->GetGameObject() == object) continue;
    BindToLevel(*part);
    group->children.emplace_back(part);
  }
  if (GetGameObject()->CompareTag(LevelMeshItem::TAG_HARDCORE_SECTION)) {
    BakedLevel()->hardcoreSectionEntry.emplace_back(object);
  }
  LevelItem::PrepareForGame();
}

}  // namespace game
