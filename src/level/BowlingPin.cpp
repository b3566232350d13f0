/*
 * Compares a pin's local pose with a recorded one each physics step and raises a shared event the
 * first time it has moved or turned too far. Awake and ResetRigidbody record that pose; the
 * rigidbody is looked up on first use and then kept.
 */
#include "src/level/BowlingPin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct PinEvents {
  engine::OwnedEvent<BowlingPin, Checkpoint*> onActivated;
};

}  // namespace

engine::OwnedEvent<BowlingPin, Checkpoint*>& BowlingPin::OnActivated() {
  return Single<PinEvents>::State().onActivated;
}

engine::Rigidbody* BowlingPin::theRigidbody() {
  if (!_theRigidbody) _theRigidbody = GetGameObject()->GetComponent<engine::Rigidbody>();
  return _theRigidbody.Get();
}

void BowlingPin::ResetRigidbody() {
  engine::Transform* own = GetTransform();
  if (engine::Rigidbody* body = theRigidbody()) {
    body->SetIsKinematic(false);
    body->SetVelocity(engine::Vector3(0, 0, 0));
    body->SetAngularVelocity(engine::Vector3(0, 0, 0));
    body->SetPosition(own->GetPosition());
    body->SetRotation(own->GetRotation());
  }
  // Recorded in local space, as FixedUpdate measures it, so moving the pin's parent does not count
  // as a knock.
  initialPosition = own->GetLocalPosition();
  initialRotation = own->GetLocalRotation();
}

void BowlingPin::Awake() {
  initialPosition = GetTransform()->GetLocalPosition();
  initialRotation = GetTransform()->GetLocalRotation();
}

float BowlingPin::TurnDegrees(const engine::Quaternion& a, const engine::Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from pushing acos out of its domain.
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
  if (dot > 0.999999f) return 0;
  // The dot is the cosine of half the angle: 0.9848 gives 10 degrees, doubled to 20.
  return 2 * std::acos(dot) * 57.29578f;
}

void BowlingPin::FixedUpdate() {
  engine::Rigidbody* body = theRigidbody();
  // Comes before the isActivated check, so a pin already knocked over is still stopped when it
  // falls away.
  if (body && !body->IsKinematic() && body->GetPosition().y < LOST_BELOW) {
    body->SetIsKinematic(true);
  }
  if (isActivated) return;
  const engine::Transform* own = GetTransform();
  const engine::Vector3 moved = own->GetLocalPosition() - initialPosition;
  const bool knocked = glm::dot(moved, moved) > KNOCK_DISTANCE * KNOCK_DISTANCE ||
                       TurnDegrees(own->GetLocalRotation(), initialRotation) > KNOCK_DEGREES;
  if (!knocked) return;
  // Set before the event is raised, so a listener already sees the pin as activated.
  isActivated = true;
  if (OnActivated().HasListeners()) OnActivated().Raise(checkpoint.Get());
}

}  // namespace game
