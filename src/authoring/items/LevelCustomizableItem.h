#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/LevelPart.h"

namespace game {

// A free-form group of ready-made level parts under one level object. The bake binds every part
// below the level object (inactive ones too) to the level and lists them in the group's part;
// the parts on the level object itself are the group's own, not its members.
class LevelCustomizableItem : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCustomizableItem";
  static constexpr std::string_view BAKED_NAME = "Customizable Item";

  engine::Ref<CustomizableItem> _customizableItem;

  // Added to the level object when missing.
  CustomizableItem* customizableItem() { return LevelObjectPart(_customizableItem, true); }

  void PrepareForGame() override;

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field(
                              "_customizableItem", &LevelCustomizableItem::_customizableItem)));
  }
};

}  // namespace game
