#pragma once

namespace engine {

// Drives a hinge toward an angular speed (degrees per second) with at most `force` N m.
struct JointMotor {
  float targetVelocity = 0;
  float force = 0;
};

}  // namespace engine
