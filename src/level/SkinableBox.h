#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/LevelPart.h"
#include "src/level/Skinable.h"

namespace game {

// A box that stands still, in one of the box looks, scaled to `size`.
class SkinableBox : public Skinable<SkinableBox, LevelPart, SkinsBox> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableBox";
  static constexpr std::string_view skinNamePrefix = "Box";

  float size = 1;

  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(LevelPart::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &SkinableBox::size)));
  }
};

}  // namespace game
