/*
 * Fits the fixed skinable template to boxes by supplying the saved fields, the baked name, the
 * size and the level's list.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/authoring/items/LevelSkinableFixed.h"
#include "src/level/SkinableBox.h"

namespace game {

// A box obstacle in one of the box looks, `size` across.
class LevelSkinableBox : public LevelSkinableFixed<SkinableBox> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableBox";

  float size = 1;

  static auto Fields() {
    return std::tuple_cat(LevelItem::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &LevelSkinableBox::size)));
  }

 protected:
  std::string_view BakedName() const override { return "Skinable Box"; }
  void GiveSizes(SkinableBox& part) const override;
  // Returned by reference, so an entry added through it lands in the level itself, not in a copy.
  std::vector<engine::Ref<SkinableBox>>& LevelList(Level& level) const override {
    return level.skinableBoxes;
  }
};

}  // namespace game
