#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace engine {

// Drives a hinge toward an angular speed (degrees per second) with at most `force` N m.
struct JointMotor {
  float targetVelocity = 0;
  float force = 0;

  static constexpr auto Fields() {
    return std::make_tuple(Field("targetVelocity", &JointMotor::targetVelocity),
                           Field("force", &JointMotor::force));
  }
};

}  // namespace engine
