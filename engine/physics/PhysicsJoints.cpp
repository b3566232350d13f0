/*
 * Turns a HingeJoint into a Bullet six-degree constraint whose x axis is the hinge. BuildJoint
 * locks every other axis and marks the drive dirty; UpdateJointDrive then sets limits, motor,
 * spring and breaking on the hinge axis, and needs the constraint that BuildJoint made.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Hinge joints as constraints.

namespace engine {

using namespace detail;

// Joints.

namespace {

// A frame whose x axis runs along `axis`.
btMatrix3x3 AxisBasis(const btVector3& axis) {
  btVector3 x = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
  // The helper must not be nearly parallel to x, or the cross product would vanish. Axis (0, 1, 0)
  // takes helper (0, 0, 1), giving z = (1, 0, 0) and y = (0, 0, 1).
  btVector3 helper = std::abs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(0, 0, 1);
  btVector3 z = x.cross(helper).normalized();
  btVector3 y = z.cross(x);
  return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

constexpr float DEG = 3.14159265358979f / 180.0f;

}  // namespace

void PhysicsSystem::BuildJoint(JointEntry& j) {
  HingeJoint& joint = *j.joint;
  Rigidbody* own = joint.GetComponent<Rigidbody>();
  Rigidbody* connected = joint.connectedBody.Get();
  BodyEntry* a = own ? own->entry : nullptr;
  BodyEntry* b = connected ? connected->entry : nullptr;
  if (!a || (connected && !b)) {
    if (!j.waitingLogged) {
      Log::Warning("[Physics] hinge joint on '" + joint.GetGameObject()->GetName() +
                   "' waits for an active Rigidbody" + (a ? " to connect to" : " on its object"));
      j.waitingLogged = true;
    }
    return;
  }
  j.waitingLogged = false;
  EnsureBodyBuilt(*a);
  if (b) EnsureBodyBuilt(*b);
  const Transform& t = *joint.GetTransform();
  btTransform objectPose = WorldPose(t);
  btVector3 anchorWorld = ToBt(t.TransformPoint(joint.anchor));
  btTransform frameWorld(objectPose.getBasis() * AxisBasis(ToBt(joint.axis)), anchorWorld);
  j.frameInA = objectPose.inverse() * frameWorld;
  j.frameInB = b ? WorldPose(*connected->GetTransform()).inverse() * frameWorld : frameWorld;
  j.a = a;
  j.b = b;
  // Bullet places a body's origin at its centre of mass, so the object-space frames are shifted by
  // comOffset. The versions stored below record which offsets were used.
  btTransform inA = a->comOffset.inverse() * j.frameInA;
  btTransform inB = b ? b->comOffset.inverse() * j.frameInB : j.frameInB;
  btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();
  j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, rbB, inA, inB, RO_XYZ);
  j.constraint->setLinearLowerLimit(btVector3(0, 0, 0));
  j.constraint->setLinearUpperLimit(btVector3(0, 0, 0));
  // Indices 3 to 5 are the rotations about x, y and z; 3 is left to UpdateJointDrive.
  j.constraint->setLimit(4, 0, 0);
  j.constraint->setLimit(5, 0, 0);
  j.comVersionA = a->comVersion;
  j.comVersionB = b ? b->comVersion : 0;
  j.driveDirty = true;
  world->dynamics.addConstraint(j.constraint.get(), !joint.enableCollision);
  a->rb->activate(true);
}

void PhysicsSystem::UpdateJointDrive(JointEntry& j) {
  HingeJoint& joint = *j.joint;
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  if (joint.useLimits) {
    c.setLimit(3, joint.limits.min * DEG, joint.limits.max * DEG);
  } else {
    c.setLimit(3, 1, -1);  // lower above upper: free
  }
  c.setBounce(3, joint.limits.bounciness);
  c.enableMotor(3, joint.useMotor);
  c.setTargetVelocity(3, joint.motor.targetVelocity * DEG);
  c.setMaxMotorForce(3, joint.motor.force);
  c.enableSpring(3, joint.useSpring);
  c.setStiffness(3, joint.spring.spring);
  c.setDamping(3, joint.spring.damper);
  c.setEquilibriumPoint(3, joint.spring.targetPosition * DEG);
  // Bullet breaks on one impulse per row and step; the lower of the two limits sets it.
  float limit = std::min(joint.breakForce, joint.breakTorque);
  // Impulse is force times step: a limit of 500 with a 0.02 s step breaks at 10. The threshold
  // therefore depends on the step length it was computed with.
  c.setBreakingImpulseThreshold(std::isfinite(limit) ? limit * world->lastStep : SIMD_INFINITY);
  j.driveDirty = false;
  // A sleeping body would not respond to the new drive settings.
  j.a->rb->activate(true);
}

}  // namespace engine
