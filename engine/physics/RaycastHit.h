#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class Rigidbody;

// One hit of a ray or sphere cast. The pointers are valid until the objects are destroyed; use
// the hit right away or keep Refs.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, null for a static collider
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // out of the surface that was hit
  float distance = 0;       // along the cast, from its origin
};

}  // namespace engine
