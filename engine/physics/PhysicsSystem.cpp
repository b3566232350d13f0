#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternals.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace detail {

namespace {

Actor* ActorOf(const btCollisionObject* object) {
  return static_cast<Actor*>(object->getUserPointer());
}

// Which collider of an object a contact or hit belongs to. Compound parts are named by child
// index (part id -1); a concave part reports triangle ids instead, so it falls to the first
// concave part.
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

// The one collider every contact of the object names, or null when that depends on the contact.
ColliderEntry* SingleCollider(const btCollisionObject* object) {
  Actor* actor = ActorOf(object);
  if (!actor) return nullptr;
  if (!actor->isBody) return static_cast<ColliderEntry*>(actor);
  auto* body = static_cast<BodyEntry*>(actor);
  return body->parts.size() == 1 || !body->compound ? ResolveCollider(object, -1, 0) : nullptr;
}

ColliderEntry* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
  for (const btCollisionObjectWrapper* w = wrapper; w; w = w->m_parent) {
    if (void* p = w->getCollisionShape()->getUserPointer()) return static_cast<ColliderEntry*>(p);
  }
  return ResolveCollider(wrapper->getCollisionObject(), -1, 0);
}

float Combine(float a, float b, PhysicsCombine mode) {
  switch (mode) {
    case PhysicsCombine::Minimum:
      return std::min(a, b);
    case PhysicsCombine::Multiply:
      return a * b;
    case PhysicsCombine::Maximum:
      return std::max(a, b);
    case PhysicsCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

// The edge fix turns the normal but leaves the point on the convex side where the edge touched
// it, off the bottom of a rolling ball, where the spin reads as a plunge into the floor. Move
// that point to the sphere's support along the new normal (mesh on side B). Only a sphere: a box
// resting on a face would get one corner as its support, rock about it and never sleep.
void AdjustEdgeContact(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh,
                       const btCollisionObjectWrapper* other, int partId, int index) {
  btVector3 touched = cp.m_positionWorldOnB;
  btVector3 before = cp.m_normalWorldOnB;
  btAdjustInternalEdgeContacts(cp, mesh, other, partId, index);
  const btCollisionShape* shape = other->getCollisionShape();
  if (cp.m_normalWorldOnB == before || shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
  const btTransform& pose = other->getWorldTransform();
  btVector3 n = cp.m_normalWorldOnB;
  btVector3 support = pose(static_cast<const btConvexShape*>(shape)->localGetSupportingVertex(
      pose.getBasis().transpose() * -n));
  btScalar distance = (support - touched).dot(n);
  cp.m_positionWorldOnA = support;
  cp.m_positionWorldOnB = support - n * distance;
  cp.m_distance1 = distance;
  cp.m_localPointA = other->getCollisionObject()->getWorldTransform().invXform(support);
  cp.m_localPointB =
      mesh->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

void SwapSides(btManifoldPoint& cp) {
  std::swap(cp.m_localPointA, cp.m_localPointB);
  std::swap(cp.m_positionWorldOnA, cp.m_positionWorldOnB);
  cp.m_normalWorldOnB = -cp.m_normalWorldOnB;
}

// Runs for every contact point the narrow phase adds or refreshes: smooths contacts on internal
// mesh edges (otherwise a rolling ball bumps at every triangle seam) and combines the two
// colliders' materials.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                  const btCollisionObjectWrapper* w1, int partId1, int index1) {
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    AdjustEdgeContact(cp, w1, w0, partId1, index1);
  } else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    // The edge fix expects the mesh on side B.
    SwapSides(cp);
    AdjustEdgeContact(cp, w0, w1, partId0, index0);
    SwapSides(cp);
  }
  ColliderEntry* a = ColliderOfWrapper(w0);
  ColliderEntry* b = ColliderOfWrapper(w1);
  if (a && b) {
    const PhysicsMaterial& ma = a->collider->GetMaterial();
    const PhysicsMaterial& mb = b->collider->GetMaterial();
    // Bullet has one friction coefficient per contact; sliding is what it governs.
    cp.m_combinedFriction = Combine(ma.dynamicFriction, mb.dynamicFriction,
                                    std::max(ma.frictionCombine, mb.frictionCombine));
    cp.m_combinedRestitution =
        Combine(ma.bounciness, mb.bounciness, std::max(ma.bounceCombine, mb.bounceCombine));
  }
  return true;
}

}  // namespace

// Pairs that may touch: a trigger needs a body on one side, a solid pair a dynamic body; then
// the layer matrix decides.
struct PairFilter : btOverlapFilterCallback {
  const std::array<uint32_t, 32>* layerMasks = nullptr;

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Actor* a = ActorOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Actor* b = ActorOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || !a->detect || !b->detect) return false;
    if (a->owner && a->owner == b->owner) return false;
    if (a->isTrigger || b->isTrigger) {
      if (a->isTrigger && b->isTrigger) return false;
      if (a->motion == Motion::Static && b->motion == Motion::Static) return false;
    } else if (a->motion != Motion::Dynamic && b->motion != Motion::Dynamic) {
      return false;
    }
    return ((*layerMasks)[static_cast<size_t>(a->layer)] >> b->layer) & 1u;
  }
};

