#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/LevelPart.h"
#include "src/level/Skinable.h"

namespace game {

// A crate that stands still, in one of the crate looks, as large as fits `size` (width, height).
class SkinableCrate : public Skinable<SkinableCrate, LevelPart, SkinsCrate> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableCrate";
  static constexpr std::string_view skinNamePrefix = "Crate";

  engine::Vector2 size{1, 1};

  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(LevelPart::Fields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &SkinableCrate::size)));
  }
};

}  // namespace game
