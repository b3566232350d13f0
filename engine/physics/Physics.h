#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsSystem;

// Static entry to the running engine's physics world (created on first use).
//
// Queries see the world as the transforms stand at the call. Triggers are skipped unless the
// query says Collide, or says UseGlobal while SetQueriesHitTriggers(true). Casts do not report
// colliders that already overlap the start. Infinite distances are cut at MAX_QUERY_DISTANCE.
class Physics {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xffffffffu;
  static constexpr float MAX_QUERY_DISTANCE = 100000;
  static constexpr float INFINITE_DISTANCE = 1e30f;

  static Vector3 GetGravity();
  static void SetGravity(const Vector3& value);
  static bool GetQueriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);

  // The layer collision matrix: everything collides with everything until told otherwise.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that colliders on `layer` collide with.
  static uint32_t GetLayerCollisionMask(int layer);
  // One row per named layer: the layer and every layer it collides with; a row replaces that
  // layer's pairs in both directions, layers without a row keep theirs. An unknown layer name
  // fails the whole table (logged) and changes nothing.
  struct LayerCollisionRow {
    std::string layer;
    std::vector<std::string> collidesWith;
  };
  static bool SetLayerCollisionTable(const std::vector<LayerCollisionRow>& table);

  static std::optional<RaycastHit> Raycast(
      const Vector3& origin, const Vector3& direction, float maxDistance = INFINITE_DISTANCE,
      uint32_t layerMask = ALL_LAYERS,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, each at its nearest hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = INFINITE_DISTANCE,
      uint32_t layerMask = ALL_LAYERS,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider a sphere of that radius meets when swept from origin along direction;
  // the hit's distance is how far the sphere's centre travelled.
  static std::optional<RaycastHit> SphereCast(
      const Vector3& origin, float radius, const Vector3& direction,
      float maxDistance = INFINITE_DISTANCE, uint32_t layerMask = ALL_LAYERS,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider touching or inside the sphere, in the order they joined the world.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, uint32_t layerMask = ALL_LAYERS,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether OverlapSphere would find anything, without collecting: cheap enough for every step.
  static bool CheckSphere(const Vector3& position, float radius, uint32_t layerMask = ALL_LAYERS,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static PhysicsSystem& System();
};

}  // namespace engine