struct RawPoint {
  int idA = 0, idB = 0;
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
  btVector3 onA, onB, normalOnB;  // normal out of B toward A
  float distance = 0;
  float impulse = 0;
};

// Consecutive gathered points of one pair.
struct PointRun {
  int idA = 0, idB = 0;
  int first = 0;
  int count = 0;
};

struct Pair {
  int idA = 0, idB = 0;
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
  bool trigger = false;
  int firstPoint = 0;
  int pointCount = 0;
};

enum class EventKind { Enter, Stay, Exit };

struct ContactEvent {
  EventKind kind;
  Pair pair;
};

// An exit for a collider that left the world. It is delivered before the frame ends (at once,
// or after a running dispatch), while even a destroyed collider's memory is still there.
struct PendingExit {
  Collider* a = nullptr;
  Collider* b = nullptr;
  Rigidbody* bodyA = nullptr;
  Rigidbody* bodyB = nullptr;
  bool trigger = false;
};

struct PhysicsWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in id order
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<std::unique_ptr<JointEntry>> joints;
  std::vector<std::unique_ptr<ColliderEntry>> retiredColliders;
  std::vector<std::unique_ptr<BodyEntry>> retiredBodies;
  int nextId = 1;
  // What the sync has to look at. Without a change to the world's entries, a layer change or an
  // outdated shape, it visits only what moved.
  bool changed = true;
  uint64_t seenLayerChanges = 0;
  std::vector<ColliderEntry*> sourced;  // colliders with outside data, asked every sync
  uint64_t sync = 0;
  std::vector<Ref<Transform>> moved;
  std::unordered_map<const Transform*, std::vector<Actor*>> onTransform;  // bodies, colliders
  std::vector<BodyEntry*> movedBodies;  // marked by the last TakeMoves
  std::vector<ColliderEntry*> movedColliders;
  std::vector<ColliderEntry*> ridingTriggers;  // triggers that follow a body, as last attached
  bool attachmentsDirty = false;
  bool dispatching = false;
  float lastStep = 1.0f / 60.0f;

  std::vector<RawPoint> points;
  std::vector<RawPoint> sortedPoints;
  std::vector<PointRun> runs;
  std::vector<Pair> pairs;  // touching after the last dispatch, by ids
  std::vector<Pair> current;
  std::vector<Pair> previousPairs;
  std::vector<ContactEvent> events;
  std::vector<PendingExit> pendingExits;
  // Pairs of the running dispatch whose enter is still to come: a collider leaving first owes
  // them no exit.
  std::vector<std::pair<int, int>> unannounced;
  // Pairs of the running dispatch whose exit is still to come: a collider leaving first sends
  // it then, while its body can still be named.
  std::vector<Pair> owedExits;
  std::vector<Component*> receivers;
};

}  // namespace detail

using namespace detail;

namespace {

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
      volume = PI * r * r * 2 * capsule.getHalfHeight() + 4.0f / 3.0f * PI * r * r * r;
      break;
    }
    default: {
      btVector3 lo, hi;
      shape.getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 size = hi - lo;
      volume = size.x() * size.y() * size.z();
      break;
    }
  }
  return std::max(volume, 1e-9f);
}

// The pose of a collider's shape frame: its centre through the transform, unscaled rotation.
btTransform ColliderWorldPose(const Collider& collider, const Vector3& center) {
  const Transform& t = *collider.GetTransform();
  return btTransform(ToBt(t.GetRotation()), ToBt(t.TransformPoint(center)));
}

bool Touches(const Actor& actor, uint32_t layerMask, bool hitTriggers) {
  if (!actor.detect) return false;
  if (actor.isTrigger && !hitTriggers) return false;
  if (!actor.isBody && !LayerMask::Contains(layerMask, actor.layer)) return false;
  return true;
}

// Whether a query with this mask and trigger rule looks at a broadphase candidate at all.
bool QueryWants(const btBroadphaseProxy* proxy, uint32_t layerMask, bool hitTriggers) {
  const Actor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return actor && Touches(*actor, layerMask, hitTriggers);
}

// The collider a ray or sweep hit, down to the compound part or mesh triangle it names.
ColliderEntry* HitCollider(const btCollisionObject* object,
                           const btCollisionWorld::LocalShapeInfo* shapeInfo) {
  const int part = shapeInfo ? shapeInfo->m_shapePart : -1;
  const int index = shapeInfo ? shapeInfo->m_triangleIndex : -1;
  return ResolveCollider(object, part, index);
}

