#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace game {

// Turns its object about its own x, y and z axes, `speed` degrees per second on each, every frame.
class ObjectRotator : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "ObjectRotator";

  engine::Vector3 speed{0, 0, 0};
  // Keeps turning while the game is paused.
  bool useUnscaledTime = false;

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("speed", &ObjectRotator::speed),
                           engine::Field("useUnscaledTime", &ObjectRotator::useUnscaledTime));
  }
};

}  // namespace game
