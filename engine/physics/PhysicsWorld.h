#pragma once

// The physics system's world and the helpers its sources share (PhysicsSystem.cpp and the
// Physics*.cpp beside it); the components see only PhysicsInternals.h.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

class Collider;
class Component;
class PhysicsSystem;
class Rigidbody;

namespace detail {

Actor* ActorOf(const btCollisionObject* object);
// Which collider of an object a contact or hit belongs to. Compound parts are named by child
// index (part id -1); a concave part reports triangle ids instead, so it falls to the first
// concave part.
ColliderEntry* ResolveCollider(const btCollisionObject* object, int partId, int index);
ColliderEntry* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper);
// The narrow phase's callback for every contact point it adds or refreshes.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                  const btCollisionObjectWrapper* w1, int partId1, int index1);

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

int GroupOf(int layer);
void WakeTouching(btCollisionWorld& world, const btCollisionObject* object);
Vector3 AbsScale(const Vector3& s);
bool SameScale(const Vector3& a, const Vector3& b);
btTransform ColliderWorldPose(const Collider& collider, const Vector3& center);
Rigidbody* FindAttachedBody(const Collider& collider);
void RemoveConstraint(PhysicsWorld& w, JointEntry& joint);
void DetachPart(ColliderEntry& c);

}  // namespace detail
}  // namespace engine
