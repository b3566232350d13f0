#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace engine {

// Pulls a hinge toward targetPosition (degrees): torque = spring * error - damper * speed, with
// the error in radians and the speed in rad/s.
struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;

  static constexpr auto Fields() {
    return std::make_tuple(Field("spring", &JointSpring::spring),
                           Field("damper", &JointSpring::damper),
                           Field("targetPosition", &JointSpring::targetPosition));
  }
};

}  // namespace engine
