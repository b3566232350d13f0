#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/TutorialZone.h"

namespace game {

// A tutorial's stretch of the course. The tutorial itself is a behaviour on the level object
// (the interface's); the zone hands it the level at the bake. An item without a level object
// makes an empty one.
class LevelTutorialZone : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelTutorialZone";
  static constexpr std::string_view BAKED_NAME = "TutorialZone";

  engine::Ref<TutorialZone> _tutorialZone;

  engine::GameObject* levelObject() override;
  // Added to the level object when missing.
  TutorialZone* tutorialZone() { return LevelObjectPart(_tutorialZone, true); }

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  // The origin, turned so that its surface faces down the course as the zone's template does.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("_tutorialZone", &LevelTutorialZone::_tutorialZone)));
  }
};

}  // namespace game
