/*
 * Forwards static calls to the PhysicsSystem of the running engine and keeps no state of its own:
 * gravity, the trigger setting, the layer matrix and the queries all live in that system. The
 * layer collision table is the one call with real work here. It turns layer names into bit masks
 * on a local copy of the matrix and hands the result over in one piece.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Looked up afresh on each call instead of being cached in a static, so no reference outlives the
// engine it came from.
PhysicsSystem& Physics::System() { return Engine::Require().GetOrAddSystem<PhysicsSystem>(); }

Vector3 Physics::GetGravity() { return System().GetGravity(); }
void Physics::SetGravity(const Vector3& value) { System().SetGravity(value); }
bool Physics::GetQueriesHitTriggers() { return System().GetQueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { System().SetQueriesHitTriggers(value); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The matrix stores who collides, the API speaks of who is ignored, hence the negation here and
  // in the getter below.
  System().SetLayerCollides(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !LayerMask::Contains(System().GetLayerCollisionMask(layer1), layer2);
}

uint32_t Physics::GetLayerCollisionMask(int layer) { return System().GetLayerCollisionMask(layer); }

bool Physics::SetLayerCollisionTable(const std::vector<LayerCollisionRow>& table) {
  PhysicsSystem& system = System();
  // Start from the present masks so that pairs no row mentions keep their setting. Edits stay in
  // this copy, which is what lets the early returns below leave the system untouched.
  std::array<uint32_t, 32> masks;
  for (int layer = 0; layer < LayerMask::LAYER_COUNT; ++layer) {
    masks[static_cast<size_t>(layer)] = system.GetLayerCollisionMask(layer);
  }
  // Writes one direction only, bit b of row a; callers set the mirrored bit too, to keep the
  // matrix symmetric.
  auto set = [&](int a, int b, bool collide) {
    uint32_t& row = masks[static_cast<size_t>(a)];
    row = collide ? (row | (1u << b)) : (row & ~(1u << b));
  };
  for (const LayerCollisionRow& row : table) {
    int layer = LayerMask::NameToLayer(row.layer);
    if (layer < 0) {
      Log::Error("[Physics] layer collision table names an unknown layer '" + row.layer + "'");
      return false;
    }
    uint32_t with = 0;
    for (const std::string& name : row.collidesWith) {
      int other = LayerMask::NameToLayer(name);
      if (other < 0) {
        Log::Error("[Physics] layer collision table names an unknown layer '" + name + "'");
        return false;
      }
      with |= 1u << other;
    }
    // Layers the row leaves out are cleared as well. If layer 3 lists only layer 5, its mask
    // becomes 0x20, row 5 gains bit 3 and the other rows lose it. Rows apply in order, so when two
    // rows disagree about a pair, the later one wins.
    for (int other = 0; other < LayerMask::LAYER_COUNT; ++other) {
      bool collide = LayerMask::Contains(with, other);
      set(layer, other, collide);
      set(other, layer, collide);
    }
  }
  system.SetLayerCollisionMatrix(masks);
  return true;
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  return System().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return System().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return System().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return System().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& position, float radius, uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
  return System().CheckSphere(position, radius, layerMask, triggers);
}

}  // namespace engine
