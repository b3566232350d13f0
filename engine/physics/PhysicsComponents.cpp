/*
 * Registers each physics component type with Resources through one template call per type, so a
 * new component type needs its own line here, and its header above, before resource templates can
 * use it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"

namespace engine {

void PhysicsComponents::Register() {
  Resources::RegisterComponent<Rigidbody>();
  Resources::RegisterComponent<BoxCollider>();
  Resources::RegisterComponent<SphereCollider>();
  Resources::RegisterComponent<CapsuleCollider>();
  Resources::RegisterComponent<MeshCollider>();
  Resources::RegisterComponent<HingeJoint>();
}

}  // namespace engine
