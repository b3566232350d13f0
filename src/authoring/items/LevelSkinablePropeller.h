#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/authoring/items/LevelSkinableTurning.h"
#include "src/level/SkinablePropeller.h"

namespace game {

// A propeller that swings about its up axis as the hammer does, in one of the propeller looks
// with `bladesCount` blades `length` long on a hub `hubSize` across. Its surface faces up, so
// items hang above it.
class LevelSkinablePropeller : public LevelSkinableTurning<SkinablePropeller> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinablePropeller";

  float length = 2;
  float hubSize = 1;
  int32_t bladesCount = 1;

  float PreviewYaw(float t) const override;
  // Looking up, with +z as its up.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;

  static auto Fields() {
    return std::tuple_cat(
        LevelItem::Fields(), SkinFields(), MotionFields(),
        std::make_tuple(engine::Field("length", &LevelSkinablePropeller::length),
                        engine::Field("hubSize", &LevelSkinablePropeller::hubSize),
                        engine::Field("bladesCount", &LevelSkinablePropeller::bladesCount)));
  }

 protected:
  std::string_view CarrierName() const override { return "Skinable Propeller"; }
  void GiveSizes(SkinablePropeller& part) const override;
  std::vector<engine::Ref<SkinablePropeller>>& LevelList(Level& level) const override {
    return level.skinablePropellers;
  }
};

}  // namespace game
