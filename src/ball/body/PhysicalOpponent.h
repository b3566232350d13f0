#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ForceMode.h"
#include "src/ball/body/ActiveCollisions.h"
#include "src/ball/body/PhysicalSphereProperties.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Collider;
class Collision;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

class AIInputProcessor;
class VantuTarget;
class VisualSphereGameController;

// The body of a computer-driven ball. It rolls by the player's push model over the same record,
// except that its forward push fades with its speed over the ground it rests on, and it watches
// its own falls (reported class-wide, naming the opponent), gets a kick into the finish and
// reports power bombs. Built by Create; inactive and not interactable until its creator switches
// it on.
class PhysicalOpponent : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PhysicalOpponent";

  using SphereFirstTouchHandler = engine::OwnedEvent<PhysicalOpponent>;
  using FinishTriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;
  using CheckpointV2TriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;
  using CheckpointTriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;
  using SpawnpointTriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;
  using KeyTriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;
  using CollectableTriggerEnterHandler = engine::OwnedEvent<PhysicalOpponent, engine::Collider*>;

  engine::Ref<VisualSphereGameController> visualSphere;
  engine::Ref<AIInputProcessor> inputProcessor;
  engine::Ref<VantuTarget> vantuTarget;

  SphereFirstTouchHandler OnSphereFirstTouch;
  FinishTriggerEnterHandler OnFinishTriggerEnter;
  // Never raised.
  CheckpointV2TriggerEnterHandler OnCheckpointV2TriggerEnter;
  CheckpointTriggerEnterHandler OnCheckpointTriggerEnter;
  SpawnpointTriggerEnterHandler OnSpawnpointTriggerEnter;
  KeyTriggerEnterHandler OnKeyTriggerEnter;
  CollectableTriggerEnterHandler OnCollectableTriggerEnter;
  static inline engine::OwnedEvent<PhysicalOpponent, PhysicalOpponent*> OnSphereDeath;
  static inline engine::OwnedEvent<PhysicalOpponent, PhysicalOpponent*, const engine::Collision&,
                                   engine::Rigidbody*>
      OnSphereCollision;
  static inline engine::OwnedEvent<PhysicalOpponent, PhysicalOpponent*, engine::Collider*>
      OnPowerBombReached;

  engine::Ref<engine::Rigidbody> relativeMovingBody;
  bool isActive = false;
  bool isInteractable = false;
  float allowedFallDistance = 5;
  float maxAllowedFallDistanceAdjust = 8;
  float speedForMaxAllowedFallDistanceAdjust = 20;
  float startFallY = 0;
  float fallDistanceAdjust = 0;
  bool startFallYSet = false;

  // A new active object "[PhysicalOpponent] <name>" with its record, a 0.5 sphere and a dynamic
  // body of the ball's mass. The caller links the input processor and view, tunes it, places
  // and activates it.
  static PhysicalOpponent* Create(const std::string& name);

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

  void Init();
  // Also switches the collider with it.
  void SetActive(bool active);
  void SetInteractable(bool state);
  void Reset();
  void SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation);
  void AddForce(const engine::Vector3& force, engine::ForceMode mode);

  // The push model's record, as the player's ball keeps it: the body and collider, the tuning
  // the race agents set (maxTopSpeed, topSpeed, handling) and the state each physics step
  // measures. Nothing sets its autoBraking for an opponent.
  PhysicalSphereProperties& properties() { return physicalProperties; }
  const PhysicalSphereProperties& properties() const { return physicalProperties; }
  const ActiveCollisions& activeCollisions() const { return _activeCollisions; }

 private:
  void UpdatePhysicalProperties();
  void HandleInput();
  void SyncVantuTargetOnUpdate();
  void SyncVantuTargetOnFixedUpdate();
  void WatchFall();
  void UpdateGroundNormal();
  void OnTemporaryTerrainDisappeared(engine::Collider* collider);

  PhysicalSphereProperties physicalProperties;
  ActiveCollisions _activeCollisions;
  std::vector<const engine::Collision*> cachedCollisions;
  std::vector<const engine::Collision*> movingObjectsCollisions;
  engine::EventToken temporaryTerrainToken;
};

}  // namespace game