bool HitTriggers(const PhysicsSystem& system, QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return system.GetQueriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

RaycastHit MakeHit(ColliderEntry* entry, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = entry->collider;
  hit.rigidbody = entry->body ? entry->body->body : nullptr;
  hit.point = FromBt(point);
  btVector3 n = normal.length2() > 0 ? normal.normalized() : normal;
  hit.normal = FromBt(n);
  hit.distance = distance;
  return hit;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
  btVector3 from, to;
  float length = 0;
  uint32_t layerMask = 0;
  bool hitTriggers = false;
  bool all = false;
  std::vector<RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryWants(proxy, layerMask, hitTriggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderEntry* entry = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
    if (!entry || !LayerMask::Contains(layerMask, entry->layer)) return m_closestHitFraction;
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    btVector3 point = from.lerp(to, r.m_hitFraction);
    RaycastHit hit = MakeHit(entry, point, normal, r.m_hitFraction * length);
    m_collisionObject = r.m_collisionObject;
    if (all) {
      // A mesh reports every triangle the ray crosses (both faces of a closed mesh, every
      // triangle sharing a vertex it passes through): one hit per collider, the nearest.
      auto same = std::find_if(hits.begin(), hits.end(),
                               [&](const RaycastHit& h) { return h.collider == hit.collider; });
      if (same == hits.end()) {
        hits.push_back(hit);
      } else if (hit.distance < same->distance) {
        *same = hit;
      }
      return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  float length = 0;
  uint32_t layerMask = 0;
  bool hitTriggers = false;
  std::optional<RaycastHit> hit;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryWants(proxy, layerMask, hitTriggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    if (r.m_hitFraction <= 0) return m_closestHitFraction;  // overlapping at the start
    ColliderEntry* entry = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (!entry || !LayerMask::Contains(layerMask, entry->layer)) return m_closestHitFraction;
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit = MakeHit(entry, r.m_hitPointLocal, normal, r.m_hitFraction * length);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  uint32_t layerMask = 0;
  bool hitTriggers = false;
  // Only whether anything is there: nothing is collected and the rest is skipped.
  bool anyOnly = false;
  bool any = false;
  std::vector<ColliderEntry*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !(anyOnly && any) && QueryWants(proxy, layerMask, hitTriggers);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    ColliderEntry* entry = ColliderOfWrapper(other);
    if (!entry || !LayerMask::Contains(layerMask, entry->layer)) return 0;
    any = true;
    if (!anyOnly && std::find(found.begin(), found.end(), entry) == found.end()) {
      found.push_back(entry);
    }
    return 0;
  }
};

// Runs the collector over whatever a sphere at the position touches.
void TestSphere(btCollisionWorld& dynamics, const Vector3& position, float radius,
                OverlapCollector& collector) {
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  collector.probe = &probe;
  dynamics.contactTest(&probe, collector);
  collector.probe = nullptr;
}

}  // namespace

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

// Settings.

void PhysicsSystem::SetGravity(const Vector3& value) {
  gravity = value;
  world->dynamics.setGravity(ToBt(value));
  for (auto& b : world->bodies) {
    if (b->rb) b->rb->setGravity(b->body->useGravity ? ToBt(value) : btVector3(0, 0, 0));
  }
}

uint32_t PhysicsSystem::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= LayerMask::LAYER_COUNT) return 0;
  return layerMasks[static_cast<size_t>(layer)];
}

