#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/items/LevelSkinableItem.h"
#include "src/level/Level.h"

namespace game {

// The skinable obstacles that stand still (box, crate, wall): the runtime part sits on the level
// object itself, which the bake moves out under the kind's name.
template <class PartT>
class LevelSkinableFixed : public LevelSkinableOf<PartT> {
 public:
  engine::GameObject* CarrierObject() override { return this->levelObject(); }

  void Refresh() override {
    this->RefreshLocation();
    this->GetGameObject()->SetName(std::string(BakedName()) + " " +
                                   std::to_string(this->instanceId));
    engine::GameObject* object = this->levelObject();
    if (!object) return;
    object->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    PartT* part = this->skinable();
    part->skin = this->skin;
    GiveSizes(*part);
    part->UpdateSkin();
    AfterRefresh(*object);
  }

  void PrepareForGame() override {
    if (!this->TemplateComplete(PlacedItem::TemplateUse::Bake)) {
      this->AbandonBake();
      return;
    }
    engine::GameObject* object = this->levelObject();
    PartT* part = this->skinable();
    object->SetName(std::string(BakedName()));
    this->MoveBeside(*object);
    this->BindToLevel(*part);
    LevelList(*this->BakedLevel()).emplace_back(part);
    part->skin = this->skin;
    part->skinLocked = this->skinLocked;
    GiveSizes(*part);
    this->DestroySkinPreview(*part);
    AfterBake(*object);
    LevelItem::PrepareForGame();
  }

 protected:
  // "Skinable Box": the baked level object's name, and the item's before its id.
  virtual std::string_view BakedName() const = 0;
  virtual void GiveSizes(PartT& part) const = 0;
  virtual std::vector<engine::Ref<PartT>>& LevelList(Level& level) const = 0;
  virtual void AfterRefresh(engine::GameObject& levelObject) { (void)levelObject; }
  virtual void AfterBake(engine::GameObject& levelObject) { (void)levelObject; }
};

}  // namespace game
