#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"

namespace game {

// The crate obstacle's look: the template keeps its proportions and takes the largest uniform
// scale at which its own width and height fit the obstacle's.
class SkinCrate : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinCrate";

  // The template's own width and height.
  engine::Vector2 initialSize{1, 1};

  void SetSize(const engine::Vector2& size);
  // The uniform scale that fits a template of initialSize into size.
  static float FitScale(const engine::Vector2& initialSize, const engine::Vector2& size);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("initialSize", &SkinCrate::initialSize));
  }
};

}  // namespace game
