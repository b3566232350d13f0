#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace engine {

// Hinge angle range in degrees, relative to the pose at which the joint was made.
struct JointLimits {
  float min = 0;
  float max = 0;
  float bounciness = 0;

  static constexpr auto Fields() {
    return std::make_tuple(Field("min", &JointLimits::min), Field("max", &JointLimits::max),
                           Field("bounciness", &JointLimits::bounciness));
  }
};

}  // namespace engine
