#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// The world's creation and the step, and the lookups the physics sources share.

namespace engine {

namespace detail {

Actor* ActorOf(const btCollisionObject* object) {
  return static_cast<Actor*>(object->getUserPointer());
}

ColliderEntry* ResolveCollider(const btCollisionObject* object, int partId, int index) {
  Actor* actor = ActorOf(object);
  if (!actor) return nullptr;
  if (!actor->isBody) return static_cast<ColliderEntry*>(actor);
  auto* body = static_cast<BodyEntry*>(actor);
  if (body->parts.empty()) return nullptr;
  if (body->parts.size() == 1 || !body->compound) return body->parts.front();
  if (partId == -1 && index >= 0 && index < static_cast<int>(body->parts.size())) {
    return body->parts[static_cast<size_t>(index)];
  }
  for (ColliderEntry* part : body->parts) {
    if (part->store.shape->isConcave()) return part;
  }
  return body->parts.front();
}

ColliderEntry* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
  for (const btCollisionObjectWrapper* w = wrapper; w; w = w->m_parent) {
    if (void* p = w->getCollisionShape()->getUserPointer()) return static_cast<ColliderEntry*>(p);
  }
  return ResolveCollider(wrapper->getCollisionObject(), -1, 0);
}

int GroupOf(int layer) { return static_cast<int>(1u << layer); }

// A sleeping body stays asleep when what holds it up moves, changes or leaves, and would hang
// in the air: wake whatever touches the object before it changes. Static objects stay asleep.
void WakeTouching(btCollisionWorld& world, const btCollisionObject* object) {
  btDispatcher& dispatcher = *world.getDispatcher();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* other = manifold->getBody0() == object   ? manifold->getBody1()
                                     : manifold->getBody1() == object ? manifold->getBody0()
                                                                      : nullptr;
    if (other && !other->isStaticObject()) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

Vector3 AbsScale(const Vector3& s) { return Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z)); }

bool SameScale(const Vector3& a, const Vector3& b) { return a == b; }

// The pose of a collider's shape frame: its centre through the transform, unscaled rotation.
btTransform ColliderWorldPose(const Collider& collider, const Vector3& center) {
  const Transform& t = *collider.GetTransform();
  return btTransform(ToBt(t.GetRotation()), ToBt(t.TransformPoint(center)));
}

}  // namespace detail

using namespace detail;

PhysicsSystem::PhysicsSystem(Engine& owner)
    : engine(owner), world(std::make_unique<PhysicsWorld>()) {
  layerMasks.fill(0xffffffffu);
  world->filter.layerMasks = &layerMasks;
  world->dynamics.getPairCache()->setOverlapFilterCallback(&world->filter);
  world->dynamics.setGravity(ToBt(gravity));
  world->dynamics.getSolverInfo().m_splitImpulse = true;
  // Only active objects move on their own; the sync refreshes the bounds of whatever the game
  // moved (static colliders, teleported bodies, triggers riding bodies).
  world->dynamics.setForceUpdateAllAabbs(false);
  gContactAddedCallback = &ContactAdded;
}

PhysicsSystem::~PhysicsSystem() {
  for (auto& joint : world->joints) {
    if (joint->constraint) world->dynamics.removeConstraint(joint->constraint.get());
    joint->joint->system = nullptr;
    joint->joint->entry = nullptr;
  }
  for (auto& c : world->colliders) {
    if (c->objectInWorld) world->dynamics.removeCollisionObject(c->object.get());
    c->collider->system = nullptr;
    c->collider->entry = nullptr;
  }
  for (auto& b : world->bodies) {
    if (b->inWorld) world->dynamics.removeRigidBody(b->rb.get());
    b->body->system = nullptr;
    b->body->entry = nullptr;
  }
}

// Stepping.

