#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/level/SkinableMotion.h"

namespace game {

// A propeller that swings ±`rotationAngle` about its up axis as the hammer does (with `rewind`
// and 180 degrees it turns a full circle per leg and its jump back lands on the same
// orientation), in one of the propeller looks with `bladesCount` blades `length` long on a hub
// `hubSize` across.
class SkinablePropeller : public SkinableRotating<SkinablePropeller, SkinsPropeller> {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinablePropeller";
  static constexpr std::string_view skinNamePrefix = "Propeller";

  int32_t bladesCount = 1;
  float length = 2;
  float hubSize = 1;

  void UpdateObject(float currentT, int currentDirection) override;
  void SizeSkin(engine::GameObject& loaded);

  static auto Fields() {
    return std::tuple_cat(
        MovingObject::Fields(), MotionFields(), SkinFields(),
        std::make_tuple(engine::Field("bladesCount", &SkinablePropeller::bladesCount),
                        engine::Field("length", &SkinablePropeller::length),
                        engine::Field("hubSize", &SkinablePropeller::hubSize)));
  }
};

}  // namespace game
