#pragma once

namespace engine {

// Pulls a hinge toward targetPosition (degrees): torque = spring * error - damper * speed, with
// the error in radians and the speed in rad/s.
struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
};

}  // namespace engine
