/*
 * Carries poses, scales, layers and attachments from the scene into the Bullet world. TakeMoves
 * stamps the entries on moved transforms with the current sync number; SyncBody and SyncCollider
 * act on those stamps or raise dirty flags, and SyncTransforms then rebuilds what is dirty, bodies
 * before joints. TeleportBody is the direct path: it places one body at once instead of waiting
 * for the next sync.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Taking in what the game moved.

namespace engine {

using namespace detail;

// Synchronisation with the scene.

void PhysicsSystem::TeleportBody(Rigidbody& body, const Vector3* position,
                                 const Quaternion* rotation) {
  Transform& t = *body.GetTransform();
  if (position && rotation) {
    t.SetPositionAndRotation(*position, *rotation);
  } else if (position) {
    t.SetPosition(*position);
  } else if (rotation) {
    t.SetRotation(*rotation);
  }
  BodyEntry* b = body.entry;
  // With no Bullet body or a dirty shape, only the transform takes the new pose; the rebuild in
  // SyncTransforms comes later.
  if (!b || !b->rb || b->shapeDirty) return;
  // Bullet places a body by its centre of mass. An unrotated object at (0, 1, 0) with offset (0,
  // -0.5, 0) gives (0, 0.5, 0).
  btTransform pose = WorldPose(t) * b->comOffset;
  b->rb->setWorldTransform(pose);
  // A kinematic body's velocity is derived from the gap between the interpolation pose and the
  // pose, so a teleport sets both.
  b->rb->setInterpolationWorldTransform(pose);
  b->rb->activate(true);
  if (b->inWorld) {
    WakeTouching(world->dynamics, b->rb.get());
    world->dynamics.updateSingleAabb(b->rb.get());
  }
}

void PhysicsSystem::TakeMoves() {
  // A new number expires the marks of the last sync without visiting the entries.
  ++world->sync;
  world->movedBodies.clear();
  world->movedColliders.clear();
  Transform::TakeMoved(engine, world->moved);
  for (const Ref<Transform>& moved : world->moved) {
    if (Transform* t = moved.Get()) NoteMoved(*t, false);
  }
  world->moved.clear();
}

// Visits the moved transform and its watched descendants. `withBody`: a body sits between the
// moved transform and this one (inclusive), so colliders here moved with it.
void PhysicsSystem::NoteMoved(Transform& t, bool withBody) {
  const uint64_t sync = world->sync;
  auto found = world->onTransform.find(&t);
  if (found != world->onTransform.end()) {
    // Bodies go first, whatever their order in the list, so withBody is already set for colliders
    // on the same transform.
    for (Actor* actor : found->second) {
      if (!actor->isBody) continue;
      auto& b = static_cast<BodyEntry&>(*actor);
      if (b.movedSync != sync) world->movedBodies.push_back(&b);
      b.movedSync = sync;
      withBody = true;
    }
    for (Actor* actor : found->second) {
      if (actor->isBody) continue;
      auto& c = static_cast<ColliderEntry&>(*actor);
      if (c.movedSync != sync) {
        c.movedSync = sync;
        c.movedInBody = false;
        world->movedColliders.push_back(&c);
      }
      // Once set, this holds for the whole sync. If a body and its child collider were both moved,
      // the visit from the body leaves it false and the visit from the child sets it, in either
      // order.
      if (!withBody) c.movedInBody = true;
    }
  }
  for (int i = 0; i < t.GetChildCount(); ++i) {
    Transform* child = t.GetChild(i);
    if (child->IsWatched()) NoteMoved(*child, withBody);
  }
}

void PhysicsSystem::SyncTransforms() {
  bool everything = world->changed || world->attachmentsDirty ||
                    GameObject::LayerChangeCount() != world->seenLayerChanges;
  // Cleared before the work, so a change noted during the sync is kept for the next one.
  world->changed = false;
  world->seenLayerChanges = GameObject::LayerChangeCount();
  for (ColliderEntry* c : world->sourced) {
    if (!c->collider->IsShapeOutdated()) continue;
    c->shapeDirty = true;
    everything = true;
  }
  if (world->attachmentsDirty) ResolveAttachments();
  // Needed on a full pass too: SyncBody and SyncCollider go by the stamps set here.
  TakeMoves();
  if (everything) {
    for (auto& b : world->bodies) SyncBody(*b);
    for (auto& c : world->colliders) SyncCollider(*c);
  } else {
    for (BodyEntry* b : world->movedBodies) SyncBody(*b);
    for (ColliderEntry* c : world->movedColliders) SyncCollider(*c);
  }
  if (world->attachmentsDirty) {
    // A collider changed hands: settle it, then take the shapes again.
    ResolveAttachments();
    for (auto& c : world->colliders) {
      if (c->shapeDirty) BuildColliderShape(*c);
      // Triggers and colliders without a body need an object of their own; a solid part is visited
      // only if its old object is still in the world.
      if ((c->isTrigger || !c->body) || c->objectInWorld) UpdateColliderObject(*c);
    }
    everything = true;
  }
  if (everything) {
    for (auto& b : world->bodies) {
      if (b->layer != b->body->GetGameObject()->GetLayer()) b->shapeDirty = true;
      if (b->shapeDirty || !b->rb) BuildBody(*b);
    }
  } else {
    // Only a moved part can have changed its body.
    for (ColliderEntry* c : world->movedColliders) {
      if (c->body && c->body->shapeDirty) BuildBody(*c->body);
    }
    for (BodyEntry* b : world->movedBodies) {
      if (b->shapeDirty || !b->rb) BuildBody(*b);
    }
  }
  for (auto& j : world->joints) {
    if (j->constraint &&
        (j->a->comVersion != j->comVersionA || (j->b && j->b->comVersion != j->comVersionB))) {
      // Joint frames are kept relative to the object, while Bullet wants them relative to the
      // centre of mass. An anchor at (0, 1, 0) with the centre at (0, 0.5, 0) becomes (0, 0.5, 0).
      // This follows the body rebuilds, which may shift the centre.
      j->constraint->setFrames(j->a->comOffset.inverse() * j->frameInA,
                               j->b ? j->b->comOffset.inverse() * j->frameInB : j->frameInB);
      j->comVersionA = j->a->comVersion;
      j->comVersionB = j->b ? j->b->comVersion : 0;
    }
    if (!j->constraint && !j->broken && j->joint->IsActiveAndEnabled()) BuildJoint(*j);
    if (j->constraint && j->driveDirty) UpdateJointDrive(*j);
  }
  // Retired entries may own shapes that bodies referenced until they were rebuilt above, and a
  // running dispatch may still hold them.
  if (!world->dispatching) {
    world->retiredColliders.clear();
    world->retiredBodies.clear();
  }
}

void PhysicsSystem::SyncBody(BodyEntry& b) {
  int layer = b.body->GetGameObject()->GetLayer();
  if (layer != b.layer) b.shapeDirty = true;
  // A full pass brings unmoved bodies here as well; setting their poses would wake sleepers for
  // nothing.
  if (b.movedSync != world->sync || !b.rb || b.shapeDirty) return;
  const Transform* t = b.body->GetTransform();
  btTransform pose = WorldPose(*t) * b.comOffset;
  b.rb->setWorldTransform(pose);
  b.rb->setInterpolationWorldTransform(pose);
  b.rb->activate(true);
  WakeTouching(world->dynamics, b.rb.get());
  world->dynamics.updateSingleAabb(b.rb.get());
}

void PhysicsSystem::SyncCollider(ColliderEntry& c) {
  const Transform* t = c.collider->GetTransform();
  int layer = c.collider->GetGameObject()->GetLayer();
  if (layer != c.layer) {
    c.layer = layer;
    if (c.objectInWorld) {
      // Waking relies on the contact manifolds, which removal drops, so it comes first.
      // UpdateColliderObject below handles the object again under its new layer.
      WakeTouching(world->dynamics, c.object.get());
      world->dynamics.removeCollisionObject(c.object.get());
      c.objectInWorld = false;
    }
  }
  bool part = c.body && !c.isTrigger;
  bool moved = false;
  if (c.movedSync == world->sync) {
    // A part that moved with its body moved as the body: only its scale may have changed.
    moved = !part || c.movedInBody;
    if (moved) {
      Rigidbody* found = FindAttachedBody(*c.collider);
      if ((found ? found->entry : nullptr) != c.body) {
        // Only flagged here: SyncTransforms resolves attachments once all colliders have been
        // looked at.
        world->attachmentsDirty = true;
      } else if (part) {
        c.body->shapeDirty = true;  // the part moved within its body
      }
    }
    // Checked even for a part that rode along, since scaling the body's object resizes its parts
    // too.
    if (!SameScale(AbsScale(t->GetLossyScale()), c.builtScale)) c.shapeDirty = true;
  }
  if (c.shapeDirty) BuildColliderShape(c);
  if (!part && (moved || !c.objectInWorld)) UpdateColliderObject(c);
  if (part && c.objectInWorld) UpdateColliderObject(c);  // joined a body: leave its own object
}

}  // namespace engine
