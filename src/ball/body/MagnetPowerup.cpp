/*
 * Pushes the ball toward the ground in each physics step, from live ground contacts if there are
 * some, else by raycasts toward the points remembered from the last step with contacts. The two
 * cases exclude each other within a step.
 */
#include "src/ball/body/MagnetPowerup.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/foundation/Layers.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

namespace {

Vector3 UnitOrZero(const Vector3& v) {
  const float length = Vec3::Magnitude(v);
  return length > 1e-5f ? v / length : Vec3::ZERO;
}

// Removes the part of the force that lies along the velocity: force (3,4,0) with velocity (2,0,0)
// gives a factor of 6 / 4 = 1.5 and leaves (0,4,0). The velocity must not be zero, as its squared
// length is the divisor.
Vector3 WithoutAlong(const Vector3& force, const Vector3& velocity) {
  return force - velocity * (Vec3::Dot(force, velocity) / Vec3::SqrMagnitude(velocity));
}

}  // namespace

void MagnetPowerup::Awake() {
  rigidBody = GetComponent<engine::Rigidbody>();
  physicalSphereBehaviour = GetComponent<PhysicalSphere>();
}

void MagnetPowerup::FixedUpdate() {
  if (!(magnetForce > 0) || !rigidBody || !physicalSphereBehaviour) return;
  const Vector3 position = rigidBody->GetPosition();
  const Vector3 velocity = rigidBody->GetVelocity();
  const float sqrSpeed = Vec3::SqrMagnitude(velocity);
  physicalSphereBehaviour->activeCollisions().GetCollisionsWithLayerMask(Layers::Ground,
                                                                         cachedCollisions);
  if (!cachedCollisions.empty()) {
    // Cleared only when new contacts replace them, so the points survive lift-off.
    previousHitPoints.clear();
    for (const engine::Collision* collision : cachedCollisions) {
      for (const engine::ContactPoint& contact : collision->GetContacts()) {
        previousHitPoints.push_back(contact.point);
        Vector3 force = UnitOrZero(contact.point - position) * magnetForce;
        if (sqrSpeed > 1) force = WithoutAlong(force, velocity);
        rigidBody->AddForce(force, engine::ForceMode::Force);
      }
    }
    return;
  }
  for (const Vector3& point : previousHitPoints) {
    const Vector3 direction = UnitOrZero(point - position);
    auto hit = engine::Physics::Raycast(position, direction, raycastRange, Layers::Ground);
    if (!hit) continue;
    Vector3 force = -hit->normal * magnetForce;
    // Skips the division at zero speed.
    if (sqrSpeed >= std::numeric_limits<float>::denorm_min()) force = WithoutAlong(force, velocity);
    rigidBody->AddForce(force, engine::ForceMode::Force);
  }
}

}  // namespace game
