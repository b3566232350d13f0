#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// One point of a contact, seen from the component that receives it.
struct ContactPoint {
  Vector3 point{0, 0, 0};   // on the other collider's surface
  Vector3 normal{0, 0, 0};  // out of the other collider's surface, toward the receiver
  float separation = 0;     // negative while the shapes overlap
  float impulse = 0;        // along the normal, applied by the step that reported it
};

}  // namespace engine