void PhysicsSystem::SetLayerCollides(int layer1, int layer2, bool collide) {
  if (layer1 < 0 || layer1 >= LayerMask::LAYER_COUNT || layer2 < 0 ||
      layer2 >= LayerMask::LAYER_COUNT) {
    Log::Error("[Physics] layer out of range in the collision matrix");
    return;
  }
  auto set = [&](int row, int column) {
    uint32_t bit = 1u << column;
    uint32_t& mask = layerMasks[static_cast<size_t>(row)];
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  Refilter();
}

void PhysicsSystem::SetLayerCollisionMatrix(const std::array<uint32_t, 32>& masks) {
  layerMasks = masks;
  Refilter();
}

// Existing pairs were admitted under the old matrix: everything re-enters the world.
void PhysicsSystem::Refilter() {
  for (auto& c : world->colliders) {
    if (c->objectInWorld) {
      world->dynamics.removeCollisionObject(c->object.get());
      world->dynamics.addCollisionObject(
          c->object.get(), GroupOf(c->layer),
          static_cast<int>(layerMasks[static_cast<size_t>(c->layer)]));
    }
  }
  for (auto& b : world->bodies) {
    if (b->inWorld) {
      if (b->motion == Motion::Dynamic) b->rb->activate(true);  // may have lost its support
      world->dynamics.removeRigidBody(b->rb.get());
      world->dynamics.addRigidBody(b->rb.get(), GroupOf(b->layer),
                                   static_cast<int>(layerMasks[static_cast<size_t>(b->layer)]));
    }
  }
}

// Registration.

namespace {

Rigidbody* FindAttachedBody(const Collider& collider) {
  for (Transform* t = collider.GetTransform(); t; t = t->GetParent()) {
    for (Rigidbody* body : t->GetGameObject()->GetComponents<Rigidbody>()) {
      if (body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

}  // namespace

void PhysicsSystem::Register(Collider& collider) {
  collider.GetTransform()->Watch();
  auto entry = std::make_unique<ColliderEntry>();
  entry->transform = collider.GetTransform();
  world->onTransform[entry->transform].push_back(entry.get());
  entry->collider = &collider;
  entry->id = world->nextId++;
  entry->layer = collider.GetGameObject()->GetLayer();
  entry->isTrigger = collider.IsTrigger();
  collider.system = this;
  collider.entry = entry.get();
  if (collider.HasOutsideSource()) world->sourced.push_back(entry.get());
  world->colliders.push_back(std::move(entry));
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
  entry->owner = entry.get();
  entry->id = world->nextId++;
  entry->layer = body.GetGameObject()->GetLayer();
  entry->motion = body.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  entry->detect = body.detectCollisions;
  body.system = this;
  body.entry = entry.get();
  world->bodies.push_back(std::move(entry));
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

void RemoveConstraint(PhysicsWorld& w, JointEntry& joint) {
  if (!joint.constraint) return;
  w.dynamics.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
}

void Forget(PhysicsWorld& w, const Actor* actor) {
  auto found = w.onTransform.find(actor->transform);
  if (found == w.onTransform.end()) return;
  std::erase(found->second, actor);
  if (found->second.empty()) w.onTransform.erase(found);
}

void DetachPart(ColliderEntry& c) {
  if (!c.body) return;
  std::erase(c.body->parts, &c);
  c.body->shapeDirty = true;
  c.body = nullptr;
  c.owner = nullptr;
}

}  // namespace

void PhysicsSystem::Unregister(Collider& collider) {
  ColliderEntry* entry = collider.entry;
  if (!entry) return;
  // Pairs end here, with exits while both colliders can still be named.
  std::vector<PendingExit> exits;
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
    if (std::find(world->unannounced.begin(), world->unannounced.end(), std::pair(p.idA, p.idB)) ==
        world->unannounced.end()) {
      end(p);
    }
    return true;
  });
  std::erase_if(world->owedExits, [&](const Pair& p) {
    if (p.a != entry && p.b != entry) return false;
    end(p);
    return true;
  });
  if (entry->objectInWorld) {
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
  if (!world->dispatching) FlushPendingExits();
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  BodyEntry* entry = body.entry;
  if (!entry) return;
  if (entry->rb) {
    body.velocity = FromBt(entry->rb->getLinearVelocity());
    body.angularVelocity = FromBt(entry->rb->getAngularVelocity());
  }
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
  for (ColliderEntry* part : std::vector(entry->parts)) DetachPart(*part);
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
    DetachPart(*entry);
    world->attachmentsDirty = true;
  }
  entry->shapeDirty = true;
}

void PhysicsSystem::BodySettingsChanged(Rigidbody& body) {
  BodyEntry* entry = body.entry;
  if (!entry || !entry->rb) return;
  btRigidBody& rb = *entry->rb;
  rb.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  uint32_t c = body.constraints;
  rb.setLinearFactor(btVector3((c & FREEZE_POSITION_X) ? 0 : 1, (c & FREEZE_POSITION_Y) ? 0 : 1,
                               (c & FREEZE_POSITION_Z) ? 0 : 1));
  rb.setAngularFactor(btVector3((c & FREEZE_ROTATION_X) ? 0 : 1, (c & FREEZE_ROTATION_Y) ? 0 : 1,
                                (c & FREEZE_ROTATION_Z) ? 0 : 1));
  if (entry->detect != body.detectCollisions) {
    entry->detect = body.detectCollisions;
    entry->shapeDirty = true;  // re-entering the world drops or admits its pairs
    world->changed = true;
  }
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
    for (ColliderEntry* part : body.entry->parts) part->shapeDirty = true;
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
  world->dynamics.addConstraint(entry->constraint.get(), !joint.enableCollision);
}

void PhysicsSystem::JointChanged(HingeJoint& joint, bool structure) {
  if (!joint.entry) return;
  if (structure) RemoveConstraint(*world, *joint.entry);
  joint.entry->driveDirty = true;
}

// Contact delivery.

namespace {

// The live components of the collider's object and of its body's object whose type implements
// one of `callbacks`; contact records are only put together when there is one.
void CollectReceivers(PhysicsWorld& w, const Collider& collider, const Rigidbody* body,
                      uint32_t callbacks) {
  w.receivers.clear();
  auto add = [&](const GameObject* go) {
    for (const auto& component : go->Components()) {
      if (component->GetType().Has(callbacks) && component->IsActiveAndEnabled()) {
        w.receivers.push_back(component.get());
      }
    }
  };
  add(collider.GetGameObject());
  if (body && body->GetGameObject() != collider.GetGameObject()) add(body->GetGameObject());
}

// Delivers a trigger event to `self`'s side with `other` as the argument.
void DeliverTrigger(PhysicsWorld& w, EventKind kind, Collider& self, Rigidbody* selfBody,
                    Collider& other) {
  CollectReceivers(w, self, selfBody, CALLBACK_TRIGGER);
  if (w.receivers.empty()) return;
  // A callback may deliver further events, which reuse the list.
  std::vector<Component*> receivers = w.receivers;
  for (Component* c : receivers) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (kind != EventKind::Exit && !other.IsAlive()) return;
    switch (kind) {
      case EventKind::Enter:
        c->OnTriggerEnter(&other);
        break;
      case EventKind::Stay:
        c->OnTriggerStay(&other);
        break;
      case EventKind::Exit:
        c->OnTriggerExit(&other);
        break;
    }
  }
}

void DeliverCollision(EventKind kind, const std::vector<Component*>& receivers,
                      const Collision& collision) {
  for (Component* c : receivers) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    switch (kind) {
      case EventKind::Enter:
        c->OnCollisionEnter(collision);
        break;
      case EventKind::Stay:
        c->OnCollisionStay(collision);
        break;
      case EventKind::Exit:
        c->OnCollisionExit(collision);
        break;
    }
  }
}

}  // namespace

void PhysicsSystem::DeliverPair(int kindValue, const Pair& pair) {
  auto kind = static_cast<EventKind>(kindValue);
  Collider* ca = pair.a->collider;
  Collider* cb = pair.b->collider;
  Rigidbody* ba = pair.a->body ? pair.a->body->body : nullptr;
  Rigidbody* bb = pair.b->body ? pair.b->body->body : nullptr;
  if (pair.trigger) {
    DeliverTrigger(*world, kind, *ca, ba, *cb);
    if (pair.a->removed || pair.b->removed) return;
    DeliverTrigger(*world, kind, *cb, bb, *ca);
    return;
  }
  btVector3 va = pair.a->body ? pair.a->body->velocityBeforeStep : btVector3(0, 0, 0);
  btVector3 vb = pair.b->body ? pair.b->body->velocityBeforeStep : btVector3(0, 0, 0);
  for (int side = 0; side < 2; ++side) {
    if (side == 1 && (pair.a->removed || pair.b->removed)) return;
    CollectReceivers(*world, side == 0 ? *ca : *cb, side == 0 ? ba : bb, CALLBACK_COLLISION);
    if (world->receivers.empty()) continue;
    std::vector<Component*> receivers = world->receivers;
    Collision collision;
    collision.thisCollider = side == 0 ? ca : cb;
    collision.collider = side == 0 ? cb : ca;
    collision.rigidbody = side == 0 ? bb : ba;
    if (kind != EventKind::Exit) {
      collision.relativeVelocity = FromBt(side == 0 ? vb - va : va - vb);
      collision.contacts.reserve(static_cast<size_t>(pair.pointCount));
      Vector3 impulse(0, 0, 0);
      for (int i = 0; i < pair.pointCount; ++i) {
        const RawPoint& p = world->sortedPoints[static_cast<size_t>(pair.firstPoint + i)];
        ContactPoint cp;
        // Seen from A the other surface is B's and its normal points toward A.
        btVector3 normal = side == 0 ? p.normalOnB : -p.normalOnB;
        cp.point = FromBt(side == 0 ? p.onB : p.onA);
        cp.normal = FromBt(normal);
        cp.separation = p.distance;
        cp.impulse = p.impulse;
        impulse += cp.normal * p.impulse;
        collision.contacts.push_back(cp);
      }
      collision.impulse = impulse;
    }
    DeliverCollision(kind, receivers, collision);
  }
}

void PhysicsSystem::DeliverExit(const PendingExit& exit) {
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? exit.a : exit.b;
    Collider* other = side == 0 ? exit.b : exit.a;
    Rigidbody* selfBody = side == 0 ? exit.bodyA : exit.bodyB;
    if (!self->IsAlive()) continue;
    if (exit.trigger) {
      DeliverTrigger(*world, EventKind::Exit, *self, selfBody, *other);
    } else {
      CollectReceivers(*world, *self, selfBody, CALLBACK_COLLISION);
      if (world->receivers.empty()) continue;
      std::vector<Component*> receivers = world->receivers;
      Collision collision;
      collision.thisCollider = self;
      collision.collider = other;
      collision.rigidbody = side == 0 ? exit.bodyB : exit.bodyA;
      DeliverCollision(EventKind::Exit, receivers, collision);
    }
  }
}

