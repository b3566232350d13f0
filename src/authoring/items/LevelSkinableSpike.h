#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/math/MathTypes.h"
#include "src/authoring/items/LevelSkinablePathItem.h"
#include "src/level/SkinableSpike.h"

namespace game {

// A spike obstacle in one of the spike looks, `size` across, that rises along its short authored
// path (1 m segments, finely sampled); anchored by default at the start of that path.
class LevelSkinableSpike : public LevelSkinablePathItem<SkinableSpike> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableSpike";
  static constexpr float nodeRezolution = 0.15f;

  static auto Fields() {
    return std::tuple_cat(LevelItem::Fields(), SkinFields(), PathItemFields());
  }

 protected:
  std::string_view BakedName() const override { return "Skinable Spike"; }
  float NodeRezolution() const override { return nodeRezolution; }
  engine::Quaternion SurfaceTurn() const override;
  std::vector<engine::Ref<SkinableSpike>>& LevelList(Level& level) const override {
    return level.skinableSpikes;
  }
  void ShapeNewSegment(Backbone& segment) override { segment.SetZScale(1); }

 public:
  engine::Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) override;
};

}  // namespace game
