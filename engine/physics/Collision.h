#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two colliders as one side sees it; "other" is the collider that was touched.
// A copy, safe to keep: the references read none once their objects are destroyed.
class Collision {
 public:
  Collision() = default;

  // Null once destroyed.
  Collider* GetCollider() const { return collider.Get(); }
  Collider* GetThisCollider() const { return thisCollider.Get(); }
  Rigidbody* GetRigidbody() const { return rigidbody.Get(); }
  // The object of the other collider (not of its body).
  GameObject* GetGameObject() const;
  Transform* GetTransform() const;

  const std::vector<ContactPoint>& GetContacts() const { return contacts; }
  int GetContactCount() const { return static_cast<int>(contacts.size()); }
  // The other body's velocity minus this side's, both taken before the step resolved the
  // contact, so it still shows the approach of an impact.
  const Vector3& GetRelativeVelocity() const { return relativeVelocity; }
  // Total impulse the step applied to this side.
  const Vector3& GetImpulse() const { return impulse; }

 private:
  friend class PhysicsSystem;

  Ref<Collider> collider;
  Ref<Collider> thisCollider;
  Ref<Rigidbody> rigidbody;
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity{0, 0, 0};
  Vector3 impulse{0, 0, 0};
};

}  // namespace engine
