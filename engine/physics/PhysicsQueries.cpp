/*
 * Answers ray casts, sphere sweeps and sphere overlaps by handing Bullet a collector that filters
 * candidates and gathers hits. Each query rejects empty input, calls SyncTransforms, fills in a
 * collector, runs the Bullet test and turns what was gathered into its return value. Filtering
 * happens in two stages: needsCollision drops whole objects early, then addSingleResult finds the
 * exact collider and checks its own layer. Both stages are needed because one body can carry
 * colliders on several layers. Lists are put into a fixed order before they are returned, since
 * Bullet reports hits in no useful order.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Rays, sweeps and overlap tests.

namespace engine {

using namespace detail;

namespace {

// A body passes whatever its own layer, because its parts may be on others. With a mask holding
// only layer 3, a body on layer 0 with a part on layer 3 must get through here; the collectors
// then check the layer of the part that was hit.
bool Touches(const Actor& actor, uint32_t layerMask, bool hitTriggers) {
  if (!actor.detect) return false;
  if (actor.isTrigger && !hitTriggers) return false;
  if (!actor.isBody && !LayerMask::Contains(layerMask, actor.layer)) return false;
  return true;
}

// Whether a query with this mask and trigger rule looks at a broadphase candidate at all.
bool QueryWants(const btBroadphaseProxy* proxy, uint32_t layerMask, bool hitTriggers) {
  // Bullet keeps the collision object in the proxy's client pointer. An object without an actor is
  // left out of the query.
  const Actor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return actor && Touches(*actor, layerMask, hitTriggers);
}

// The collider a ray or sweep hit, down to the compound part or mesh triangle it names.
ColliderEntry* HitCollider(const btCollisionObject* object,
                           const btCollisionWorld::LocalShapeInfo* shapeInfo) {
  // Bullet gives no shape info for a plain convex shape, so -1 stands for "no part" and "no
  // triangle".
  const int part = shapeInfo ? shapeInfo->m_shapePart : -1;
  const int index = shapeInfo ? shapeInfo->m_triangleIndex : -1;
  return ResolveCollider(object, part, index);
}

bool HitTriggers(const PhysicsSystem& system, QueryTriggerInteraction triggers) {
  // UseGlobal defers to the system's setting; of the other values only Collide lets triggers in.
  if (triggers == QueryTriggerInteraction::UseGlobal) return system.GetQueriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

// Needs a non-null entry. The hit's rigidbody stays null for a collider that belongs to no body.
RaycastHit MakeHit(ColliderEntry* entry, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = entry->collider;
  hit.rigidbody = entry->body ? entry->body->body : nullptr;
  hit.point = FromBt(point);
  // A zero normal is passed on as it is: normalizing it would divide by zero and fill the hit with
  // NaN.
  btVector3 n = normal.length2() > 0 ? normal.normalized() : normal;
  hit.normal = FromBt(n);
  hit.distance = distance;
  return hit;
}

// Works in two modes. Normally it keeps one hit and shortens the ray to it, so that Bullet goes on
// to report only nearer ones. With `all` set the ray keeps its full length and the hits pile up,
// one for each collider.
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

  // The return value tells Bullet how much of the ray still matters. A refused hit returns the
  // current fraction unchanged, so the ray passes through it to whatever lies behind.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderEntry* entry = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
    if (!entry || !LayerMask::Contains(layerMask, entry->layer)) return m_closestHitFraction;
    // A local normal only needs the object's rotation; applying the whole transform would add its
    // position to a direction.
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    btVector3 point = from.lerp(to, r.m_hitFraction);
    // The fraction is relative to the cast length: 0.25 on a ray of length 20 is a distance of 5.
    RaycastHit hit = MakeHit(entry, point, normal, r.m_hitFraction * length);
    // The base class's hasHit() reads this pointer, so it is kept up to date although the queries
    // here look at `hits`.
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
      // Shortening the ray here would lose the colliders behind this one.
      return m_closestHitFraction;
    }
    // Bullet only reports hits inside the current fraction, so the latest is the nearest and
    // replaces the one before.
    hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Keeps the nearest hit of a moving shape, shortening the sweep with each accepted hit just as the
// single-hit ray does.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  float length = 0;
  uint32_t layerMask = 0;
  bool hitTriggers = false;
  std::optional<RaycastHit> hit;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryWants(proxy, layerMask, hitTriggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // Leaving the fraction alone lets the sweep carry on, so a collider further along is still
    // found when the shape starts inside another.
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

// Bullet calls this for each contact point, and one collider can give several, so `found` is
// checked for duplicates. `probe` must be set before the test, as it tells the two sides of a
// contact apart.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe = nullptr;
  uint32_t layerMask = 0;
  bool hitTriggers = false;
  // Only whether anything is there: nothing is collected and the rest is skipped.
  bool anyOnly = false;
  bool any = false;
  std::vector<ColliderEntry*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once an any-only test has its answer, the remaining candidates are turned away before their
    // exact shapes are tested.
    return !(anyOnly && any) && QueryWants(proxy, layerMask, hitTriggers);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports points that are close but still apart. A distance of 0 counts as
    // touching, a negative one as overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe can be on either side of the contact, so the other object has to be picked by
    // comparison.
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

// Casts the ray into the collector; false for a ray without length or direction.
bool CastRay(PhysicsSystem& system, btCollisionWorld& dynamics, const Vector3& origin,
             const Vector3& direction, float maxDistance, uint32_t layerMask,
             QueryTriggerInteraction triggers, RayCollector& collector) {
  // An infinite distance is cut to the limit here, which keeps the end point finite.
  float length = std::min(maxDistance, Physics::MAX_QUERY_DISTANCE);
  float dirLength = glm::length(direction);
  // Written as "not greater than zero" so that NaN is rejected along with zero and negative
  // values.
  if (!(length > 0) || !(dirLength > 0)) return false;
  system.SyncTransforms();
  collector.from = ToBt(origin);
  // Dividing by the direction's own length makes its scale irrelevant: (0, 0, 4) with a distance
  // of 10 ends 10 units from the origin, not 40.
  collector.to = ToBt(origin + direction / dirLength * length);
  collector.length = length;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(system, triggers);
  dynamics.rayTest(collector.from, collector.to, collector);
  return true;
}

// Runs the collector over whatever a sphere at the position touches.
void TestSphere(btCollisionWorld& dynamics, const Vector3& position, float radius,
                OverlapCollector& collector) {
  // Sphere and probe live on the stack and are never added to the world; contactTest takes the
  // object directly.
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  collector.probe = &probe;
  dynamics.contactTest(&probe, collector);
  // The probe dies on return, so the collector must not keep its address.
  collector.probe = nullptr;
}

}  // namespace

// Queries.

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  RayCollector collector;
  if (!CastRay(*this, world->dynamics, origin, direction, maxDistance, layerMask, triggers,
               collector) ||
      collector.hits.empty()) {
    return std::nullopt;
  }
  return collector.hits.front();
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance, uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
  RayCollector collector;
  collector.all = true;
  if (!CastRay(*this, world->dynamics, origin, direction, maxDistance, layerMask, triggers,
               collector)) {
    return {};
  }
  // Nearest first. Equal distances fall back to the id, handed out in order of registration, so
  // the result does not depend on Bullet's traversal: at the same distance id 4 comes before id 7.
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) {
                     if (x.distance != y.distance) return x.distance < y.distance;
                     return x.collider->entry->id < y.collider->entry->id;
                   });
  // `hits` is a member, not a local variable, so without the move the vector would be copied.
  return std::move(collector.hits);
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  float length = std::min(maxDistance, Physics::MAX_QUERY_DISTANCE);
  float dirLength = glm::length(direction);
  // The same tests as for a ray, plus one on the radius; they come before SyncTransforms, so a
  // rejected sweep does no work.
  if (!(length > 0) || !(dirLength > 0) || !(radius > 0)) return std::nullopt;
  SyncTransforms();
  btSphereShape sphere(radius);
  SweepCollector collector;
  collector.length = length;
  collector.layerMask = layerMask;
  collector.hitTriggers = HitTriggers(*this, triggers);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction / dirLength * length));
  // The hit distance is how far the centre travels, not how far away the contact point is: a sweep
  // of length 20 that stops at fraction 0.25 reports 5.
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
  // Sorted by id so that the order follows registration and not the broadphase.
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
  // Only a yes or no is wanted, so `found` stays empty and the collector refuses further
  // candidates after the first match.
  collector.anyOnly = true;
  TestSphere(world->dynamics, position, radius, collector);
  return collector.any;
}

}  // namespace engine
