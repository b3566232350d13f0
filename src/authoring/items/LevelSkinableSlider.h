#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/items/LevelSkinablePathItem.h"
#include "src/level/SkinableSlider.h"

namespace game {

// A slider obstacle in one of the slider looks, `size` across, that travels its authored path.
// Items hang on its path facing across it.
class LevelSkinableSlider : public LevelSkinablePathItem<SkinableSlider> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableSlider";
  static constexpr float nodeRezolution = 0.5;

  static auto Fields() {
    return std::tuple_cat(LevelItem::Fields(), SkinFields(), PathItemFields());
  }

 protected:
  std::string_view BakedName() const override { return "Skinable Slider"; }
  float NodeRezolution() const override { return nodeRezolution; }
  engine::Quaternion SurfaceTurn() const override;
  std::vector<engine::Ref<SkinableSlider>>& LevelList(Level& level) const override {
    return level.skinableSliders;
  }
};

}  // namespace game
