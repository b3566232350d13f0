/*
 * Runs a pushable prop through its life in a level: Init gathers its parts and rest pose, ResetAll
 * brings it back to that pose, and Die takes it out of play. A fall or, for explosive props, a
 * touch by an object on the VantuSphere layer leads to Die, the latter through Explode. The dead
 * flag then holds off pause, fall and contact handling until the next reset.
 */
#include "src/level/PushObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "src/foundation/Layers.h"

namespace game {

void PushObject::Init() {
  engine::GameObject* object = GetGameObject();
  // The lists are emptied first so that a repeated Init does not hold parts twice. It also records
  // the pose anew, so the prop must stand at its rest place when Init runs.
  renderers.clear();
  for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    renderers.emplace_back(renderer);
  }
  colliders.clear();
  for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true)) {
    colliders.emplace_back(collider);
  }
  theRigidbody = object->GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = theRigidbody.Get()) {
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
  }
  initialPosition = transform()->GetPosition();
  initialRotation = transform()->GetRotation();
  initialized = true;
}

void PushObject::ResetAll() {
  if (!initialized) return;
  transform()->SetPositionAndRotation(initialPosition, initialRotation);
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(true);
  }
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(true);
  }
  if (engine::Rigidbody* body = theRigidbody.Get()) {
    // The body is made dynamic before its velocities are cleared, so that it starts from rest and
    // not with the motion it had before the reset.
    body->SetIsKinematic(false);
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->SetDetectCollisions(true);
  }
  dead = false;
}

void PushObject::OnLevelEnablePhysics(bool state) {
  if (!initialized) return;
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(state);
  }
  if (engine::Rigidbody* body = theRigidbody.Get()) body->SetIsKinematic(true);
}

void PushObject::Die() {
  if (!initialized) return;
  dead = true;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
  if (engine::Rigidbody* body = theRigidbody.Get()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->SetIsKinematic(true);
  }
}

void PushObject::Freeze() {
  engine::Rigidbody* body = theRigidbody.Get();
  if (!body) return;
  // Saved before the zeroing below; the other way round, Unfreeze would hand back zeros. Each
  // Freeze overwrites the saved pair.
  freezedVelocity = body->GetVelocity();
  freezedAngularVelocity = body->GetAngularVelocity();
  body->SetVelocity({0, 0, 0});
  body->SetAngularVelocity({0, 0, 0});
  body->SetIsKinematic(true);
}

void PushObject::Unfreeze() {
  engine::Rigidbody* body = theRigidbody.Get();
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetVelocity(freezedVelocity);
  body->SetAngularVelocity(freezedAngularVelocity);
}

void PushObject::OnLevelPause(bool state) {
  // A dead prop must be left out, since Unfreeze would make its hidden body dynamic again.
  if (!initialized || dead) return;
  if (state) {
    Freeze();
  } else {
    Unfreeze();
  }
}

void PushObject::LateUpdate() {
  if (!initialized || dead) return;
  // Only height counts, and the limit itself is still alive: with a rest height of 3 and a
  // fallDistance of 50, the prop dies below -47, not at it.
  if (initialPosition.y - transform()->GetPosition().y > fallDistance) Die();
}

void PushObject::OnCollisionEnter(const engine::Collision& collision) {
  // A dead object has no colliders left; the check keeps a second contact reported in the same
  // step from exploding it twice.
  if (!initialized || !isExplosive || dead) return;
  const engine::GameObject* other = collision.GetGameObject();
  // Contacts with other layers, such as other props or the ground, do not set it off.
  if (!other || other->GetLayer() != Layers::VantuSphere) return;
  Explode();
}

void PushObject::Explode() {
  // Off first, so the object's own colliders and body take no part in the blast.
  Die();
  const engine::Vector3 position = transform()->GetPosition();
  std::vector<engine::Rigidbody*> pushed;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(position, explosionRadius)) {
    engine::Rigidbody* body = collider->GetAttachedRigidbody();
    // The overlap yields colliders, so a body with three of them can turn up three times; the list
    // makes sure it is pushed once. Colliders without a body have nothing to push.
    if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
    pushed.push_back(body);
    body->AddExplosionForce(explosionPower, position, explosionRadius, explosionUpwardsModifier,
                            engine::ForceMode::Acceleration);
  }
  // Counted whether or not anything listens to the event.
  ++explosions;
  if (OnExplosion.HasListeners())
    PushObjectEvents::FireOnPushObjectExplosion(position, explosionRadius);
}

}  // namespace game
