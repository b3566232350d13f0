#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/LevelPart.h"
#include "src/level/Skinable.h"

namespace game {

// A wall that stands still, in one of the wall looks, `size` wide.
class SkinableWall : public Skinable<SkinableWall, LevelPart, SkinsWall> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableWall";
  static constexpr std::string_view skinNamePrefix = "Wall";

  float size = 1;

  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(LevelPart::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &SkinableWall::size)));
  }
};

}  // namespace game
