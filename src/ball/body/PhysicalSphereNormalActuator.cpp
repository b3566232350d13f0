#include "src/ball/body/PhysicalSphereNormalActuator.h"

#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

void PhysicalSphereNormalActuator::HandleInput(PhysicalSphereProperties& p) {
  // The pending swipe stays in the processor until input is allowed again.
  if (!p.allowInput || p.autoBraking) return;
  GameInputProcessor* processor = inputProcessor();
  if (!processor) return;
  if (HandleDPadInput(*processor, p)) return;
  const Vector3 vantuInput = processor->ConsumeVantuInput();
  if (Vec3::SqrMagnitude(vantuInput) < 1e-10f) return;
  Push(vantuInput, p);
  PhysicalSphere::CheckSphereFirstTouch(p);
}

void PhysicalSphereNormalActuator::Push(const Vector3& vantuInput, PhysicalSphereProperties& p) {
  ApplyGroundForce(vantuInput, p);
  ApplyAirForce(vantuInput, p);
}

void PhysicalSphereNormalActuator::ApplyGroundForce(const Vector3& vantuInput,
                                                    PhysicalSphereProperties& p) {
  if (!p.isOnGround) return;
  const float grip = PhysicalSphere::GetGripValue(p);
  const float handlingValue = PhysicalSphere::GetHandlingValue(p);
  const Vector3 constrained = PhysicalSphere::GetConstrainedForceGround(vantuInput, p);
  const Vector3 force =
      Vec3::ClampMagnitude(handlingValue * grip * constrained,
                           GameConfig::FORCE_LIMIT_GROUND * p.handling / GameConfig::HANDLING_MAX);
  p.rigidBody->AddForce(force, engine::ForceMode::Force);
  if (1 - grip > 0) {
    p.rigidBody->AddTorque(Vec3::Cross(Vec3::UP, handlingValue * (1 - grip) * constrained),
                           engine::ForceMode::Force);
  }
}

void PhysicalSphereNormalActuator::ApplyAirForce(const Vector3& vantuInput,
                                                 PhysicalSphereProperties& p) {
  if (!p.isInAir) return;
  const float handlingValue = PhysicalSphere::GetHandlingValue(p);
  const Vector3 force =
      Vec3::ClampMagnitude(handlingValue * PhysicalSphere::GetConstrainedForceAir(vantuInput, p),
                           p.forceLimitAir * p.handling / GameConfig::HANDLING_MAX);
  p.rigidBody->AddForce(force, engine::ForceMode::Force);
  p.rigidBody->AddTorque(
      handlingValue * Vec3::Cross(Vec3::UP, vantuInput * GameConfig::TORQUE_POWER_AIR()),
      engine::ForceMode::Force);
}

}  // namespace game
