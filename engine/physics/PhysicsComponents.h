#pragma once

namespace engine {

// Makes the physics components (Rigidbody, BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider and HingeJoint) available to resource templates. Call once at start-up, before
// content loads.
class PhysicsComponents {
 public:
  static void Register();
};

}  // namespace engine
