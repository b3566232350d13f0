#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace game {

// The slider obstacle's look, scaled uniformly to the obstacle's size.
class SkinSlider : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinSlider";

  void SetSize(float size);

  static constexpr auto Fields() { return std::tuple<>(); }
};

// A slider whose blade spins about its own x axis while it travels.
class SkinSliderSawblade : public SkinSlider {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinSliderSawblade";

  engine::Ref<engine::GameObject> blade;
  // Degrees per second.
  float speed = 360;

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("blade", &SkinSliderSawblade::blade),
                           engine::Field("speed", &SkinSliderSawblade::speed));
  }
};

}  // namespace game
