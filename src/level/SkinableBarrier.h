#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/SkinableMotion.h"

namespace game {

// A barrier that opens from 0 to `rotationAngle` about its up axis on a forward leg and closes
// back to 0 on a backward one, in one of the barrier looks `length` long at `scale`.
class SkinableBarrier : public SkinableRotating<SkinableBarrier, SkinsBarrier> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinableBarrier";
  static constexpr std::string_view skinNamePrefix = "Barrier";

  float length = 2;
  float scale = 1;
  // The last angle applied, in degrees.
  float debugCurrAngle = 0;

  void UpdateObject(float currentT, int currentDirection) override;
  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(MovingObject::Fields(), MotionFields(), SkinFields(),
                          std::make_tuple(engine::Field("length", &SkinableBarrier::length),
                                          engine::Field("scale", &SkinableBarrier::scale)));
  }
};

}  // namespace game
