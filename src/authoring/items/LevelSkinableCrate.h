#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/authoring/items/LevelSkinableFixed.h"
#include "src/level/SkinableCrate.h"

namespace game {

// A crate obstacle in one of the crate looks, as large as fits `size` (width, height). While a
// level is edited a flat guide can show that frame.
class LevelSkinableCrate : public LevelSkinableFixed<SkinableCrate> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableCrate";
  static constexpr std::string_view SIZE_MARKER_NAME = "DebugSizeMarker";

  engine::Vector2 size{1, 1};
  bool showSizeGuide = false;

  // The level object's child "DebugSizeMarker" (a unit cube made when missing), at its origin;
  // none without a level object.
  engine::GameObject* sizeMarker();

  static auto Fields() {
    using C = LevelSkinableCrate;
    return std::tuple_cat(LevelItem::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &C::size),
                                          engine::Field("showSizeGuide", &C::showSizeGuide)));
  }

 protected:
  std::string_view BakedName() const override { return "Skinable Crate"; }
  void GiveSizes(SkinableCrate& part) const override { part.size = size; }
  std::vector<engine::Ref<SkinableCrate>>& LevelList(Level& level) const override {
    return level.skinableCrates;
  }
  void AfterRefresh(engine::GameObject& levelObject) override;
  void AfterBake(engine::GameObject& levelObject) override;

 private:
  engine::Ref<engine::GameObject> _sizeMarker;
};

}  // namespace game
