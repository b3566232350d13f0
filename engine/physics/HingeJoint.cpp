/*
 * Keeps a hinge's settings and passes changes to the physics system, which owns the constraint
 * side through the entry. Setters store first and notify second, and only if the system pointer is
 * set. Changes take one of three routes: structure, drive or collision between the bodies. The
 * angle and velocity getters read the live constraint and convert radians to degrees.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Copies settings only; system and entry keep their null defaults, so the copy never shares the
// original's constraint. A new setting has to be added to this list too, or copies lose it.
HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      useLimits(other.useLimits),
      limits(other.limits),
      useMotor(other.useMotor),
      motor(other.motor),
      useSpring(other.useSpring),
      spring(other.spring),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque),
      enableCollision(other.enableCollision) {}

HingeJoint::~HingeJoint() {
  if (system) system->Unregister(*this);
}

void HingeJoint::OnEnable() { Engine::Require().GetOrAddSystem<PhysicsSystem>().Register(*this); }

void HingeJoint::OnDisable() {
  if (system) system->Unregister(*this);
}

// For changes that need the joint remade, which also takes the poses at that time as the new angle
// 0.
void HingeJoint::StructureChanged() {
  if (system) system->JointChanged(*this, true);
}

// For limits, motor, spring and break values: the joint is not remade, so its angle 0 survives a
// change in mid-swing.
void HingeJoint::DriveChanged() {
  if (system) system->JointChanged(*this, false);
}

bool HingeJoint::CheckFields(JsonReadContext& context) const {
  auto refuse = [&context](const char* field, const char* message) {
    auto scope = context.Enter(field);
    return context.Fail(message);
  };
  // Written as negations so that NaN is refused too; infinity passes the break checks and is their
  // default.
  if (!(glm::length(axis) > 1e-6f)) return refuse("axis", "must not be of length 0");
  if (!(breakForce >= 0)) return refuse("breakForce", "must be 0 or more");
  if (!(breakTorque >= 0)) return refuse("breakTorque", "must be 0 or more");
  return true;
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody = body;
  StructureChanged();
}

void HingeJoint::SetAnchor(const Vector3& value) {
  anchor = value;
  StructureChanged();
}

void HingeJoint::SetAxis(const Vector3& value) {
  axis = value;
  StructureChanged();
}

void HingeJoint::SetEnableCollision(bool value) {
  enableCollision = value;
  if (system) system->JointCollisionChanged(*this);
}

void HingeJoint::SetUseLimits(bool value) {
  useLimits = value;
  DriveChanged();
}

void HingeJoint::SetLimits(const JointLimits& value) {
  limits = value;
  DriveChanged();
}

void HingeJoint::SetUseMotor(bool value) {
  useMotor = value;
  DriveChanged();
}

void HingeJoint::SetMotor(const JointMotor& value) {
  motor = value;
  DriveChanged();
}

void HingeJoint::SetUseSpring(bool value) {
  useSpring = value;
  DriveChanged();
}

void HingeJoint::SetSpring(const JointSpring& value) {
  spring = value;
  DriveChanged();
}

void HingeJoint::SetBreakForce(float value) {
  breakForce = value;
  DriveChanged();
}

void HingeJoint::SetBreakTorque(float value) {
  breakTorque = value;
  DriveChanged();
}

float HingeJoint::GetAngle() const {
  if (!entry || !entry->constraint) return 0;
  // Refreshes the angle from the bodies' current poses before it is read; pi / 2 radians comes
  // back as 90.
  entry->constraint->calculateTransforms();
  return entry->constraint->getAngle(0) * (180.0f / 3.14159265358979f);
}

float HingeJoint::GetVelocity() const {
  if (!entry || !entry->constraint) return 0;
  // Column 0 of the joint frame's basis is the hinge axis in world space.
  btVector3 worldAxis = entry->constraint->getCalculatedTransformA().getBasis().getColumn(0);
  btVector3 w = entry->a->rb->getAngularVelocity();
  // Without a connected body the world counts as standing still, so nothing is subtracted. With 2
  // rad/s here and 0.5 on the other body along the axis, the result is 1.5 rad/s, about 86 degrees
  // per second.
  if (entry->b) w -= entry->b->rb->getAngularVelocity();
  return w.dot(worldAxis) * (180.0f / 3.14159265358979f);
}

}  // namespace engine