void PhysicsSystem::FlushPendingExits() {
  bool wasDispatching = world->dispatching;
  world->dispatching = true;
  // Exits may cause further exits; take them in arrival order until none are left.
  for (size_t i = 0; i < world->pendingExits.size(); ++i) {
    PendingExit exit = world->pendingExits[i];
    DeliverExit(exit);
  }
  world->pendingExits.clear();
  world->dispatching = wasDispatching;
}

// Attachments and shapes.

void PhysicsSystem::ResolveAttachments() {
  world->attachmentsDirty = false;
  for (auto& c : world->colliders) {
    Rigidbody* found = FindAttachedBody(*c->collider);
    BodyEntry* body = found ? found->entry : nullptr;
    if (body == c->body) continue;
    DetachPart(*c);
    c->body = body;
    c->owner = body;
    c->motion = body ? body->motion : Motion::Static;
    c->shapeDirty = true;
    if (body && !c->isTrigger) {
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
  bool forceConvex = c.body && !c.isTrigger && c.body->motion == Motion::Dynamic;
  c.store.Clear();
  c.collider->BuildShape(c.store, scale, forceConvex);
  c.collider->ShapeBuilt();
  c.store.shape->setUserPointer(&c);
  c.builtScale = scale;
  c.shapeDirty = false;
  if (c.body && !c.isTrigger) c.body->shapeDirty = true;
  if (c.object) {
    // Bullet caches per-shape data in the broadphase: swap shapes outside the world.
    if (c.objectInWorld) {
      WakeTouching(world->dynamics, c.object.get());
      world->dynamics.removeCollisionObject(c.object.get());
    }
    c.objectInWorld = false;
    c.object->setCollisionShape(c.store.shape.get());
  }
}

void PhysicsSystem::UpdateColliderObject(ColliderEntry& c) {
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
    c.object->setUserPointer(static_cast<Actor*>(&c));
  }
  c.motion = c.body ? c.body->motion : Motion::Static;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                      : btCollisionObject::CF_KINEMATIC_OBJECT;
  c.object->setCollisionFlags(flags);
  const PhysicsMaterial& material = c.collider->GetMaterial();
  c.object->setFriction(material.dynamicFriction);
  c.object->setRestitution(material.bounciness);
  btTransform pose = ColliderWorldPose(*c.collider, c.collider->GetLocalCenter());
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
    for (btScalar& m : masses) m *= body.mass / total;
    layout.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  } else if (!b.parts.empty()) {
    btVector3 centroid(0, 0, 0);
    btScalar total = 0;
    for (size_t i = 0; i < b.parts.size(); ++i) {
      centroid += b.parts[i]->localInBody.getOrigin() * masses[i];
      total += masses[i];
    }
    principal.setOrigin(centroid / total);
  } else {
    inertia *= body.mass;
  }
  if (body.centerOfMass) {
    // Moving the centre adds the parallel-axis terms about the principal axes.
    btVector3 shift =
        principal.getBasis().transpose() * (principal.getOrigin() - ToBt(*body.centerOfMass));
    btScalar d2 = shift.length2();
    inertia += body.mass * btVector3(d2 - shift.x() * shift.x(), d2 - shift.y() * shift.y(),
                                     d2 - shift.z() * shift.z());
    principal.setOrigin(ToBt(*body.centerOfMass));
  }
  bool offsetChanged = !(principal == b.comOffset);
  b.comOffset = principal;
  b.comIdentity = principal == btTransform::getIdentity();
  if (offsetChanged) ++b.comVersion;

  btCollisionShape* shape = &b.emptyShape;
  b.compound.reset();
  bool direct = b.parts.size() == 1 && b.parts[0]->localInBody == btTransform::getIdentity() &&
                principal == btTransform::getIdentity();
  if (direct) {
    shape = b.parts[0]->store.shape.get();
  } else if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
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
    b.rb->setLinearVelocity(ToBt(body.velocity));
    b.rb->setAngularVelocity(ToBt(body.angularVelocity));
  } else {
    b.rb->setCollisionShape(shape);
  }
  btRigidBody& rb = *b.rb;
  btTransform pose = objectPose * principal;
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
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
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
    // Continuous collision once a step moves the body by more than its thinnest half-size.
    float thinnest = 0;
    for (ColliderEntry* part : b.parts) {
      btVector3 lo, hi;
      part->store.shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 half = (hi - lo) * 0.5f;
      float smallest = std::min({half.x(), half.y(), half.z()});
      thinnest = thinnest == 0 ? smallest : std::min(thinnest, smallest);
    }
    rb.setCcdMotionThreshold(thinnest);
    // Well inside the shape, so a body rolling on the ground does not sweep into it.
    rb.setCcdSweptSphereRadius(thinnest * 0.5f);
  }
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setSleepingThresholds(SLEEP_SPEED, SLEEP_ANGULAR_SPEED);
  if (!b.parts.empty()) {
    const PhysicsMaterial& material = b.parts[0]->collider->GetMaterial();
    rb.setFriction(material.dynamicFriction);
    rb.setRestitution(material.bounciness);
  }
  b.shapeDirty = false;
  BodySettingsChanged(body);
  world->dynamics.addRigidBody(&rb, GroupOf(b.layer),
                               static_cast<int>(layerMasks[static_cast<size_t>(b.layer)]));
  b.inWorld = true;
  for (auto& c : world->colliders) {
    if (c->body == &b) c->motion = b.motion;
  }
}

