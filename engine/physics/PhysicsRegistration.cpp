/*
 * Keeps the physics world's entries in step with components as they are added, altered and
 * removed. Registering creates an entry owned by the world, links it with its component in both
 * directions and, for colliders and bodies, raises flags; shapes and Bullet objects are built
 * later from those flags. Unregistering takes objects out of the Bullet world, cuts the links
 * other entries hold, and moves collider and body entries to a retired list. The change handlers
 * do nothing for a component that has no entry.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Colliders, bodies and joints joining, changing and leaving the world.

namespace engine {

namespace detail {

// Searches from the collider's own object up to the root, so the nearest active body wins. A
// disabled body is passed over and the search goes on to its parents; null means the collider
// stands alone.
Rigidbody* FindAttachedBody(const Collider& collider) {
  for (Transform* t = collider.GetTransform(); t; t = t->GetParent()) {
    for (Rigidbody* body : t->GetGameObject()->GetComponents<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void RemoveConstraint(PhysicsWorld& w, JointEntry& joint) {
  if (!joint.constraint) return;
  // Bullet holds a raw pointer to the constraint, so it has to leave the world before it is
  // destroyed.
  w.dynamics.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
}

void DetachPart(ColliderEntry& c) {
  if (!c.body) return;
  // A trigger can have a body without being in its parts; the erase then finds nothing, but the
  // link is still cut.
  std::erase(c.body->parts, &c);
  c.body->shapeDirty = true;
  c.body = nullptr;
  c.owner = nullptr;
}

}  // namespace detail

using namespace detail;

// Registration.

void PhysicsSystem::Register(Collider& collider) {
  collider.GetTransform()->Watch();
  auto entry = std::make_unique<ColliderEntry>();
  entry->transform = collider.GetTransform();
  // Other lists hold raw pointers to this entry. They survive growth of the owning vector because
  // the entry itself lives on the heap.
  world->onTransform[entry->transform].push_back(entry.get());
  entry->collider = &collider;
  // Ids only grow, so sorting by id gives the order of registration; query results and body parts
  // rely on that.
  entry->id = world->nextId++;
  entry->layer = collider.GetGameObject()->GetLayer();
  entry->isTrigger = collider.IsTrigger();
  collider.system = this;
  collider.entry = entry.get();
  if (collider.HasOutsideSource()) world->sourced.push_back(entry.get());
  world->colliders.push_back(std::move(entry));
  // The body is not looked up here: ResolveAttachments does it for all colliders once the flag is
  // seen.
  world->attachmentsDirty = true;
  world->changed = true;
}

void PhysicsSystem::Register(Rigidbody& body) {
  body.GetTransform()->Watch();
  auto entry = std::make_unique<BodyEntry>();
  entry->transform = body.GetTransform();
  world->onTransform[entry->transform].push_back(entry.get());
  entry->isBody = true;
  entry->body = &body;
  // A body is its own owner, while a collider's owner is the body it is attached to.
  entry->owner = entry.get();
  entry->id = world->nextId++;
  entry->layer = body.GetGameObject()->GetLayer();
  entry->motion = body.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  entry->detect = body.detectCollisions;
  body.system = this;
  body.entry = entry.get();
  world->bodies.push_back(std::move(entry));
  // A new body may take over colliders that registered earlier on its object or below it.
  world->attachmentsDirty = true;
  world->changed = true;
}

void PhysicsSystem::Register(HingeJoint& joint) {
  auto entry = std::make_unique<JointEntry>();
  entry->joint = &joint;
  joint.system = this;
  joint.entry = entry.get();
  world->joints.push_back(std::move(entry));
}

namespace {

// Removes the actor from its transform's list, and the key along with the last actor, so that no
// entry is left under a transform that may be gone.
void Forget(PhysicsWorld& w, const Actor* actor) {
  auto found = w.onTransform.find(actor->transform);
  if (found == w.onTransform.end()) return;
  std::erase(found->second, actor);
  if (found->second.empty()) w.onTransform.erase(found);
}

}  // namespace

void PhysicsSystem::Unregister(Collider& collider) {
  ColliderEntry* entry = collider.entry;
  if (!entry) return;
  // Pairs end here, with exits while both colliders can still be named.
  std::vector<PendingExit> exits;
  // Copies out component pointers because the entry is about to lose its links. It has to run
  // before DetachPart, which clears the body read here.
  auto end = [&](const Pair& p) {
    PendingExit exit;
    exit.a = p.a->collider;
    exit.b = p.b->collider;
    exit.bodyA = p.a->body ? p.a->body->body : nullptr;
    exit.bodyB = p.b->body ? p.b->body->body : nullptr;
    exit.trigger = p.trigger;
    exits.push_back(exit);
  };
  std::erase_if(world->pairs, [&](const Pair& p) {
    if (p.a != entry && p.b != entry) return false;
    // A pair still listed as unannounced is dropped without an exit, since nobody has been told
    // that it began.
    if (std::find(world->unannounced.begin(), world->unannounced.end(), std::pair(p.idA, p.idB)) ==
        world->unannounced.end()) {
      end(p);
    }
    return true;
  });
  // Exits already owed are queued now as well, as they name a collider that is about to go.
  std::erase_if(world->owedExits, [&](const Pair& p) {
    if (p.a != entry && p.b != entry) return false;
    end(p);
    return true;
  });
  if (entry->objectInWorld) {
    // Neighbours are woken before the removal, which drops the object's pairs from the broadphase.
    // A body asleep on this collider would otherwise stay hanging in the air.
    WakeTouching(world->dynamics, entry->object.get());
    world->dynamics.removeCollisionObject(entry->object.get());
  }
  entry->objectInWorld = false;
  DetachPart(*entry);
  entry->removed = true;
  std::erase(world->sourced, entry);
  std::erase(world->ridingTriggers, entry);
  Forget(*world, entry);
  world->changed = true;
  collider.system = nullptr;
  collider.entry = nullptr;
  auto it = std::find_if(world->colliders.begin(), world->colliders.end(),
                         [&](const auto& e) { return e.get() == entry; });
  // Kept until the next step: a running dispatch may still hold it.
  world->retiredColliders.push_back(std::move(*it));
  world->colliders.erase(it);
  for (PendingExit& exit : exits) world->pendingExits.push_back(std::move(exit));
  // Comes last, when the entry is out of the world's active lists. During a dispatch the exits
  // stay queued instead.
  if (!world->dispatching) FlushPendingExits();
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  BodyEntry* entry = body.entry;
  if (!entry) return;
  // The component takes back the simulated velocities, and BuildBody starts from them if the body
  // is registered again.
  if (entry->rb) {
    body.velocity = FromBt(entry->rb->getLinearVelocity());
    body.angularVelocity = FromBt(entry->rb->getAngularVelocity());
  }
  // The joints stay registered, but lose their constraint and both ends.
  for (auto& joint : world->joints) {
    if (joint->a == entry || joint->b == entry) {
      RemoveConstraint(*world, *joint);
      joint->a = joint->b = nullptr;
    }
  }
  if (entry->inWorld) {
    WakeTouching(world->dynamics, entry->rb.get());
    world->dynamics.removeRigidBody(entry->rb.get());
  }
  entry->inWorld = false;
  // Loops over a copy because DetachPart erases from the list being walked.
  for (ColliderEntry* part : std::vector(entry->parts)) DetachPart(*part);
  // Triggers riding on the body are not among its parts, so their links are cut here.
  for (auto& c : world->colliders) {
    if (c->body == entry) {
      c->body = nullptr;
      c->owner = nullptr;
    }
  }
  entry->removed = true;
  Forget(*world, entry);
  world->changed = true;
  body.pending = Rigidbody::Pending();
  body.system = nullptr;
  body.entry = nullptr;
  auto it = std::find_if(world->bodies.begin(), world->bodies.end(),
                         [&](const auto& e) { return e.get() == entry; });
  world->retiredBodies.push_back(std::move(*it));
  world->bodies.erase(it);
  // The colliders left behind may belong to a body further up, or to none.
  world->attachmentsDirty = true;
}

void PhysicsSystem::Unregister(HingeJoint& joint) {
  JointEntry* entry = joint.entry;
  if (!entry) return;
  RemoveConstraint(*world, *entry);
  joint.system = nullptr;
  joint.entry = nullptr;
  std::erase_if(world->joints, [&](const auto& e) { return e.get() == entry; });
}

void PhysicsSystem::ColliderChanged(Collider& collider) {
  ColliderEntry* entry = collider.entry;
  if (!entry) return;
  world->changed = true;
  if (entry->isTrigger != collider.IsTrigger()) {
    // A trigger leaves its body's compound and a solid one joins it.
    entry->isTrigger = collider.IsTrigger();
    // With its body cleared, the collider looks newly attached to ResolveAttachments, which then
    // puts it where its new kind belongs.
    DetachPart(*entry);
    world->attachmentsDirty = true;
  }
  entry->shapeDirty = true;
}

void PhysicsSystem::BodySettingsChanged(Rigidbody& body) {
  BodyEntry* entry = body.entry;
  // Settings changed before the body is built are not lost: BuildBody calls this method itself.
  if (!entry || !entry->rb) return;
  btRigidBody& rb = *entry->rb;
  rb.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  rb.setSleepingThresholds(body.sleepSpeeds.linear, body.sleepSpeeds.angular);
  uint32_t c = body.constraints;
  // A factor of 0 stops motion along that axis: freezing only Y gives (1, 0, 1).
  rb.setLinearFactor(btVector3((c & FREEZE_POSITION_X) ? 0 : 1, (c & FREEZE_POSITION_Y) ? 0 : 1,
                               (c & FREEZE_POSITION_Z) ? 0 : 1));
  rb.setAngularFactor(btVector3((c & FREEZE_ROTATION_X) ? 0 : 1, (c & FREEZE_ROTATION_Y) ? 0 : 1,
                                (c & FREEZE_ROTATION_Z) ? 0 : 1));
  if (entry->detect != body.detectCollisions) {
    entry->detect = body.detectCollisions;
    entry->shapeDirty = true;  // re-entering the world drops or admits its pairs
    world->changed = true;
  }
  // Inertia grows in proportion to mass, so the new value is the old one times new mass over old
  // mass: going from 2 to 6 triples it. With a rebuild due this is skipped, as BuildBody works out
  // both afresh.
  if (entry->motion == Motion::Dynamic && !entry->shapeDirty) {
    btVector3 inertia = rb.getLocalInertia();
    rb.setMassProps(body.mass, inertia * (body.mass * rb.getInvMass()));
    rb.updateInertiaTensor();
  }
}

void PhysicsSystem::BodyShapeChanged(Rigidbody& body) {
  if (!body.entry) return;
  world->changed = true;
  body.entry->shapeDirty = true;
  Motion motion = body.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  if (motion != body.entry->motion) {
    body.entry->motion = motion;
    // Parts of a dynamic body are built convex and others need not be, so a change of motion means
    // new shapes for them.
    for (ColliderEntry* part : body.entry->parts) part->shapeDirty = true;
    // Covers the triggers too, which follow the body without being parts of it.
    for (auto& c : world->colliders) {
      if (c->body == body.entry) c->motion = motion;
    }
  }
}

void PhysicsSystem::JointCollisionChanged(HingeJoint& joint) {
  JointEntry* entry = joint.entry;
  if (!entry || !entry->constraint) return;
  // Same frames, so the angle keeps its reference.
  world->dynamics.removeConstraint(entry->constraint.get());
  // Bullet takes this flag only when a constraint is added, and it means the opposite of ours:
  // true disables collision between the linked bodies.
  world->dynamics.addConstraint(entry->constraint.get(), !joint.enableCollision);
}

void PhysicsSystem::JointChanged(HingeJoint& joint, bool structure) {
  if (!joint.entry) return;
  // A structural change discards the constraint; any other keeps it and only marks the drive for
  // an update.
  if (structure) RemoveConstraint(*world, *joint.entry);
  joint.entry->driveDirty = true;
}

}  // namespace engine
