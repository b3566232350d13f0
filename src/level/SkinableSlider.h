#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/SkinableMotion.h"

namespace game {

// A slider that travels along its path, in one of the slider looks scaled to `size`.
class SkinableSlider : public SkinablePath<SkinableSlider, SkinsSlider> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableSlider";
  static constexpr std::string_view skinNamePrefix = "Slider";

  float size = 1;

  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(MovingObject::Fields(), MotionFields(), SkinFields(),
                          std::make_tuple(engine::Field("size", &SkinableSlider::size)));
  }
};

}  // namespace game
