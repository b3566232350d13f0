/*
 * Holds a body's settings and passes changes, velocities, teleports and pushes to the physics
 * system while the body is registered. OnEnable registers it and OnDisable or the destructor takes
 * it out; in between, system and entry lead to the Bullet body. Velocity reads prefer that live
 * body and fall back to the stored fields. Pushes and Move calls only collect in pending, which
 * PhysicsSystem::ApplyPending consumes at the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// A non-finite value would spread through the solver and lose the body for good.
bool Finite(std::initializer_list<float> values, const char* what) {
  for (float value : values) {
    if (!std::isfinite(value)) {
      // The first bad value ends the check, so a call logs at most one error.
      Log::Error(std::string("[Rigidbody] ignored a non-finite ") + what);
      return false;
    }
  }
  return true;
}

bool Finite(const Vector3& v, const char* what) { return Finite({v.x, v.y, v.z}, what); }
bool Finite(const Quaternion& q, const char* what) { return Finite({q.w, q.x, q.y, q.z}, what); }

}  // namespace

// The getters supply the live velocities of a simulated source, not its stored ones. Pending
// pushes, system and entry are not taken over: the copy has to register for itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      maxAngularVelocity(other.maxAngularVelocity),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      detectCollisions(other.detectCollisions),
      constraints(other.constraints),
      centerOfMass(other.centerOfMass),
      sleepSpeeds(other.sleepSpeeds),
      velocity(other.GetVelocity()),
      angularVelocity(other.GetAngularVelocity()) {}

bool Rigidbody::CheckFields(JsonReadContext& context) const {
  auto refuse = [&context](const char* field, const std::string& message) {
    auto scope = context.Enter(field);
    return context.Fail(message);
  };
  // Written as a negated comparison because NaN fails every comparison and so is refused too;
  // isfinite then catches infinity.
  if (!(mass > 0) || !std::isfinite(mass)) {
    return refuse("mass", "must be positive, not " + std::to_string(mass));
  }
  const std::pair<const char*, float> limits[] = {
      {"drag", drag}, {"angularDrag", angularDrag}, {"maxAngularVelocity", maxAngularVelocity}};
  // Unlike mass, these may be 0.
  for (const auto& [field, value] : limits) {
    if (!(value >= 0) || !std::isfinite(value)) {
      return refuse(field, "must be 0 or more, not " + std::to_string(value));
    }
  }
  if ((constraints & ~static_cast<uint32_t>(FREEZE_ALL)) != 0) {
    return refuse("constraints", "holds bits that name no axis: " + std::to_string(constraints));
  }
  if (centerOfMass && !(std::isfinite(centerOfMass->x) && std::isfinite(centerOfMass->y) &&
                        std::isfinite(centerOfMass->z))) {
    return refuse("centerOfMass", "must be finite");
  }
  return true;
}

Rigidbody::~Rigidbody() {
  // PhysicsSystem's destructor clears system and entry on its bodies, so one that outlives the
  // system skips this.
  if (system) system->Unregister(*this);
}

void Rigidbody::OnEnable() { Engine::Require().GetOrAddSystem<PhysicsSystem>().Register(*this); }

void Rigidbody::OnDisable() {
  if (system) system->Unregister(*this);
}

void Rigidbody::SettingsChanged() {
  if (system) system->BodySettingsChanged(*this);
}

void Rigidbody::ShapeSettingsChanged() {
  if (system) system->BodyShapeChanged(*this);
}

void Rigidbody::SetMass(float value) {
  if (!(value > 0) || !std::isfinite(value)) {
    Log::Error("[Rigidbody] mass must be positive, not " + std::to_string(value));
    return;
  }
  if (value == mass) return;
  mass = value;
  SettingsChanged();
}

// No notice to the system is needed, as each step reads these three afresh. With drag 0.5 and a
// step of 0.02 the velocity is scaled by 0.99. Negative values and NaN become 0.
void Rigidbody::SetDrag(float value) { drag = std::max(0.0f, value); }
void Rigidbody::SetAngularDrag(float value) { angularDrag = std::max(0.0f, value); }
void Rigidbody::SetMaxAngularVelocity(float value) { maxAngularVelocity = std::max(0.0f, value); }

void Rigidbody::SetUseGravity(bool value) {
  if (value == useGravity) return;
  useGravity = value;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (value == isKinematic) return;
  // Either way the body starts from rest: a kinematic one has no velocity until it is moved,
  // and a body let go does not keep its last animated velocity. Reads see it at once.
  velocity = Vector3(0, 0, 0);
  angularVelocity = Vector3(0, 0, 0);
  // Velocity reads go to the Bullet body while there is one, so clearing the stored fields alone
  // would not show.
  if (entry && entry->rb) {
    entry->rb->setLinearVelocity(btVector3(0, 0, 0));
    entry->rb->setAngularVelocity(btVector3(0, 0, 0));
  }
  isKinematic = value;
  ShapeSettingsChanged();
}

void Rigidbody::SetDetectCollisions(bool value) {
  if (value == detectCollisions) return;
  detectCollisions = value;
  SettingsChanged();
}

void Rigidbody::SetSleepSpeeds(SleepSpeeds value) {
  if (!(value.linear >= 0) || !(value.angular >= 0) || !std::isfinite(value.linear) ||
      !std::isfinite(value.angular)) {
    Log::Error("[Rigidbody] sleep speeds must be 0 or more and finite, not " +
               std::to_string(value.linear) + ", " + std::to_string(value.angular));
    return;
  }
  sleepSpeeds = value;
  SettingsChanged();
}

void Rigidbody::SetConstraints(uint32_t value) {
  constraints = value;
  SettingsChanged();
}

Vector3 Rigidbody::GetCenterOfMass() const {
  if (entry) {
    // Builds first if needed, so the answer reflects changes made since the last step.
    system->EnsureBodyBuilt(*entry);
    return detail::FromBt(entry->comOffset.getOrigin());
  }
  // Outside the world only an explicitly set centre is known; without one the object's origin
  // stands in.
  return centerOfMass.value_or(Vector3(0, 0, 0));
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
  centerOfMass = value;
  ShapeSettingsChanged();
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMass.reset();
  ShapeSettingsChanged();
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
  // The centre lives in the unscaled object frame, as the body's pose does.
  const Transform& t = *GetTransform();
  return t.GetPosition() + t.GetRotation() * GetCenterOfMass();
}

Vector3 Rigidbody::GetInertiaTensor() const {
  if (!entry) return Vector3(0, 0, 0);
  // Must come before the read below, which uses entry->rb without a check.
  system->EnsureBodyBuilt(*entry);
  if (isKinematic) return Vector3(0, 0, 0);
  return detail::FromBt(entry->rb->getLocalInertia());
}

Vector3 Rigidbody::GetVelocity() const {
  return entry && entry->rb ? detail::FromBt(entry->rb->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
  if (!Finite(value, "velocity")) return;
  velocity = value;
  // A kinematic body gets its velocity from its moves, so for it the value is only stored.
  if (entry && entry->rb && !isKinematic) {
    entry->rb->setLinearVelocity(detail::ToBt(value));
    // A sleeping body is not integrated, so the new velocity would have no effect without waking
    // it.
    entry->rb->activate(true);
  }
}

Vector3 Rigidbody::GetAngularVelocity() const {
  return entry && entry->rb ? detail::FromBt(entry->rb->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
  if (!Finite(value, "angular velocity")) return;
  angularVelocity = value;
  if (entry && entry->rb && !isKinematic) {
    entry->rb->setAngularVelocity(detail::ToBt(value));
    entry->rb->activate(true);
  }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Spin adds the cross product of angular velocity and lever arm. At rest but turning at (0, 0,
  // 2), a point (3, 0, 0) from the centre moves at (0, 6, 0).
  return GetVelocity() + glm::cross(GetAngularVelocity(), worldPoint - GetWorldCenterOfMass());
}

Vector3 Rigidbody::GetPosition() const {
  // TeleportBody leaves the Bullet pose alone while the shape is dirty, so only the transform is
  // current then. Otherwise the inverse offset leads from the centre of mass back to the object's
  // origin.
  if (entry && entry->rb && !entry->shapeDirty) {
    return detail::FromBt(
        (entry->rb->getWorldTransform() * entry->comOffset.inverse()).getOrigin());
  }
  return GetTransform()->GetPosition();
}

void Rigidbody::SetPosition(const Vector3& value) {
  if (!Finite(value, "position")) return;
  if (system) {
    // A teleport, effective at once; MovePosition waits for the step, where a kinematic body gains
    // velocity from it.
    system->TeleportBody(*this, &value, nullptr);
  } else {
    GetTransform()->SetPosition(value);
  }
}

Quaternion Rigidbody::GetRotation() const {
  if (entry && entry->rb && !entry->shapeDirty) {
    return detail::FromBt(
        (entry->rb->getWorldTransform() * entry->comOffset.inverse()).getRotation());
  }
  return GetTransform()->GetRotation();
}

void Rigidbody::SetRotation(const Quaternion& value) {
  if (!Finite(value, "rotation")) return;
  if (system) {
    system->TeleportBody(*this, nullptr, &value);
  } else {
    GetTransform()->SetRotation(value);
  }
}

void Rigidbody::MovePosition(const Vector3& position) {
  // A later call before the step replaces this target; targets do not add up as forces do.
  if (Finite(position, "position")) pending.movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  // Normalised because only unit quaternions are plain rotations: (2, 0, 0, 0) becomes (1, 0, 0,
  // 0).
  if (Finite(rotation, "rotation")) pending.moveRotation = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
  return entry && entry->rb && entry->rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  // A kinematic body is left out because HoldKinematic decides its sleep at each step.
  if (!entry || !entry->rb || isKinematic) return;
  entry->rb->setLinearVelocity(btVector3(0, 0, 0));
  entry->rb->setAngularVelocity(btVector3(0, 0, 0));
  // Forced, since a plain state change is ignored by Bullet when deactivation is disabled. A push
  // already pending still wakes the body at the next step.
  entry->rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (entry && entry->rb) entry->rb->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // Out of the world (disabled, inactive object) a push would wait and land stale later.
  if (!system || !Finite(force, "force")) return;
  // Each mode has its own sum, turned into velocity at the step. For mass 2 and a step of 0.02, 10
  // as Force adds 0.1 and 10 as Impulse adds 5.
  pending.linear[static_cast<int>(mode)] += force;
  pending.any = true;
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  // Turned into world space now, so later rotation before the step does not redirect it.
  AddForce(GetRotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!system || !Finite(torque, "torque")) return;
  pending.angular[static_cast<int>(mode)] += torque;
  pending.any = true;
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(GetRotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass: (0, 10, 0) applied at (2, 0, 0) from it gives
  // torque (0, 0, 20).
  AddTorque(glm::cross(position - GetWorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
  Vector3 target = GetWorldCenterOfMass();
  float distance = glm::length(target - explosionPosition);
  // A radius of 0 or less means no limit and no falloff.
  if (explosionRadius > 0 && distance > explosionRadius) return;
  // Falls linearly to 0 at the edge: force 100, radius 10 and distance 4 give 60.
  float strength =
      explosionRadius > 0 ? explosionForce * (1 - distance / explosionRadius) : explosionForce;
  // Lowering the origin tilts the push upward without changing its strength. With the blast at (0,
  // 0, 0), the target at (3, 0, 0) and a modifier of 4, away is (3, 4, 0) and the direction (0.6,
  // 0.8, 0).
  Vector3 away = target - (explosionPosition - Vector3(0, upwardsModifier, 0));
  float length = glm::length(away);
  // When the centre coincides with the lowered origin there is no direction to normalise, so the
  // push goes straight up instead of dividing by zero.
  Vector3 direction = length > 1e-6f ? away / length : Vector3(0, 1, 0);
  AddForce(direction * strength, mode);
}

}  // namespace engine