// Joints.

namespace {

// A frame whose x axis runs along `axis`.
btMatrix3x3 AxisBasis(const btVector3& axis) {
  btVector3 x = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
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
  btTransform inA = a->comOffset.inverse() * j.frameInA;
  btTransform inB = b ? b->comOffset.inverse() * j.frameInB : j.frameInB;
  btRigidBody& rbB = b ? *b->rb : btTypedConstraint::getFixedBody();
  j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, rbB, inA, inB, RO_XYZ);
  j.constraint->setLinearLowerLimit(btVector3(0, 0, 0));
  j.constraint->setLinearUpperLimit(btVector3(0, 0, 0));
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
  c.setBreakingImpulseThreshold(std::isfinite(limit) ? limit * world->lastStep : SIMD_INFINITY);
  j.driveDirty = false;
  j.a->rb->activate(true);
}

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
  if (!b || !b->rb || b->shapeDirty) return;
  btTransform pose = WorldPose(t) * b->comOffset;
  b->rb->setWorldTransform(pose);
  b->rb->setInterpolationWorldTransform(pose);
  b->rb->activate(true);
  if (b->inWorld) {
    WakeTouching(world->dynamics, b->rb.get());
    world->dynamics.updateSingleAabb(b->rb.get());
  }
}

void PhysicsSystem::TakeMoves() {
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
  world->changed = false;
  world->seenLayerChanges = GameObject::LayerChangeCount();
  for (ColliderEntry* c : world->sourced) {
    if (!c->collider->IsShapeOutdated()) continue;
    c->shapeDirty = true;
    everything = true;
  }
  if (world->attachmentsDirty) ResolveAttachments();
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
        world->attachmentsDirty = true;
      } else if (part) {
        c.body->shapeDirty = true;  // the part moved within its body
      }
    }
    if (!SameScale(AbsScale(t->GetLossyScale()), c.builtScale)) c.shapeDirty = true;
  }
  if (c.shapeDirty) BuildColliderShape(c);
  if (!part && (moved || !c.objectInWorld)) UpdateColliderObject(c);
  if (part && c.objectInWorld) UpdateColliderObject(c);  // joined a body: leave its own object
}

