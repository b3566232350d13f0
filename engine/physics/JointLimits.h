#pragma once

namespace engine {

// Hinge angle range in degrees, relative to the pose at which the joint was made.
struct JointLimits {
  float min = 0;
  float max = 0;
  float bounciness = 0;
};

}  // namespace engine
