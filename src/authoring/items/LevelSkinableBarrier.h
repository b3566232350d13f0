#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/authoring/items/LevelSkinableTurning.h"
#include "src/level/SkinableBarrier.h"

namespace game {

// A barrier that opens about its up axis, in one of the barrier looks `length` long at
// `scale`; it previews opened by `startT` of `rotationAngle`.
class LevelSkinableBarrier : public LevelSkinableTurning<SkinableBarrier> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableBarrier";

  float length = 2;
  float scale = 1;

  LevelSkinableBarrier() {
    rotationAngle = 90;
    startT = 0;
  }

  float PreviewYaw(float t) const override;

  static auto Fields() {
    return std::tuple_cat(LevelItem::Fields(), SkinFields(), MotionFields(),
                          std::make_tuple(engine::Field("length", &LevelSkinableBarrier::length),
                                          engine::Field("scale", &LevelSkinableBarrier::scale)));
  }

 protected:
  std::string_view CarrierName() const override { return "Skinable Barrier"; }
  void GiveSizes(SkinableBarrier& part) const override;
  std::vector<engine::Ref<SkinableBarrier>>& LevelList(Level& level) const override {
    return level.skinableBarriers;
  }
};

}  // namespace game