void PhysicsSystem::ApplyPending(BodyEntry& b, float dt) {
  Rigidbody& body = *b.body;
  Rigidbody::Pending& p = body.pending;
  btRigidBody& rb = *b.rb;
  b.moved = false;
  const bool pending = p.any || p.movePosition || p.moveRotation;
  if (b.motion == Motion::Kinematic) {
    bool moving = false;
    if (p.movePosition || p.moveRotation) {
      const Transform& t = *body.GetTransform();
      b.movedPosition = p.movePosition ? *p.movePosition : t.GetPosition();
      b.movedRotation = p.moveRotation ? *p.moveRotation : t.GetRotation();
      btTransform target(ToBt(b.movedRotation), ToBt(b.movedPosition));
      if (!b.comIdentity) target = target * b.comOffset;
      moving = !(target == rb.getWorldTransform());
      // The interpolation pose stays where the body was, so the step derives its velocity.
      rb.setWorldTransform(target);
      b.moved = true;
    }
    if (pending) p = Rigidbody::Pending();  // pushes do not move a kinematic body
    HoldKinematic(b, moving);
    return;
  }
  if (!pending && !rb.isActive()) {
    // Asleep, at rest: nothing to drag or clamp.
    b.velocityBeforeStep = rb.getLinearVelocity();
    return;
  }
  if (p.movePosition || p.moveRotation) {
    btTransform pose = rb.getWorldTransform() * b.comOffset.inverse();
    if (p.movePosition) pose.setOrigin(ToBt(*p.movePosition));
    if (p.moveRotation) pose.setRotation(ToBt(*p.moveRotation));
    rb.setWorldTransform(pose * b.comOffset);
    rb.setInterpolationWorldTransform(pose * b.comOffset);
  }
  btVector3 v = rb.getLinearVelocity();
  btVector3 w = rb.getAngularVelocity();
  if (p.any) {
    float invMass = rb.getInvMass();
    const btMatrix3x3& invInertia = rb.getInvInertiaTensorWorld();
    int force = static_cast<int>(ForceMode::Force);
    int accel = static_cast<int>(ForceMode::Acceleration);
    int impulse = static_cast<int>(ForceMode::Impulse);
    int change = static_cast<int>(ForceMode::VelocityChange);
    btVector3 dv = (ToBt(p.linear[force]) * invMass + ToBt(p.linear[accel])) * dt +
                   ToBt(p.linear[impulse]) * invMass + ToBt(p.linear[change]);
    btVector3 dw = invInertia * (ToBt(p.angular[force]) * dt + ToBt(p.angular[impulse])) +
                   ToBt(p.angular[accel]) * dt + ToBt(p.angular[change]);
    v += dv;
    w += dw;
    rb.activate(true);
  }
  if (pending) p = Rigidbody::Pending();
  v *= std::max(0.0f, 1.0f - body.drag * dt);
  w *= std::max(0.0f, 1.0f - body.angularDrag * dt);
  // Frozen axes hold whatever set the velocity.
  v *= rb.getLinearFactor();
  w *= rb.getAngularFactor();
  float maxW = body.maxAngularVelocity;
  if (w.length2() > maxW * maxW) w *= maxW / w.length();
  rb.setLinearVelocity(v);
  rb.setAngularVelocity(w);
  b.velocityBeforeStep = v;
}

// Awake, a kinematic body wakes whatever it touches at every step, so nothing could sleep on a
// platform that stands still. It sleeps while it holds still, at rest, and wakes what it touches
// when it moves again: riders move with it, and nothing stays behind in the air.
void PhysicsSystem::HoldKinematic(BodyEntry& b, bool moving) {
  btRigidBody& rb = *b.rb;
  const bool asleep = rb.getActivationState() == ISLAND_SLEEPING;
  if (moving) {
    // Never asleep while it moves, however slowly.
    if (rb.getActivationState() != DISABLE_DEACTIVATION)
      rb.forceActivationState(DISABLE_DEACTIVATION);
    if (asleep) WakeTouching(world->dynamics, &rb);
    return;
  }
  if (asleep) return;
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setInterpolationWorldTransform(rb.getWorldTransform());
  rb.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsSystem::OnPhysicsStep(float dt) {
  if (!(dt > 0)) return;
  if (dt != world->lastStep) {
    world->lastStep = dt;
    for (auto& j : world->joints) j->driveDirty = true;
  }
  SyncTransforms();
  for (auto& j : world->joints) {
    if (j->constraint && j->driveDirty) UpdateJointDrive(*j);
  }
  for (auto& b : world->bodies) ApplyPending(*b, dt);
  world->dynamics.stepSimulation(dt, 0, dt);
  WriteBack();
  for (auto& j : world->joints) {
    if (j->constraint && !j->constraint->isEnabled()) {
      HingeJoint* joint = j->joint;
      RemoveConstraint(*world, *j);
      j->broken = true;
      Log::Info("[Physics] hinge joint on '" + joint->GetGameObject()->GetName() + "' broke");
      Destroy(joint);
    }
  }
}

void PhysicsSystem::WriteBack() {
  // The sync need not hear of these moves: only triggers riding on bodies follow them (below).
  Transform::QuietMoves quiet;
  bool wrote = false;
  for (auto& bp : world->bodies) {
    BodyEntry& b = *bp;
    btRigidBody& rb = *b.rb;
    if (b.motion == Motion::Kinematic) {
      b.velocityBeforeStep = rb.getLinearVelocity();
      if (!b.moved) continue;
      // Exactly where the game sent it.
      b.body->GetTransform()->SetPositionAndRotation(b.movedPosition, b.movedRotation);
    } else {
      if (!rb.isActive()) continue;
      btVector3 w = rb.getAngularVelocity();
      float maxW = b.body->maxAngularVelocity;
      if (w.length2() > maxW * maxW) rb.setAngularVelocity(w * (maxW / w.length()));
      btTransform pose =
          b.comIdentity ? rb.getWorldTransform() : rb.getWorldTransform() * b.comOffset.inverse();
      b.body->GetTransform()->SetPositionAndRotation(FromBt(pose.getOrigin()),
                                                     FromBt(pose.getRotation()));
    }
    wrote = true;
  }
  if (!wrote) return;
  for (ColliderEntry* c : world->ridingTriggers) {
    if (!c->isTrigger || !c->body || !c->objectInWorld) continue;
    btTransform pose = ColliderWorldPose(*c->collider, c->collider->GetLocalCenter());
    if (pose == c->object->getWorldTransform()) continue;
    c->object->setWorldTransform(pose);
    world->dynamics.updateSingleAabb(c->object.get());
  }
}

}  // namespace engine