// Stepping.

void PhysicsSystem::ApplyPending(BodyEntry& b, float dt) {
  Rigidbody& body = *b.body;
  Rigidbody::Pending& p = body.pending;
  btRigidBody& rb = *b.rb;
  b.moved = false;
  const bool pending = p.any || p.movePosition || p.moveRotation;
  if (b.motion == Motion::Kinematic) {
    if (p.movePosition || p.moveRotation) {
      const Transform& t = *body.GetTransform();
      b.movedPosition = p.movePosition ? *p.movePosition : t.GetPosition();
      b.movedRotation = p.moveRotation ? *p.moveRotation : t.GetRotation();
      btTransform target(ToBt(b.movedRotation), ToBt(b.movedPosition));
      // The interpolation pose stays where the body was, so the step derives its velocity.
      rb.setWorldTransform(b.comIdentity ? target : target * b.comOffset);
      b.moved = true;
    }
    if (pending) p = Rigidbody::Pending();  // pushes do not move a kinematic body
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

// Contacts.

void PhysicsSystem::GatherContacts() {
  std::vector<RawPoint>& points = world->points;
  points.clear();
  btDispatcher& dispatcher = *world->dynamics.getDispatcher();
  int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    int count = manifold->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    // Only a compound's points may name different colliders.
    ColliderEntry* single0 = SingleCollider(o0);
    ColliderEntry* single1 = SingleCollider(o1);
    for (int i = 0; i < count; ++i) {
      const btManifoldPoint& cp = manifold->getContactPoint(i);
      ColliderEntry* c0 = single0 ? single0 : ResolveCollider(o0, cp.m_partId0, cp.m_index0);
      ColliderEntry* c1 = single1 ? single1 : ResolveCollider(o1, cp.m_partId1, cp.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger || c1->isTrigger;
      if (cp.getDistance() >= (trigger ? 0.0f : CONTACT_OFFSET)) continue;
      RawPoint p;
      p.distance = cp.getDistance();
      p.impulse = cp.getAppliedImpulse();
      if (c0->id < c1->id) {
        p.a = c0, p.b = c1;
        p.onA = cp.getPositionWorldOnA();
        p.onB = cp.getPositionWorldOnB();
        p.normalOnB = cp.m_normalWorldOnB;
      } else {
        p.a = c1, p.b = c0;
        p.onA = cp.getPositionWorldOnB();
        p.onB = cp.getPositionWorldOnA();
        p.normalOnB = -cp.m_normalWorldOnB;
      }
      p.idA = p.a->id;
      p.idB = p.b->id;
      points.push_back(p);
    }
  }
  // Bullet's manifold order follows its internals; ids give an order the game can rely on. A
  // manifold's points mostly name one pair: sort those runs, each keeping its points' order.
  std::vector<PointRun>& runs = world->runs;
  runs.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    if (runs.empty() || points[i].idA != runs.back().idA || points[i].idB != runs.back().idB) {
      runs.push_back({points[i].idA, points[i].idB, static_cast<int>(i), 0});
    }
    runs.back().count += 1;
  }
  std::sort(runs.begin(), runs.end(), [](const PointRun& x, const PointRun& y) {
    if (x.idA != y.idA) return x.idA < y.idA;
    if (x.idB != y.idB) return x.idB < y.idB;
    return x.first < y.first;
  });
  world->sortedPoints.clear();
  for (const PointRun& run : runs) {
    world->sortedPoints.insert(world->sortedPoints.end(), points.begin() + run.first,
                               points.begin() + run.first + run.count);
  }
  world->current.clear();
  const std::vector<RawPoint>& sorted = world->sortedPoints;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const RawPoint& p = sorted[i];
    if (world->current.empty() || world->current.back().idA != p.idA ||
        world->current.back().idB != p.idB) {
      Pair pair;
      pair.idA = p.idA;
      pair.idB = p.idB;
      pair.a = p.a;
      pair.b = p.b;
      pair.trigger = p.a->isTrigger || p.b->isTrigger;
      pair.firstPoint = static_cast<int>(i);
      world->current.push_back(pair);
    }
    world->current.back().pointCount += 1;
  }
}

