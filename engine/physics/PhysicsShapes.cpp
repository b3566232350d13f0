/*
 * Builds Bullet shapes and objects from colliders and rigidbodies. ResolveAttachments decides
 * which body each collider follows, and BuildColliderShape makes its shape. A trigger or a
 * collider without a body then gets its own collision object from UpdateColliderObject, while the
 * solid parts of a body are merged into one rigid body by BuildBody. Dirty flags pass the need for
 * work from one step to the next, so attachments must be settled before shapes, and shapes before
 * bodies.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Which body a collider belongs to, and the shapes, objects and bodies built from them.

namespace engine {

using namespace detail;

namespace {

// Gives the weight by which a body's mass is shared among its parts.
float ShapeVolume(const btCollisionShape& shape) {
  constexpr float PI = 3.14159265358979f;
  float volume = 0;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      float r = static_cast<const btSphereShape&>(shape).getRadius();
      volume = 4.0f / 3.0f * PI * r * r * r;
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      float r = capsule.getRadius();
      // A cylinder plus two half spheres: radius 0.5 and half height 1 give about 1.571 + 0.524 =
      // 2.094.
      volume = PI * r * r * 2 * capsule.getHalfHeight() + 4.0f / 3.0f * PI * r * r * r;
      break;
    }
    default: {
      btVector3 lo, hi;
      // Other shapes count as their bounding box, which fits a box but is too large for a hull or
      // mesh that does not fill it.
      shape.getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 size = hi - lo;
      volume = size.x() * size.y() * size.z();
      break;
    }
  }
  // The floor keeps a flat shape from having no volume, as BuildBody divides by the sum of these
  // values.
  return std::max(volume, 1e-9f);
}

}  // namespace

// Attachments and shapes.

void PhysicsSystem::ResolveAttachments() {
  world->attachmentsDirty = false;
  for (auto& c : world->colliders) {
    Rigidbody* found = FindAttachedBody(*c->collider);
    BodyEntry* body = found ? found->entry : nullptr;
    // Colliders that keep their body are left alone, so their shapes are not rebuilt for nothing.
    if (body == c->body) continue;
    // Must come before the new link is set, because it uses the old one to mark the former body
    // for a rebuild.
    DetachPart(*c);
    c->body = body;
    c->owner = body;
    c->motion = body ? body->motion : Motion::Static;
    c->shapeDirty = true;
    if (body && !c->isTrigger) {
      // Parts stay sorted by id whatever the order they attach in: 5 goes between 3 and 9. The
      // first part also supplies the body's friction and bounce, so the order matters.
      auto at = std::lower_bound(
          body->parts.begin(), body->parts.end(), c.get(),
          [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
      body->parts.insert(at, c.get());
      body->shapeDirty = true;
    }
  }
  world->ridingTriggers.clear();
  for (auto& c : world->colliders) {
    if (c->isTrigger && c->body) world->ridingTriggers.push_back(c.get());
  }
}

void PhysicsSystem::BuildColliderShape(ColliderEntry& c) {
  Vector3 scale = AbsScale(c.collider->GetTransform()->GetLossyScale());
  // Bullet does not support concave triangle meshes on moving dynamic bodies, so solid parts of
  // such a body are asked for a convex shape.
  bool forceConvex = c.body && !c.isTrigger && c.body->motion == Motion::Dynamic;
  c.store.Clear();
  c.collider->BuildShape(c.store, scale, forceConvex);
  c.collider->ShapeBuilt();
  c.store.shape->setUserPointer(&c);
  c.builtScale = scale;
  c.shapeDirty = false;
  // The body's compound, mass split and sweep threshold all depend on this shape.
  if (c.body && !c.isTrigger) c.body->shapeDirty = true;
  if (c.object) {
    // Bullet caches per-shape data in the broadphase: swap shapes outside the world.
    if (c.objectInWorld) {
      WakeTouching(world->dynamics, c.object.get());
      world->dynamics.removeCollisionObject(c.object.get());
    }
    // UpdateColliderObject sees this and adds the object back.
    c.objectInWorld = false;
    c.object->setCollisionShape(c.store.shape.get());
  }
}

void PhysicsSystem::UpdateColliderObject(ColliderEntry& c) {
  // A solid collider with a body is already in the world as part of that body; an object of its
  // own would collide twice.
  bool needsObject = c.isTrigger || !c.body;
  if (!needsObject) {
    if (c.objectInWorld) {
      WakeTouching(world->dynamics, c.object.get());
      world->dynamics.removeCollisionObject(c.object.get());
    }
    c.objectInWorld = false;
    return;
  }
  if (!c.object) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.store.shape.get());
    // The pointer passes through void*, which keeps no type, so it is stored as the common base
    // Actor for bodies and colliders alike.
    c.object->setUserPointer(static_cast<Actor*>(&c));
  }
  c.motion = c.body ? c.body->motion : Motion::Static;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A trigger on a moving body is kinematic even if the body is dynamic: its pose is set from the
  // transform below, not by the solver.
  flags |= c.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                      : btCollisionObject::CF_KINEMATIC_OBJECT;
  c.object->setCollisionFlags(flags);
  const PhysicsMaterial& material = c.collider->GetMaterial();
  c.object->setFriction(material.dynamicFriction);
  c.object->setRestitution(material.bounciness);
  btTransform pose = ColliderWorldPose(*c.collider, c.collider->GetLocalCenter());
  // Compared before the pose is overwritten, so that a collider at rest does not wake its
  // neighbours.
  bool moved = !(pose == c.object->getWorldTransform());
  c.object->setWorldTransform(pose);
  if (!c.objectInWorld) {
    world->dynamics.addCollisionObject(c.object.get(), GroupOf(c.layer),
                                       static_cast<int>(layerMasks[static_cast<size_t>(c.layer)]));
    c.objectInWorld = true;
    // An active static object keeps the narrow phase running for every sleeping body on it.
    // Asleep, it leaves sleeping pairs alone; what it touches wakes when it changes.
    c.object->forceActivationState(c.motion == Motion::Static ? ISLAND_SLEEPING : ACTIVE_TAG);
  } else if (moved) {
    WakeTouching(world->dynamics, c.object.get());
    world->dynamics.updateSingleAabb(c.object.get());
  }
}

void PhysicsSystem::EnsureBodyBuilt(BodyEntry& body) {
  // The order matters: attachments can change the list of parts, and building a part's shape marks
  // the body dirty, so that flag is tested last.
  if (world->attachmentsDirty) ResolveAttachments();
  for (ColliderEntry* part : body.parts) {
    if (part->shapeDirty) BuildColliderShape(*part);
  }
  if (body.shapeDirty || !body.rb) BuildBody(body);
}

void PhysicsSystem::BuildBody(BodyEntry& b) {
  Rigidbody& body = *b.body;
  const Transform& t = *body.GetTransform();
  btTransform objectPose = WorldPose(t);
  btTransform objectInverse = objectPose.inverse();
  b.motion = body.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  b.detect = body.detectCollisions;
  b.layer = body.GetGameObject()->GetLayer();

  std::vector<btScalar> masses;
  // A temporary layout in the object's own frame, used to find the centre of mass. The compound
  // that collides is built later, relative to that centre.
  btCompoundShape layout(false, static_cast<int>(b.parts.size()));
  for (ColliderEntry* part : b.parts) {
    part->localInBody =
        objectInverse * ColliderWorldPose(*part->collider, part->collider->GetLocalCenter());
    // On the body's own object the frames share their rotation: keep it exact, or the rounding
    // of a turned body would make its one collider a compound child.
    if (part->collider->GetTransform() == &t) {
      part->localInBody.setBasis(btMatrix3x3::getIdentity());
    }
    layout.addChildShape(part->localInBody, part->store.shape.get());
    masses.push_back(ShapeVolume(*part->store.shape));
  }
  btTransform principal = btTransform::getIdentity();
  btVector3 inertia(1, 1, 1);
  if (b.motion == Motion::Dynamic && !b.parts.empty()) {
    btScalar total = 0;
    for (btScalar m : masses) total += m;
    // Scales volumes to masses that add up to the body's: volumes 1 and 3 with a mass of 8 become
    // 2 and 6.
    for (btScalar& m : masses) m *= body.mass / total;
    layout.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  } else if (!b.parts.empty()) {
    // A kinematic body needs no inertia, so only the volume-weighted centre is worked out and the
    // axes stay unrotated.
    btVector3 centroid(0, 0, 0);
    btScalar total = 0;
    for (size_t i = 0; i < b.parts.size(); ++i) {
      centroid += b.parts[i]->localInBody.getOrigin() * masses[i];
      total += masses[i];
    }
    principal.setOrigin(centroid / total);
  } else {
    // Without parts there is no shape to derive inertia from; one unit per unit of mass still lets
    // the body turn.
    inertia *= body.mass;
  }
  if (body.centerOfMass) {
    // Moving the centre adds the parallel-axis terms about the principal axes.
    btVector3 shift =
        principal.getBasis().transpose() * (principal.getOrigin() - ToBt(*body.centerOfMass));
    btScalar d2 = shift.length2();
    // With mass 2 and a shift of (3, 0, 0), d2 is 9 and the added inertia is (0, 18, 18): nothing
    // about the axis of the shift, the full term about the others.
    inertia += body.mass * btVector3(d2 - shift.x() * shift.x(), d2 - shift.y() * shift.y(),
                                     d2 - shift.z() * shift.z());
    principal.setOrigin(ToBt(*body.centerOfMass));
  }
  bool offsetChanged = !(principal == b.comOffset);
  b.comOffset = principal;
  b.comIdentity = principal == btTransform::getIdentity();
  // The version goes up only when the offset really differs, so an ordinary rebuild leaves it
  // alone.
  if (offsetChanged) ++b.comVersion;

  btCollisionShape* shape = &b.emptyShape;
  b.compound.reset();
  // A single part that sits exactly at the centre of mass is used directly, without a compound
  // around it.
  bool direct = b.parts.size() == 1 && b.parts[0]->localInBody == btTransform::getIdentity() &&
                principal == btTransform::getIdentity();
  if (direct) {
    shape = b.parts[0]->store.shape.get();
  } else if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    // Bullet treats a body's origin as its centre of mass, so the parts move the opposite way:
    // with the centre at (0, 1, 0), a part at the origin goes to (0, -1, 0).
    btTransform principalInverse = principal.inverse();
    for (ColliderEntry* part : b.parts) {
      b.compound->addChildShape(principalInverse * part->localInBody, part->store.shape.get());
    }
    shape = b.compound.get();
  }

  if (b.inWorld) {
    WakeTouching(world->dynamics, b.rb.get());
    world->dynamics.removeRigidBody(b.rb.get());
  }
  b.inWorld = false;
  if (!b.rb) {
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, shape, inertia);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setUserPointer(static_cast<Actor*>(&b));
    // Only a first build takes velocities from the component; a rebuild keeps what the existing
    // body has.
    b.rb->setLinearVelocity(ToBt(body.velocity));
    b.rb->setAngularVelocity(ToBt(body.angularVelocity));
  } else {
    b.rb->setCollisionShape(shape);
  }
  btRigidBody& rb = *b.rb;
  btTransform pose = objectPose * principal;
  rb.setWorldTransform(pose);
  // The interpolated pose is set as well, or it would still hold the place from before the
  // rebuild.
  rb.setInterpolationWorldTransform(pose);
  // Without this flag addRigidBody would overwrite the body's own gravity with the world's, and
  // useGravity would have no effect.
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (b.motion == Motion::Kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setCcdMotionThreshold(0);
  } else {
    rb.setMassProps(body.mass, inertia);
    // Bullet's ordinary state change does not leave DISABLE_DEACTIVATION, so a body that was
    // kinematic has to be forced out of it before it can sleep again.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
    // Continuous collision once a step moves the body by more than its thinnest half-size.
    float thinnest = 0;
    for (ColliderEntry* part : b.parts) {
      btVector3 lo, hi;
      part->store.shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 half = (hi - lo) * 0.5f;
      float smallest = std::min({half.x(), half.y(), half.z()});
      // Zero means no part has been seen yet. Half sizes (1, 2, 3) and then (0.5, 0.5, 0.5) give
      // 1, then 0.5. A body without parts stays at 0, which turns continuous collision off.
      thinnest = thinnest == 0 ? smallest : std::min(thinnest, smallest);
    }
    rb.setCcdMotionThreshold(thinnest);
    // Well inside the shape, so a body rolling on the ground does not sweep into it.
    rb.setCcdSweptSphereRadius(thinnest * 0.5f);
  }
  // Set after setMassProps, which adds the static flag for a mass of 0; this replaces it with the
  // kinematic one.
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  if (!b.parts.empty()) {
    // The body as a whole has a single friction and restitution, taken from the part with the
    // lowest id.
    const PhysicsMaterial& material = b.parts[0]->collider->GetMaterial();
    rb.setFriction(material.dynamicFriction);
    rb.setRestitution(material.bounciness);
  }
  b.shapeDirty = false;
  // Applies gravity, sleep thresholds and frozen axes before the body enters the world. As
  // `detect` was copied above, the call does not mark the body dirty again.
  BodySettingsChanged(body);
  world->dynamics.addRigidBody(&rb, GroupOf(b.layer),
                               static_cast<int>(layerMasks[static_cast<size_t>(b.layer)]));
  b.inWorld = true;
  // Reaches attached triggers as well as parts, so they all carry the body's current motion.
  for (auto& c : world->colliders) {
    if (c->body == &b) c->motion = b.motion;
  }
}

}  // namespace engine
