#pragma once

#include "engine/math/MathTypes.h"

namespace game {

class Vector3Extensions {
 public:
  // Each component rounded by FloatExtensions::Round_.
  static engine::Vector3 Round_(const engine::Vector3& vector, int decimals);
};

}  // namespace game
