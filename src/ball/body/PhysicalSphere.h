#pragma once

#include <cstdint>
#include <memory>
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
class ReferenceMap;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

class GameInputProcessor;
class IPhysicalSphereActuator;
class VantuTarget;

// The player's ball as a physical object, beside a SphereCollider and a Rigidbody on the same
// object (both must be there when it awakes). Every physics step, while active: mass and spin
// limit, ground/air state, properties, actuator (only while interactable), extra ground gravity,
// the state record, then the speed clamp and the auto-brake and auto-pilot blends. Everything else
// in the game reads the ball through its VantuTarget, never through the body.
//
// Set-up reads `vantuTarget` and `inputProcessor` at Awake; when they were not linked before,
// the VantuTarget and GameInputProcessor of the same object are taken. Build the object inactive
// (or add the ball last) so links made by the creator are there at Awake; SetInputProcessor and
// SetVantuTarget relink later and reach the current actuator too.
class PhysicalSphere : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PhysicalSphere";

  // Stored in VantuTarget::currentPhysicsMode: never renumber.
  enum class PhysicsMode : int32_t { none = 0, normal = 1, jetpack = 2, jetpackButton = 3 };

  PhysicalSphere();
  // A copy (an instance of a template) takes the links and the tuning, not the listeners or the
  // running state: Awake sets those up anew.
  PhysicalSphere(const PhysicalSphere& other);
  ~PhysicalSphere() override;

  engine::Ref<GameInputProcessor> inputProcessor;
  engine::Ref<VantuTarget> vantuTarget;

  // Class-wide: the first non-zero swipe applied after set-up or Reset.
  static inline engine::OwnedEvent<PhysicalSphere> OnSphereFirstTouch;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnFinishTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnStartTriggerEnter;
  // Never raised by the ball; kept for the hub's listener set.
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCheckpointV2TriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCheckpointTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSpawnpointTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnKeyTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCollectableTriggerEnter;
  // Never raised by the ball.
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnTutorialTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnRVTicketTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnPickGameCardsTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnPickGameCardsTriggerExit;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCoinPotTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCoinPotTriggerExit;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSlotMachineTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSlotMachineTriggerExit;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSeasonCollectItemEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSeasonCollectPackEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnSeasonCollectPackExit;
  // Every collision begin, with the ball's own rigid body.
  engine::OwnedEvent<PhysicalSphere, const engine::Collision&, engine::Rigidbody*>
      OnSphereCollision;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnBonusLevelTriggerEnter;
  engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnCoinChestTargetReached;
  // Class-wide; never raised by the player's ball (opponents have their own).
  static inline engine::OwnedEvent<PhysicalSphere, engine::Collider*> OnPowerBombReached;

  engine::Ref<engine::Rigidbody> relativeMovingBody;
  float autoBrakeLerp = 0;
  float autoBrakeSpeedTarget = 0;
  bool autoBrakeSnap = false;
  OrientedPoint autoBrakeSnapLocation;
  engine::Vector3 autoBrakeAngularVelocity{0, 0, 0};
  bool autoPiloting = false;
  bool autoPilotSnap = false;
  OrientedPoint autoPilotSnapLocation;
  engine::Vector3 autoPilotHeadingDirection{0, 0, 0};
  float autoPilotVelocityMagnitude = 0;
  float autoPilotLerp = 0.2f;

  // Engine callbacks.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  void Init();
  void SetInputProcessor(GameInputProcessor* processor);
  void SetVantuTarget(VantuTarget* target);

  // Inactive: kinematic, no physics step, no per-frame sync; deactivating also stops the body and
  // publishes a ball at rest.
  void SetActive(bool active);
  bool IsActive() const { return isActive; }
  // Also drops the pending swipe.
  void SetInteractable(bool state);
  bool isInteractable() const { return _isInteractable; }
  // Teleports and stops the ball, heading along the pose; callers follow it with Reset.
  void SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation);
  void Reset();
  void AddForce(const engine::Vector3& force, engine::ForceMode mode);
  void AutoBrake(bool snap, const OrientedPoint& snapLocation);
  void AutoPilot(const engine::Vector3& headingDirection, float headingSpeed);
  void AutoPilot(const engine::Vector3& headingDirection, float headingSpeed,
                 const OrientedPoint& snapLocation);
  void StopAutoPilot();
  // An unknown mode (or `none`) is refused: the current actuator stays and the record gets the
  // current mode back.
  void SetPhysicsMode(PhysicsMode newPhysicsMode);
  PhysicsMode currentPhysicsMode() const { return _currentPhysicsMode; }
  IPhysicalSphereActuator* currentActuator() const { return _currentActuator.get(); }

  // Forwarded to the properties record.
  bool allowInput() const { return physicalProperties.allowInput; }
  void allowInput(bool value) { physicalProperties.allowInput = value; }
  float maxTopSpeed() const { return physicalProperties.maxTopSpeed; }
  void maxTopSpeed(float value) { physicalProperties.maxTopSpeed = value; }
  float topSpeed() const { return physicalProperties.topSpeed; }
  void topSpeed(float value) { physicalProperties.topSpeed = value; }
  float handling() const { return physicalProperties.handling; }
  void handling(float value) { physicalProperties.handling = value; }
  float gripNormal() const { return physicalProperties.gripNormal; }
  void gripNormal(float value) { physicalProperties.gripNormal = value; }
  float gripSlippery() const { return physicalProperties.gripSlippery; }
  void gripSlippery(float value) { physicalProperties.gripSlippery = value; }
  float jumpPower() const { return physicalProperties.jumpPower; }
  void jumpPower(float value) { physicalProperties.jumpPower = value; }
  float forceLimitAir() const { return physicalProperties.forceLimitAir; }
  void forceLimitAir(float value) { physicalProperties.forceLimitAir = value; }
  bool sphereNotTouched() const { return physicalProperties.sphereNotTouched; }
  void sphereNotTouched(bool value) { physicalProperties.sphereNotTouched = value; }
  // The whole record, for the pad-path tuning values the developer tools set.
  PhysicalSphereProperties& properties() { return physicalProperties; }
  const PhysicalSphereProperties& properties() const { return physicalProperties; }
  const ActiveCollisions& activeCollisions() const { return _activeCollisions; }

  // The push model, shared by every actuator.
  static float GetHandlingValue(const PhysicalSphereProperties& physicalProperties);
  static float GetGripValue(const PhysicalSphereProperties& physicalProperties);
  static float GetForceAttenuator(const PhysicalSphereProperties& physicalProperties);
  static engine::Vector3 GetConstrainedForceGround(
      const engine::Vector3& vantuInput, const PhysicalSphereProperties& physicalProperties);
  static engine::Vector3 GetConstrainedForceAir(const engine::Vector3& vantuInput,
                                                const PhysicalSphereProperties& physicalProperties);
  static void CheckSphereFirstTouch(PhysicalSphereProperties& physicalProperties);
  // Pad and slider input (GameConfig::INPUT_TYPE above 1): x steers, y pushes.
  static void HandleDPadInputOnGround(const engine::Vector2& input,
                                      PhysicalSphereProperties& physicalProperties);
  static void HandleDPadInputInAir(const engine::Vector2& input,
                                   PhysicalSphereProperties& physicalProperties);
  static void SteerVelocity(float angles, PhysicalSphereProperties& physicalProperties);
  static void SteerAngularVelocity(float angles, PhysicalSphereProperties& physicalProperties);

  // The laws on their own, by value.
  static float HandlingValue(float relativeSpeed, float maxTopSpeed, float handling);
  static float ForceAttenuator(float speed, float topSpeed);
  // The swipe times `power` in the frame of the relative motion; only a forward part is
  // attenuated; a small swipe on a nearly resting ball is reduced to a nudge.
  static engine::Vector3 ConstrainForce(const engine::Vector3& vantuInput, float power,
                                        const engine::Vector3& relativeVelocity,
                                        float relativeVelocityMagnitude, float attenuator);

  // The body settings every ball's rigid body gets at set-up: spin limit, mass, drags and sleep
  // speeds.
  static void SetPhysicalProperties(const PhysicalSphereProperties& physicalProperties);
  // The ground and air state of one physics step, for every ball body: grounded and slippery from
  // the contacts, airborne after the record's frame threshold, and the air phase into the target.
  static void UpdateStates(PhysicalSphereProperties& physicalProperties,
                           const ActiveCollisions& contacts, VantuTarget& target);
  // One physics step's motion into the record, for every ball body: velocities, the velocity
  // relative to the moving body it rides (returned; none off moving objects) and the heading,
  // which follows the velocity above `headingSpeedMin`.
  static engine::Rigidbody* MeasureMotion(PhysicalSphereProperties& physicalProperties,
                                          const ActiveCollisions& contacts,
                                          std::vector<const engine::Collision*>& scratch,
                                          float headingSpeedMin);
  // The record's motion and the body's pose into the ball's state record after a physics step.
  static void WriteTarget(const PhysicalSphereProperties& physicalProperties, bool isOnMovingObject,
                          VantuTarget& target);
  // Contact helpers shared with the opponent body.
  // `radius` is the ball's world radius; the test reaches a little beyond it.
  static bool IsGrounded(const engine::Vector3& position, float radius);
  // The collider's radius as the physics world sees it: it grows with the largest scale axis.
  static float WorldRadius(const engine::SphereCollider* collider);
  static engine::Rigidbody* GetRelativeMovingBody(const ActiveCollisions& contacts,
                                                  std::vector<const engine::Collision*>& scratch);
  // The most upward ground contact normal (straight up inside pipes, or with no contact). With
  // contacts but none on ground layers, the record keeps what it had; returns whether it wrote.
  static bool UpdateGroundNormal(const ActiveCollisions& contacts,
                                 std::vector<const engine::Collision*>& scratch,
                                 VantuTarget& target);

 private:
  void ReConfigurePhysicsMode();
  void UpdatePhysicalProperties();
  void HandleInput();
  void ApplyFakeGravityIfOnGround();
  void SyncVantuTargetOnUpdate();
  void SyncVantuTargetOnFixedUpdate();
  void ApplyAutoBrake();
  void ApplyAutoPilot();
  void UpdateGroundNormal();
  void OnTemporaryTerrainDisappeared(engine::Collider* collider);

  PhysicalSphereProperties physicalProperties;
  std::unique_ptr<IPhysicalSphereActuator> _currentActuator;
  PhysicsMode _currentPhysicsMode = PhysicsMode::none;
  ActiveCollisions _activeCollisions;
  bool isActive = false;
  bool _isInteractable = false;
  std::vector<const engine::Collision*> cachedCollisions;
  std::vector<const engine::Collision*> movingObjectsCollisions;
  engine::EventToken temporaryTerrainToken;
};

}  // namespace game
