/*
 * Plugs the wall into LevelSkinableFixed, which runs the refresh and the bake and calls back here
 * for the name, the size and the level's list.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/authoring/items/LevelSkinableFixed.h"
#include "src/level/SkinableWall.h"

namespace game {

// A wall obstacle in one of the wall looks, scaled to `size`.
class LevelSkinableWall : public LevelSkinableFixed<SkinableWall> {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelSkinableWall";

  // A single number, handed on unchanged by GiveSizes(); the level object's own scale is reset to
  // 1 on refresh.
  float size = 1;

  static auto Fields() {
    return std::tuple_cat(LevelItem::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &LevelSkinableWall::size)));
  }

 protected:
  std::string_view BakedName() const override { return "Skinable Wall"; }
  void GiveSizes(SkinableWall& part) const override;
  std::vector<engine::Ref<SkinableWall>>& LevelList(Level& level) const override {
    return level.skinableWalls;
  }
};

}  // namespace game
