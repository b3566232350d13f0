#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/OrientedPoint.h"

namespace game {

class Level;

// What the skinable obstacle items share beyond the placed-item pattern: they make their own
// level object (and the child that carries a moving obstacle) while a level is edited, so a bare
// item becomes a working obstacle; in the game a missing one is the template's fault, told by the
// bake.
class LevelSkinableItem : public PlacedItem {
 public:
  // The child "LevelObject"; made while editing (on the obstacle layer, selecting the item), and
  // the item then refreshes itself.
  engine::GameObject* levelObject() override;

 protected:
  // The level object's child `name`, made like the level object while editing; not refreshed.
  engine::GameObject* Carrier(engine::Ref<engine::GameObject>& cache, std::string_view name);
  // A pose of the level object's space, in world space when asked (without the object's scale).
  OrientedPoint InSpace(const OrientedPoint& local, engine::Space relativeTo);
  // "[<class>] '<item>': ".
  std::string LogHead() const;
  // Gone at once outside play; at the end of the frame in play, where something may still read
  // it this frame.
  static void DestroyPreviewObject(engine::GameObject* object);

 private:
  engine::GameObject* MakeObstacleChild(engine::Transform& parent, std::string_view name);
};

// A skinable item of one runtime kind: the look it previews and bakes, on the part cached on its
// carrier (the level object itself or one named child of it).
template <class PartT>
class LevelSkinableOf : public LevelSkinableItem {
 public:
  using Skins = typename PartT::SkinsType;

  Skins skin = Skins::PlaceHolder;
  // The runtime part keeps this look instead of the level's.
  bool skinLocked = false;

  // The object the runtime part lives on; none when it is missing outside editing.
  virtual engine::GameObject* CarrierObject() = 0;
  // The carrier's name below the level object; empty when the level object carries the part.
  virtual std::string_view CarrierName() const { return {}; }

  // Got or added on the carrier; none without one.
  PartT* skinable() {
    engine::GameObject* carrier = CarrierObject();
    if (!carrier) return nullptr;
    PartT* cached = _skinable.Get();
    if (!cached || cached->GetGameObject() != carrier) {
      cached = ObjectExtensions::GetOrAddComponent_<PartT>(*carrier);
      _skinable = cached;
    }
    return cached;
  }

  static auto SkinFields() {
    using S = LevelSkinableOf;
    return std::make_tuple(engine::Field("skin", &S::skin),
                           engine::Field("skinLocked", &S::skinLocked));
  }

 protected:
  std::string MissingPiece() override {
    std::string missing = PlacedItem::MissingPiece();
    if (missing.empty() && !CarrierObject()) {
      missing = "child \"" + std::string(CarrierName()) + "\" of the level object";
    }
    return missing;
  }

  // The authored look is only a preview: the runtime part loads its own at level start.
  static void DestroySkinPreview(PartT& part) {
    // Nothing loaded (an item never refreshed) is nothing to remove, not a fault.
    if (!part.skinable()->loadedSkin) return;
    part.DestroySkin(!engine::Application::IsPlaying());
  }

 private:
  engine::Ref<PartT> _skinable;
};

}  // namespace game
