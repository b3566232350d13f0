/*
 * Runs one step of swipe control for a ball whose jetpack is switched by a flag in its VantuTarget
 * record. HandleInput takes the pending swipe, burns or refills the charge, then adds ground and
 * air force. The burn comes before the short-swipe exit, so the jetpack also lifts a ball that
 * gets no steering.
 */
#include "src/ball/body/PhysicalSphereJetpackButtonActuator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PhysicalSphereJetpackActuator.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

void PhysicalSphereJetpackButtonActuator::ApplyUpForce(const Vector3& vantuInput,
                                                       PhysicalSphereProperties& p) {
  PhysicalSphereJetpackActuator::ApplyUpForce(vantuInput, p, 1);
}

void PhysicalSphereJetpackButtonActuator::ApplyAirForce(const Vector3& vantuInput,
                                                        PhysicalSphereProperties& p) const {
  if (!p.isInAir) return;
  const VantuTarget* target = vantuTarget();
  Vector3 force = BallModel::GetHandlingValue(p) * BallModel::GetConstrainedForceAir(vantuInput, p);
  // Stronger air control while the charge is not full.
  if (target && target->jetpackChargeTimeLeft < target->jetpackChargeTotalTime) force *= 2;
  // The cap comes after the doubling, so a push already at the limit gains nothing from it. It
  // scales with handling: at half of HANDLING_MAX the cap is half of forceLimitAir.
  force = Vec3::ClampMagnitude(force, p.forceLimitAir * p.handling / GameConfig::HANDLING_MAX);
  p.rigidBody->AddForce(force, engine::ForceMode::Force);
  p.rigidBody->AddTorque(BallModel::GetHandlingValue(p) *
                             Vec3::Cross(Vec3::UP, vantuInput * GameConfig::TORQUE_POWER_AIR()),
                         engine::ForceMode::Force);
}

void PhysicalSphereJetpackButtonActuator::HandleInput(PhysicalSphereProperties& p) {
  VantuTarget* target = vantuTarget();
  GameInputProcessor* processor = inputProcessor();
  if (!target || !processor) return;
  if (!p.allowInput || p.autoBraking) return;

  // A step handled as pad input ends here, so the charge neither burns nor refills in it.
  if (HandleDPadInput(*processor, p)) return;

  const Vector3 vantuInput = processor->ConsumeVantuInput();
  const float dt = engine::Time::FixedDeltaTime();
  if (target->usingJetPack) {
    if (target->jetpackChargeTimeLeft > 0) {
      // The last burn can take the charge a little below zero. The flag then drops on the next
      // step, and the clamp in the refill brings the charge back into range.
      target->jetpackChargeTimeLeft -= dt;
      ApplyUpForce(vantuInput, p);
    } else {
      target->usingJetPack = false;
    }
  } else if (p.isOnGround) {
    // Refills at half the rate it burns: an empty 0.5 s charge needs 1 s on the ground.
    target->jetpackChargeTimeLeft = engine::Mathf::Clamp(target->jetpackChargeTimeLeft + dt * 0.5f,
                                                         0.0f, target->jetpackChargeTotalTime);
  }

  if (Vec3::SqrMagnitude(vantuInput) < 1e-10f) return;
  BallModel::ApplyGroundForce(vantuInput, p);
  ApplyAirForce(vantuInput, p);
  PhysicalSphere::CheckSphereFirstTouch(p);
}

}  // namespace game
