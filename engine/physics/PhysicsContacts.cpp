#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Contact points as the narrow phase makes them (internal-edge fix, materials), then gathered
// and delivered as enter, stay and exit events.

namespace engine {

namespace detail {

namespace {

// The one collider every contact of the object names, or null when that depends on the contact.
ColliderEntry* SingleCollider(const btCollisionObject* object) {
  Actor* actor = ActorOf(object);
  if (!actor) return nullptr;
  if (!actor->isBody) return static_cast<ColliderEntry*>(actor);
  auto* body = static_cast<BodyEntry*>(actor);
  return body->parts.size() == 1 || !body->compound ? ResolveCollider(object, -1, 0) : nullptr;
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

}  // namespace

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

}  // namespace detail

using namespace detail;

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

}  // namespace engine
