#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsSystem;
namespace detail {
struct BodyEntry;
}

// A simulated body for the colliders on its object and its children. Dynamic bodies are moved by
// the simulation and their pose is written to the Transform after every physics step; kinematic
// bodies follow MovePosition/MoveRotation (carrying what rests on them) or teleports. Setting
// the Transform or the body's position/rotation teleports.
//
// Drag, applied by us each step after the step's forces and before gravity, contacts and
// integration, with dt the fixed step:
//   v <- v * max(0, 1 - drag * dt)        w <- w * max(0, 1 - angularDrag * dt)
// so a falling body tends to a terminal speed of |g| / drag. The library's own damping stays 0.
// The angular speed is clamped to the maximum angular velocity before and after each step.
// Non-finite forces, velocities and poses are refused with a logged error.
class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float GetMass() const { return mass; }
  // Refused (logged) unless positive and finite.
  void SetMass(float value);
  float GetDrag() const { return drag; }
  void SetDrag(float value);
  float GetAngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  float GetMaxAngularVelocity() const { return maxAngularVelocity; }
  void SetMaxAngularVelocity(float value);
  bool GetUseGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  bool IsKinematic() const { return isKinematic; }
  // A switch either way leaves the body at rest.
  void SetIsKinematic(bool value);
  bool GetDetectCollisions() const { return detectCollisions; }
  // Off: the body neither touches anything nor shows up in queries, and still moves.
  void SetDetectCollisions(bool value);
  uint32_t GetConstraints() const { return constraints; }
  void SetConstraints(uint32_t value);

  // Relative to the object's position and rotation, not scaled by it. Derived from the
  // colliders (by volume) until set.
  Vector3 GetCenterOfMass() const;
  void SetCenterOfMass(const Vector3& value);
  void ResetCenterOfMass();
  Vector3 GetWorldCenterOfMass() const;
  // Principal moments of inertia (kg m^2), derived from the colliders.
  Vector3 GetInertiaTensor() const;

  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& value);
  Vector3 GetAngularVelocity() const;  // rad/s
  void SetAngularVelocity(const Vector3& value);
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // The body's pose (the Transform's once the step wrote it back). Setting teleports at once.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& value);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& value);
  // Kinematic bodies reach the target during the next physics step with the matching velocity,
  // so contacts carry riders; dynamic bodies are teleported there at the step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // A dynamic body falls asleep after 2 s below both speeds and wakes when pushed, moved, or
  // when something touching it moves or goes. SETTLING, the default, is the physics library's
  // own: a crate that has come to rest stops costing the step. A ball rolling slowly would stop
  // there, so balls take ROLLING.
  struct SleepSpeeds {
    float linear;   // m/s
    float angular;  // rad/s
  };
  static constexpr SleepSpeeds SETTLING{0.8f, 1.0f};
  static constexpr SleepSpeeds ROLLING{0.1f, 0.25f};
  SleepSpeeds GetSleepSpeeds() const { return sleepSpeeds; }
  // Refused (logged) unless both are 0 or more and finite.
  void SetSleepSpeeds(SleepSpeeds value);
  // A kinematic body sleeps while it holds still, so what rests on it can sleep too.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Pushes count only while the body is in the world (enabled on an active object); what is
  // still pending when it leaves is dropped.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A force at a world point also turns the body about its centre of mass.
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from a centre lowered by upwardsModifier (so bodies are thrown up), of
  // explosionForce * (1 - d / radius) with d the distance from the real centre to the body's
  // centre of mass; nothing when d > radius (a radius of 0 reaches everywhere at full force).
  void AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                         float explosionRadius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

  // Template fields: the settings, not the motion (velocities and pushes start at rest).
  static constexpr auto Fields() {
    return std::make_tuple(Field("mass", &Rigidbody::mass), Field("drag", &Rigidbody::drag),
                           Field("angularDrag", &Rigidbody::angularDrag),
                           Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity),
                           Field("useGravity", &Rigidbody::useGravity),
                           Field("isKinematic", &Rigidbody::isKinematic),
                           Field("detectCollisions", &Rigidbody::detectCollisions),
                           Field("constraints", &Rigidbody::constraints),
                           Field("centerOfMass", &Rigidbody::centerOfMass));
  }
  // Refuses what the setters refuse: a mass that is not positive and finite, negative or
  // non-finite drags and angular limit, constraint bits that name no axis.
  bool CheckFields(JsonReadContext& context) const;

 private:
  friend class PhysicsSystem;

  // Forces and velocity changes gathered until the next step, one slot per mode.
  struct Pending {
    Vector3 linear[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    Vector3 angular[4] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool any = false;
  };
  void SettingsChanged();
  void ShapeSettingsChanged();

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  bool useGravity = true;
  bool isKinematic = false;
  bool detectCollisions = true;
  uint32_t constraints = FREEZE_NONE;
  std::optional<Vector3> centerOfMass;
  SleepSpeeds sleepSpeeds = SETTLING;
  // Kept while the body is out of the world.
  Vector3 velocity{0, 0, 0};
  Vector3 angularVelocity{0, 0, 0};
  Pending pending;
  PhysicsSystem* system = nullptr;
  detail::BodyEntry* entry = nullptr;
};

}  // namespace engine
