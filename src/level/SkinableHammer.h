#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/SkinableMotion.h"

namespace game {

// A hammer that swings ±`rotationAngle` about its up axis, in one of the hammer looks with a
// handle `lenght` long and a head `headSize` across.
class SkinableHammer : public SkinableRotating<SkinableHammer, SkinsHammer> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableHammer";
  static constexpr std::string_view skinNamePrefix = "Hammer";

  float lenght = 2;
  float headSize = 1;

  void UpdateObject(float currentT, int currentDirection) override;
  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(MovingObject::Fields(), MotionFields(), SkinFields(),
                          std::make_tuple(engine::Field("lenght", &SkinableHammer::lenght),
                                          engine::Field("headSize", &SkinableHammer::headSize)));
  }
};

}  // namespace game
