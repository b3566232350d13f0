#pragma once

#include "engine/math/MathTypes.h"

namespace game {

class Vector2Extensions {
 public:
  // Each component rounded by FloatExtensions::Round_.
  static engine::Vector2 Round_(const engine::Vector2& vector, int decimals);
};

}  // namespace game
