#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Random.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/ObstacleSkinNames.h"
#include "src/level/SkinHandler.h"

namespace game {

// What every skinable obstacle shares, over the level part it is (Part: LevelPart or
// MovingObject). Its look is the skin of value `skin` of its kind, loaded by its SkinHandler from
// the resource named by the kind's prefix and the value's name ("HammerMace"), then sized through
// the skin's own component by the kind (Derived::SizeSkin, called only when a skin is loaded).
//
// At level init a part whose skin the content locks loads it; when the level sets its skinables
// up it unlocks every one, gives it the level's look of its kind and updates it. Derived kinds
// name `skinNamePrefix` and may add a step before the locked update (BeforeLockedSkin).
template <class Derived, class Part, class Skins>
class Skinable : public Part {
 public:
  using SkinsType = Skins;

  Skins skin = Skins::PlaceHolder;
  // The level content fixes this obstacle's look; the level's setup unlocks it.
  bool skinLocked = false;

  // The handler on the obstacle's own object, added when missing, then kept.
  SkinHandler* skinable() {
    SkinHandler* cached = _skinable.Get();
    // A copy of an obstacle must not keep the original's handler.
    if (!cached || cached->GetGameObject() != this->GetGameObject()) {
      cached = ObjectExtensions::GetOrAddComponent_<SkinHandler>(*this->GetGameObject());
      _skinable = cached;
    }
    return cached;
  }

  // Loads (or keeps) the skin of `skin` and sizes it; a missing skin sizes nothing.
  void UpdateSkin() {
    SkinHandler* handler = skinable();
    handler->skinName =
        engine::Text::Format("{0}{1}", Derived::skinNamePrefix, ObstacleSkinName(skin));
    if (engine::GameObject* loaded = handler->UpdateSkin()) {
      static_cast<Derived*>(this)->SizeSkin(*loaded);
    }
  }

  void SetSkin(Skins value) {
    skin = value;
    UpdateSkin();
  }

  // Random: a uniform pick among the named looks, never the neutral one. Otherwise the look after
  // `skin` in the cycle 1, 2 .. n, 1.
  Skins GetNextSkin(bool random) const {
    constexpr int32_t named = OBSTACLE_SKIN_COUNT<Skins> - 1;
    if (random) return static_cast<Skins>(engine::Random::Range(1, named + 1));
    return static_cast<Skins>(static_cast<int32_t>(skin) % named + 1);
  }

  void DestroySkin(bool immediate) { skinable()->DestroySkin(immediate); }

  void OnLevelInit() override {
    Part::OnLevelInit();
    static_cast<Derived*>(this)->BeforeLockedSkin();
    if (skinLocked) UpdateSkin();
  }

  // The fields of the part, then the skin's, for the kind's own list.
  static auto SkinFields() {
    return std::make_tuple(engine::Field("skin", &Skinable::skin),
                           engine::Field("skinLocked", &Skinable::skinLocked));
  }

 protected:
  void BeforeLockedSkin() {}

  // The skin's sizing component; none (logged) when the skin carries none.
  template <class SkinComponent>
  SkinComponent* SkinPart(engine::GameObject& loaded) const {
    if (auto* component = loaded.GetComponent<SkinComponent>()) return component;
    engine::Log::Error("[" + std::string(Derived::TYPE_NAME) + "] skin " + loaded.GetName() +
                       " of " + this->GetGameObject()->GetName() + " carries no " +
                       std::string(SkinComponent::TYPE_NAME) + "; left unsized");
    return nullptr;
  }

 private:
  engine::Ref<SkinHandler> _skinable;
};

}  // namespace game
