/*
 * Turns a leg's progress and direction into a rotation of the body around its rest pose, and
 * decides which head collider is on.
 */
#include "src/level/Hammer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace game {

void Hammer::Init() {
  if (initialized) return;
  colliders.clear();
  for (engine::Collider* collider : GetGameObject()->GetComponents<engine::Collider>()) {
    colliders.emplace_back(collider);
  }
  initialRotation = GetTransform()->GetRotation();
  ApplyHeadChoice();
  initialized = true;
}

void Hammer::ApplyHeadChoice() {
  if (colliderCapsule) colliderCapsule->SetEnabled(!useCylinderCollider);
  if (colliderCylinder) colliderCylinder->SetEnabled(useCylinderCollider);
}

float Hammer::SwingAngle(float t, int direction) const {
  const float v = std::clamp(LegValue(t, direction), 0.0f, 1.0f);
  // With rotationAngle 40 and direction 1, v of 0, 0.5 and 1 gives 40, 0 and -40; direction -1
  // flips the signs.
  return rotationAngle * static_cast<float>(direction) * (1 - 2 * v);
}

void Hammer::UpdateObject(float currentT, int currentDirection) {
  if (!rigidbody) return;
  const float angle = SwingAngle(currentT, currentDirection);
  rigidbody->MoveRotation(initialRotation * engine::Quat::AngleAxis(angle, {0, 1, 0}));
}

void Hammer::OnLevelReset() {
  Init();
  // This switches a head on, so physics must be turned off after a reset, not before.
  ApplyHeadChoice();
  MovingObject::OnLevelReset();
}

void Hammer::OnLevelEnablePhysics(bool state) {
  Init();
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(state);
  }
  // The loop may have enabled both heads.
  if (state) ApplyHeadChoice();
}

}  // namespace game