void PhysicsSystem::OnPhysicsContacts() {
  GatherContacts();
  std::vector<Pair>& previous = world->previousPairs;
  previous.swap(world->pairs);
  world->pairs = world->current;
  std::vector<ContactEvent> events;
  events.swap(world->events);  // the last dispatch's buffer
  events.clear();
  auto key = [](const Pair& p) { return std::pair(p.idA, p.idB); };
  size_t i = 0, k = 0;
  while (i < world->current.size() || k < previous.size()) {
    if (k == previous.size() ||
        (i < world->current.size() && key(world->current[i]) < key(previous[k]))) {
      events.push_back({EventKind::Enter, world->current[i++]});
    } else if (i == world->current.size() || key(previous[k]) < key(world->current[i])) {
      events.push_back({EventKind::Exit, previous[k++]});
    } else {
      events.push_back({EventKind::Stay, world->current[i++]});
      ++k;
    }
  }
  world->unannounced.clear();
  world->owedExits.clear();
  for (const ContactEvent& e : events) {
    if (e.kind == EventKind::Enter) world->unannounced.push_back(key(e.pair));
    if (e.kind == EventKind::Exit) world->owedExits.push_back(e.pair);
  }
  world->dispatching = true;
  for (const ContactEvent& e : events) {
    if (e.kind == EventKind::Enter) std::erase(world->unannounced, key(e.pair));
    if (e.kind == EventKind::Exit) {
      auto owed = std::find_if(world->owedExits.begin(), world->owedExits.end(),
                               [&](const Pair& p) { return key(p) == key(e.pair); });
      if (owed == world->owedExits.end()) continue;  // sent when its collider left
      world->owedExits.erase(owed);
    }
    if (e.pair.a->removed || e.pair.b->removed) continue;
    DeliverPair(static_cast<int>(e.kind), e.pair);
  }
  world->unannounced.clear();
  world->owedExits.clear();
  world->dispatching = false;
  events.swap(world->events);
  FlushPendingExits();
}

// Queries.

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  float length = std::min(maxDistance, Physics::MAX_QUERY_DISTANCE);
  float dirLength = glm::length(direction);
  if (!(length > 0) || !(dirLength > 0)) return std::nullopt;
  SyncTransforms();
  RayCollector collector;
  collector.from = ToBt(origin);
  collector.to = ToBt(origin + direction / dirLength * length);
  collector.length = length;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  world->dynamics.rayTest(collector.from, collector.to, collector);
  if (collector.hits.empty()) return std::nullopt;
  return collector.hits.front();
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance, uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
  float length = std::min(maxDistance, Physics::MAX_QUERY_DISTANCE);
  float dirLength = glm::length(direction);
  if (!(length > 0) || !(dirLength > 0)) return {};
  SyncTransforms();
  RayCollector collector;
  collector.all = true;
  collector.from = ToBt(origin);
  collector.to = ToBt(origin + direction / dirLength * length);
  collector.length = length;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  world->dynamics.rayTest(collector.from, collector.to, collector);
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) {
                     if (x.distance != y.distance) return x.distance < y.distance;
                     return x.collider->entry->id < y.collider->entry->id;
                   });
  return std::move(collector.hits);
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  float length = std::min(maxDistance, Physics::MAX_QUERY_DISTANCE);
  float dirLength = glm::length(direction);
  if (!(length > 0) || !(dirLength > 0) || !(radius > 0)) return std::nullopt;
  SyncTransforms();
  btSphereShape sphere(radius);
  SweepCollector collector;
  collector.length = length;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction / dirLength * length));
  world->dynamics.convexSweepTest(&sphere, from, to, collector, 0);
  return collector.hit;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vector3& position, float radius,
                                                    uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  if (!(radius > 0)) return {};
  SyncTransforms();
  OverlapCollector collector;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  TestSphere(world->dynamics, position, radius, collector);
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
  std::vector<Collider*> result;
  result.reserve(collector.found.size());
  for (ColliderEntry* entry : collector.found) result.push_back(entry->collider);
  return result;
}

bool PhysicsSystem::CheckSphere(const Vector3& position, float radius, uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
  if (!(radius > 0)) return false;
  SyncTransforms();
  OverlapCollector collector;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  collector.anyOnly = true;
  TestSphere(world->dynamics, position, radius, collector);
  return collector.any;
}

}  // namespace engine
