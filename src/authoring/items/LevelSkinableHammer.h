#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/authoring/items/LevelSkinableTurning.h"
#include "src/level/SkinableHammer.h"

namespace game {

// A hammer that swings about its up axis, in one of the hammer looks with a handle `lenght` long
// and a head `headSize` across; it previews where its swing from +angle to -angle starts.
class LevelSkinableHammer : public LevelSkinableTurning<SkinableHammer> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableHammer";

  float lenght = 2;
  float headSize = 1;

  float PreviewYaw(float t) const override;

  static auto Fields() {
    return std::tuple_cat(
        LevelItem::Fields(), SkinFields(), MotionFields(),
        std::make_tuple(engine::Field("lenght", &LevelSkinableHammer::lenght),
                        engine::Field("headSize", &LevelSkinableHammer::headSize)));
  }

 protected:
  std::string_view CarrierName() const override { return "Skinable Hammer"; }
  void GiveSizes(SkinableHammer& part) const override;
  std::vector<engine::Ref<SkinableHammer>>& LevelList(Level& level) const override {
    return level.skinableHammers;
  }
};

}  // namespace game
