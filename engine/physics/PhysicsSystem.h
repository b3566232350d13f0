#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Engine;
class HingeJoint;
class Rigidbody;
class Transform;
namespace detail {
struct BodyEntry;
struct ColliderEntry;
struct JointEntry;
struct Pair;
struct PendingExit;
struct PhysicsWorld;
}  // namespace detail

// The physics world of one engine: created by the first collider, body or Physics call through
// Engine::GetOrAddSystem. Each fixed step it takes in what the game changed (teleports, moves,
// forces, added or removed colliders), steps the simulation once by the fixed step (never by 0),
// writes the moved bodies back to their transforms, then dispatches trigger and collision
// enter/stay/exit in a stable order (by the order colliders joined the world).
//
// Contacts count while the shapes are closer than CONTACT_OFFSET; triggers while they overlap.
// Trigger pairs need a body (dynamic or kinematic) on one side; two triggers never pair.
// A collider leaving the world (disabled, deactivated, destroyed) ends its pairs with exits at
// once, or right after the dispatch that is running (no exit for a pair whose enter that dispatch
// had not told yet); the collider passed to OnTriggerExit may then already be destroyed (IsAlive
// false), though still readable until the frame ends.
// A compound body collides by its body object's layer; queries test each collider's own layer.
class PhysicsSystem final : public EngineSystem {
 public:
  static constexpr float CONTACT_OFFSET = 0.01f;

  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Physics; }

  void OnPhysicsStep(float fixedDeltaTime) override;
  void OnPhysicsContacts() override;

  Vector3 GetGravity() const { return gravity; }
  void SetGravity(const Vector3& value);
  bool GetQueriesHitTriggers() const { return queriesHitTriggers; }
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
  uint32_t GetLayerCollisionMask(int layer) const;
  void SetLayerCollides(int layer1, int layer2, bool collide);
  // Row i: the layers that layer i collides with; the matrix must be symmetric.
  void SetLayerCollisionMatrix(const std::array<uint32_t, 32>& masks);

  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance, uint32_t layerMask,
                                    QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance, uint32_t layerMask,
                                     QueryTriggerInteraction triggers);
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                       const Vector3& direction, float maxDistance,
                                       uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
  bool CheckSphere(const Vector3& position, float radius, uint32_t layerMask,
                   QueryTriggerInteraction triggers);

  // Brings the world up to date with the scene (done before every step and query).
  void SyncTransforms();

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class HingeJoint;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void ColliderChanged(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void BodySettingsChanged(Rigidbody& body);
  void BodyShapeChanged(Rigidbody& body);
  void Register(HingeJoint& joint);
  void Unregister(HingeJoint& joint);
  void JointChanged(HingeJoint& joint, bool structure);
  void JointCollisionChanged(HingeJoint& joint);
  // Poses set on a body by the game.
  void TeleportBody(Rigidbody& body, const Vector3* position, const Quaternion* rotation);
  // Makes sure the body's shape and mass are current (for inertia and centre-of-mass reads).
  void EnsureBodyBuilt(detail::BodyEntry& body);

  void Refilter();
  void ResolveAttachments();
  void BuildColliderShape(detail::ColliderEntry& entry);
  void UpdateColliderObject(detail::ColliderEntry& entry);
  void BuildBody(detail::BodyEntry& body);
  void BuildJoint(detail::JointEntry& joint);
  void UpdateJointDrive(detail::JointEntry& joint);
  void ApplyPending(detail::BodyEntry& body, float dt);
  void HoldKinematic(detail::BodyEntry& body, bool moving);
  // Marks the entries on the transforms the game (or the write-back) moved since the last call.
  void TakeMoves();
  void NoteMoved(Transform& moved, bool withBody);
  void SyncBody(detail::BodyEntry& body);
  void SyncCollider(detail::ColliderEntry& collider);
  void WriteBack();
  void GatherContacts();
  void DeliverPair(int kind, const detail::Pair& pair);
  void DeliverExit(const detail::PendingExit& exit);
  void FlushPendingExits();

  Engine& engine;
  std::unique_ptr<detail::PhysicsWorld> world;
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = false;
  std::array<uint32_t, 32> layerMasks;
};

}  // namespace engine
