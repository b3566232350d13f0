/*
 * Collision callbacks count the bodies on the board, and the physics step turns that count into a
 * decision to run the hinge motor or leave it alone. In automatic mode the contacts are ignored,
 * the step goes to MovingObject, and UpdateObject turns a leg position into a tilt. Both modes
 * measure from the rotation Init captures, so the callbacks that depend on it call Init first and
 * whichever comes earliest does the setup.
 */
#include "src/level/BalancePlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/foundation/LevelTheme.h"

namespace game {

bool BalancePlatform::MotorFor(float angle, engine::JointMotor& motor) {
  const float size = std::abs(angle);
  // The negated comparison also catches a NaN angle, which then gets a cleared motor instead of a
  // NaN speed.
  if (!(size > REST_ANGLE)) {
    motor = engine::JointMotor{};
    return false;
  }
  // Multiplying by the size squares the lean but keeps its sign: 10 degrees gives -100 with the
  // force capped at 20, and -3 degrees gives 9 with force 12.
  motor.targetVelocity = -(angle * size);
  motor.force = std::min(4 * size, MAX_FORCE);
  return true;
}

void BalancePlatform::Init() {
  // A second run could take a tilted board's rotation as its rest rotation.
  if (initialized) return;
  theCollider = GetGameObject()->GetComponent<engine::Collider>();
  initialRotation = GetTransform()->GetRotation();
  if (!automaticMovement) {
    engine::HingeJoint* hinge = GetGameObject()->GetComponent<engine::HingeJoint>();
    if (!hinge) hinge = GetGameObject()->AddComponent<engine::HingeJoint>();
    engine::JointLimits limits = hinge->GetLimits();
    limits.min = -platformAngle;
    limits.max = platformAngle;
    hinge->SetLimits(limits);
    hinge->SetUseLimits(true);
    hinge->SetAxis({1, 0, 0});
    hinge->SetAnchor({0, 0, 0});
    platformHinge = hinge;
  }
  initialized = true;
}

void BalancePlatform::MotorOff() {
  if (!platformHinge) return;
  platformHinge->SetUseMotor(false);
  platformHinge->SetMotor(engine::JointMotor{});
}

void BalancePlatform::OnCollisionEnter(const engine::Collision& collision) {
  (void)collision;
  if (automaticMovement) return;
  Init();
  // The motor stops at the touch itself, not at the next step, so it does not work against the
  // body that just landed.
  if (platformHinge) platformHinge->SetUseMotor(false);
  activated = true;
  ++contacts;
}

void BalancePlatform::OnCollisionExit(const engine::Collision& collision) {
  (void)collision;
  if (automaticMovement) return;
  Init();
  // An end without its beginning (a contact from before a reset) is not counted.
  contacts = std::max(0, contacts - 1);
}

void BalancePlatform::OnFixedUpdate() {
  if (automaticMovement) {
    MovingObject::OnFixedUpdate();
  } else {
    UpdatePlatformHinge();
  }
}

void BalancePlatform::UpdatePlatformHinge() {
  // Clearing activated makes this restart happen once per release. The same step then counts wait
  // to 1, so the motor can first run on the tenth step.
  if (contacts == 0 && activated) {
    wait = 0;
    activated = false;
  }
  // The cap keeps the count from overflowing on a board nobody touches.
  if (wait < WAIT_CAP) ++wait;
  if (contacts > 0 || wait < RIGHTING_WAIT || !platformHinge) return;
  engine::JointMotor motor;
  const bool on = MotorFor(platformHinge->GetAngle(), motor);
  platformHinge->SetMotor(motor);
  platformHinge->SetUseMotor(on);
}

void BalancePlatform::UpdateObject(float currentT, int currentDirection) {
  const float v = std::clamp(LegValue(currentT, currentDirection >= 1 ? 1 : -1), 0.0f, 1.0f);
  // v from 0 to 1 swings the factor from 1 to -1: with platformAngle 30 and direction 1, v = 0.25
  // gives 15 degrees, and direction -1 mirrors it.
  const float angle = platformAngle * static_cast<float>(currentDirection) * (1 - 2 * v);
  if (rigidbody) {
    rigidbody->MoveRotation(initialRotation * engine::Quat::AngleAxis(angle, {1, 0, 0}));
  }
}

void BalancePlatform::OnLevelEnablePhysics(bool state) {
  Init();
  if (theCollider) theCollider->SetEnabled(state);
  if (rigidbody) rigidbody->SetIsKinematic(true);
}

void BalancePlatform::OnLevelReset() {
  Init();
  if (rigidbody) rigidbody->SetIsKinematic(automaticMovement);
  if (automaticMovement) {
    MovingObject::OnLevelReset();
    return;
  }
  MotorOff();
  isActive = false;
  activated = false;
  wait = 0;
  if (rigidbody) {
    rigidbody->SetRotation(initialRotation);
  } else {
    GetTransform()->SetRotation(initialRotation);
  }
}

void BalancePlatform::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  const MaterialsBalancePlatform* set = levelTheme ? levelTheme->balancePlatform.get() : nullptr;
  // Without a theme or its platform set the board keeps the materials it has.
  if (!set) return;
  if (rendererPlatfrom) rendererPlatfrom->SetSharedMaterials({set->sides, set->middle});
  for (const auto& nut :
       {rendererNutMoving1, rendererNutMoving2, rendererNutStationary1, rendererNutStationary2}) {
    if (nut) nut->SetSharedMaterial(set->nut);
  }
}

}  // namespace game
