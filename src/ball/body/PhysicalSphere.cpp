/*
 * Runs the player's ball. An active physics step refreshes state and motion, lets the current
 * mode's actuator turn input into pushes, adds a downward pull on the ground, writes the outcome
 * to VantuTarget and caps the speed; auto brake and auto pilot come last and rewrite the velocity.
 * One physicalProperties record is shared by these steps, the actuator and BallModel, which holds
 * the rolling rules. Init has to come before activation, since it resets that record, finds the
 * body and sets up the actuator. Collision callbacks maintain the contact list, and trigger
 * callbacks raise events by tag.
 */
#include "src/ball/body/PhysicalSphere.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/ball/body/BallContacts.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphereJetpackActuator.h"
#include "src/ball/body/PhysicalSphereJetpackButtonActuator.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"
#include "src/ball/body/TemporaryTerrainEvents.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector2;
using engine::Vector3;

namespace {

// Passed to MeasureMotion as the heading's speed floor, ten times the value the opponents use.
constexpr float HEADING_SPEED_MIN = 0.01f;

// Vectors of length 1e-5 or less become zero, which avoids dividing by almost nothing; (0,3,4)
// becomes (0,0.6,0.8).
Vector3 UnitOrZero(const Vector3& v) {
  float length = Vec3::Magnitude(v);
  return length > 1e-5f ? v / length : Vec3::ZERO;
}

using Trigger = BallContacts::TriggerEvent<PhysicalSphere>;

// What the player's ball raises on entering and leaving a trigger, by the trigger's tag.
constexpr Trigger TRIGGER_ENTER[] = {
    {"Spawnpoint", &PhysicalSphere::OnSpawnpointTriggerEnter},
    {"Finish", &PhysicalSphere::OnFinishTriggerEnter},
    {"Collectable", &PhysicalSphere::OnCollectableTriggerEnter},
    {"LevelKey", &PhysicalSphere::OnKeyTriggerEnter},
    {"BonusLevel", &PhysicalSphere::OnBonusLevelTriggerEnter},
    {"CoinChestTarget", &PhysicalSphere::OnCoinChestTargetReached},
    {"Start", &PhysicalSphere::OnStartTriggerEnter, "[PhysicalSphere] Start Reached"},
    {"RVTicket", &PhysicalSphere::OnRVTicketTriggerEnter},
    {"CoinPot", &PhysicalSphere::OnCoinPotTriggerEnter},
    {"SlotMachine", &PhysicalSphere::OnSlotMachineTriggerEnter},
    {"SeasonItem", &PhysicalSphere::OnSeasonCollectItemEnter},
    {"SeasonPack", &PhysicalSphere::OnSeasonCollectPackEnter},
    {"PickGameCards", &PhysicalSphere::OnPickGameCardsTriggerEnter},
};
// Tags that appear in the enter table but not here, such as Finish, raise nothing when the ball
// leaves.
constexpr Trigger TRIGGER_EXIT[] = {
    {"CoinPot", &PhysicalSphere::OnCoinPotTriggerExit},
    {"SlotMachine", &PhysicalSphere::OnSlotMachineTriggerExit},
    {"SeasonPack", &PhysicalSphere::OnSeasonCollectPackExit},
    {"PickGameCards", &PhysicalSphere::OnPickGameCardsTriggerExit},
};

// The mode is read from a field of the target, and an enum field can hold a number that matches no
// enumerator. Without this test such a number would fall into the default case of the actuator
// switch and pass for normal. A new mode has to be added here as well as in that switch.
bool IsKnownMode(PhysicalSphere::PhysicsMode mode) {
  return mode == PhysicalSphere::PhysicsMode::normal ||
         mode == PhysicalSphere::PhysicsMode::jetpack ||
         mode == PhysicalSphere::PhysicsMode::jetpackButton;
}

}  // namespace

PhysicalSphere::PhysicalSphere() = default;
// Copies the links and the tuning but no running state. Members not listed start at their
// defaults, among them _currentActuator, which is held by a unique_ptr and cannot be copied, and
// the terrain token, which stands for the other ball's subscription. Init later builds both for
// the copy.
PhysicalSphere::PhysicalSphere(const PhysicalSphere& other)
    : engine::Component(other),
      inputProcessor(other.inputProcessor),
      vantuTarget(other.vantuTarget),
      autoPilotLerp(other.autoPilotLerp) {
  physicalProperties.inAirFrameThreshold = other.physicalProperties.inAirFrameThreshold;
}
PhysicalSphere::~PhysicalSphere() = default;

// The copy constructor takes both links over as they are, so they still refer to what the source
// ball used. They are handed to the map here, and a further copied link would need its own line.
void PhysicalSphere::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(inputProcessor);
  map.Remap(vantuTarget);
}

void PhysicalSphere::Awake() { Init(); }

void PhysicalSphere::Init() {
  // A fresh record, but the air threshold is tuning, not state.
  const int32_t inAirFrameThreshold = physicalProperties.inAirFrameThreshold;
  // Wipes the body and collider links along with the state, so both are looked up again below.
  // Code that uses the record's body must not run between these two points.
  physicalProperties = PhysicalSphereProperties{};
  physicalProperties.inAirFrameThreshold = inAirFrameThreshold;
  GetGameObject()->SetLayer(Layers::VantuSphere);
  // A link made beforehand wins; the lookup on the object fills in only when there is none.
  if (!vantuTarget) vantuTarget = GetComponent<VantuTarget>();
  if (!inputProcessor) inputProcessor = GetComponent<GameInputProcessor>();
  if (!vantuTarget) engine::Log::Error("[PhysicalSphere] no VantuTarget linked or on the object");

  physicalProperties.allowInput = true;
  isActive = false;
  physicalProperties.sphereNotTouched = true;
  physicalProperties.theCollider = GetComponent<engine::SphereCollider>();
  physicalProperties.rigidBody = GetComponent<engine::Rigidbody>();
  // An inactive ball waits as a kinematic body until the hub activates it.
  if (physicalProperties.rigidBody) physicalProperties.rigidBody->SetIsKinematic(true);

  _activeCollisions.RemoveAllCollisions();
  cachedCollisions.reserve(16);
  movingObjectsCollisions.reserve(16);

  SetPhysicalProperties(physicalProperties);
  ReConfigurePhysicsMode();
  UpdateGroundNormal();
  ReConfigurePhysicsMode();

  // Removing the previous token first keeps a repeated Init from leaving two handlers for the same
  // ball. The handler captures this, so the subscription must not outlive the object; OnDestroy
  // ends it.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Add(
      this, [this](engine::Collider* collider) { OnTemporaryTerrainDisappeared(collider); });
}

void PhysicalSphere::OnDestroy() {
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = {};
}

// The actuator holds its own link to the processor, so replacing the ball's link alone would leave
// it reading the old one.
void PhysicalSphere::SetInputProcessor(GameInputProcessor* processor) {
  inputProcessor = processor;
  if (_currentActuator) _currentActuator->inputProcessor(processor);
}

void PhysicalSphere::SetVantuTarget(VantuTarget* target) {
  vantuTarget = target;
  if (_currentActuator) {
    // An existing actuator is kept and just relinked.
    _currentActuator->vantuTarget(target);
  } else {
    // Set up without a record: the actuator waits for its mode.
    ReConfigurePhysicsMode();
    UpdateGroundNormal();
  }
}

// Builds the actuator for the mode stored in the target, links it to the input processor and
// target, and records the mode as the running one. Without a target there is no mode to read, so
// nothing changes. A second call with the same mode still builds a new actuator, dropping whatever
// state the old one held.
void PhysicalSphere::ReConfigurePhysicsMode() {
  if (!vantuTarget) return;
  const PhysicsMode requested = vantuTarget->currentPhysicsMode;
  if (!IsKnownMode(requested)) {
    engine::Log::Error("[PhysicalSphere] no actuator for physics mode " +
                       std::to_string(static_cast<int32_t>(requested)) + ", keeping mode " +
                       std::to_string(static_cast<int32_t>(
                           _currentActuator ? _currentPhysicsMode : PhysicsMode::normal)));
    // Without an actuator yet, the ball still has to roll: fall back to normal.
    if (_currentActuator) {
      // Writes the running mode back, so the target does not go on asking for a mode that no
      // actuator serves.
      vantuTarget->currentPhysicsMode = _currentPhysicsMode;
      return;
    }
    vantuTarget->currentPhysicsMode = PhysicsMode::normal;
    // Goes one level deep at most, since normal passes the mode test.
    ReConfigurePhysicsMode();
    return;
  }
  // The old actuator is kept alive until its successor is linked, then loses its links and is
  // destroyed at the end of the function.
  std::unique_ptr<IPhysicalSphereActuator> previous = std::move(_currentActuator);
  switch (requested) {
    case PhysicsMode::jetpack:
      _currentActuator = std::make_unique<PhysicalSphereJetpackActuator>();
      break;
    case PhysicsMode::jetpackButton:
      _currentActuator = std::make_unique<PhysicalSphereJetpackButtonActuator>();
      break;
    default:
      _currentActuator = std::make_unique<PhysicalSphereNormalActuator>();
      break;
  }
  _currentActuator->inputProcessor(inputProcessor.Get());
  _currentActuator->vantuTarget(vantuTarget.Get());
  _currentPhysicsMode = requested;
  if (previous) {
    previous->inputProcessor(nullptr);
    previous->vantuTarget(nullptr);
  }
}

void PhysicalSphere::SetPhysicsMode(PhysicsMode newPhysicsMode) {
  // Asking for the mode already stored is a no-op, which spares the running actuator from being
  // replaced.
  if (!vantuTarget || newPhysicsMode == vantuTarget->currentPhysicsMode) return;
  // Stored first because ReConfigurePhysicsMode takes the mode from the target and not from an
  // argument.
  vantuTarget->currentPhysicsMode = newPhysicsMode;
  ReConfigurePhysicsMode();
}

void PhysicalSphere::Update() {
  if (!isActive) return;
  SyncVantuTargetOnUpdate();
}

// The order matters: states and motion are refreshed before input is handled, so the actuator
// works with this step's values. The target is written before the speed cap, the brake and the
// pilot, so their changes to the velocity reach it through the next step's measurement.
void PhysicalSphere::FixedUpdate() {
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (!isActive || !body || !vantuTarget) return;
  // Other code may have changed them; the feel depends on both.
  body->SetMass(GameConfig::BALL_MASS);
  body->SetMaxAngularVelocity(BallModel::MAX_ANGULAR_VELOCITY);
  UpdateStates(physicalProperties, _activeCollisions, *vantuTarget);
  UpdatePhysicalProperties();
  if (_isInteractable) HandleInput();
  ApplyFakeGravityIfOnGround();
  SyncVantuTargetOnFixedUpdate();

  const Vector3 velocity = body->GetVelocity();
  const float speed = Vec3::Magnitude(velocity);
  if (speed > GameConfig::VELOCITY_LIMIT) {
    body->SetVelocity(velocity / speed * GameConfig::VELOCITY_LIMIT);
  }
  // Both come after the cap and set the velocity outright. When both are on, the pilot blends from
  // what the brake has left.
  if (physicalProperties.autoBraking) ApplyAutoBrake();
  if (autoPiloting) ApplyAutoPilot();
}

void PhysicalSphere::UpdatePhysicalProperties() {
  PhysicalSphereProperties& p = physicalProperties;
  engine::Rigidbody* body = p.rigidBody;
  if (!body) return;
  if (GameConfig::INPUT_TYPE > 1) {
    const Vector3 bodyVelocity = body->GetVelocity();
    // The sign tells whether the ball rolls along its heading or against it. With heading (0,0,1)
    // and velocity (0,0,-3) the angle is 180, so +1 becomes -1; once the velocity points forward
    // again the angle is 0 and the sign returns to +1. At exactly 90 degrees it stays as it was,
    // unless the vectors are too short to compare.
    const float angle = Vec3::Angle(p.heading, bodyVelocity);
    if (angle > 90 && p.headingDirection > 0) p.headingDirection = -p.headingDirection;
    // With a heading or velocity close to zero the angle means nothing, so a negative sign is
    // turned back to positive and a resting ball does not stay in reverse.
    const bool degenerate = Vec3::Magnitude(p.heading) * Vec3::Magnitude(bodyVelocity) < 1e-15f;
    if ((angle < 90 || degenerate) && p.headingDirection < 0) {
      p.headingDirection = -p.headingDirection;
    }
  }
  // Kept for the later write to the target, which is told just whether such a body exists.
  relativeMovingBody =
      MeasureMotion(p, _activeCollisions, movingObjectsCollisions, HEADING_SPEED_MIN);
}

void PhysicalSphere::HandleInput() {
  if (_currentActuator) _currentActuator->HandleInput(physicalProperties);
}

// Adds a pull that rises with speed and levels off at 20: speed 3 gives 6, speed 10 or more gives
// 20. It is applied as an acceleration, so the ball's mass does not change its effect. The body is
// not tested here because FixedUpdate has already done so.
void PhysicalSphere::ApplyFakeGravityIfOnGround() {
  if (!physicalProperties.isOnGround) return;
  const float strength = 2 * Mathf::Clamp(physicalProperties.velocityMagnitude, 0.0f, 10.0f);
  physicalProperties.rigidBody->AddForce(Vec3::DOWN * strength, engine::ForceMode::Acceleration);
}

// The pose is taken from the transform once per frame, while speeds and states are written once
// per physics step by SyncVantuTargetOnFixedUpdate.
void PhysicalSphere::SyncVantuTargetOnUpdate() {
  if (!vantuTarget) return;
  const engine::Transform* transform = GetTransform();
  vantuTarget->position = transform->GetPosition();
  vantuTarget->rotation = transform->GetRotation();
}

void PhysicalSphere::SyncVantuTargetOnFixedUpdate() {
  if (!vantuTarget || !physicalProperties.rigidBody) return;
  WriteTarget(physicalProperties, static_cast<bool>(relativeMovingBody), *vantuTarget);
}

void PhysicalSphere::ApplyAutoBrake() {
  PhysicalSphereProperties& p = physicalProperties;
  engine::Rigidbody* body = p.rigidBody;
  Vector3 velocity = body->GetVelocity();
  const float t = Mathf::Clamp01(autoBrakeLerp);
  // With the factor 0.2 set by AutoBrake, a sideways speed of 10 becomes 8, then 6.4 in the next
  // step. The vertical part is left alone, so a braking ball can still fall.
  velocity.x = Mathf::Lerp(velocity.x, 0, t);
  velocity.z = Mathf::Lerp(velocity.z, 0, t);
  body->SetVelocity(velocity);
  // Spin fades from the stored value and not from the body's current one, so spin picked up from
  // contacts during braking is overwritten. The factor is about 0.067, which takes 10 to roughly
  // 9.33 in one step.
  autoBrakeAngularVelocity =
      Vec3::Lerp(autoBrakeAngularVelocity, Vec3::ZERO, Mathf::Clamp01(autoBrakeLerp * 0.333f));
  body->SetAngularVelocity(autoBrakeAngularVelocity);
  if (autoBrakeSnap) {
    p.heading = autoBrakeSnapLocation.forward();
    // The factor is 0.2 * 0.1 = 0.02, so each step covers 2% of the remaining distance: from 1
    // unit away the target lies 0.98 away.
    const Vector3 target = Vec3::Lerp(body->GetPosition(), autoBrakeSnapLocation.position,
                                      Mathf::Clamp01(autoBrakeLerp * 0.1f));
    body->MovePosition(target);
    // Squared distance, so snapping ends within 0.01 units of the location. A snapping brake ends
    // by place and a plain one by speed.
    if (Vec3::SqrMagnitude(target - autoBrakeSnapLocation.position) < 1e-4f) p.autoBraking = false;
  } else if (p.velocityMagnitude < autoBrakeSpeedTarget) {
    p.autoBraking = false;
  }
}

void PhysicalSphere::ApplyAutoPilot() {
  const PhysicalSphereProperties& p = physicalProperties;
  engine::Rigidbody* body = p.rigidBody;
  const Vector3 targetVelocity = autoPilotHeadingDirection * autoPilotVelocityMagnitude;
  body->SetVelocity(Vec3::Lerp(body->GetVelocity(), targetVelocity, Mathf::Clamp01(autoPilotLerp)));
  const Vector3 spin = body->GetAngularVelocity();
  // Keeps the spin axis and aims for a rate of half the target speed, so 12 gives 6. A ball that
  // does not spin has no axis, and its target stays zero.
  const Vector3 targetSpin = UnitOrZero(spin) * (autoPilotVelocityMagnitude * 0.5f);
  body->SetAngularVelocity(Vec3::Lerp(spin, targetSpin, Mathf::Clamp01(autoPilotLerp * 0.333f)));
  if (autoPilotSnap) {
    body->MovePosition(Vec3::Lerp(body->GetPosition(), autoPilotSnapLocation.position,
                                  Mathf::Clamp01(autoPilotLerp * 0.333f)));
  }
  // Both tests have to pass: speed within 0.1 of the goal, and a motion direction within about 26
  // degrees of a unit heading. The speed is the one measured earlier in this step, so completion
  // shows one step after it is reached. The snap location plays no part in it.
  if (std::abs(p.velocityMagnitude - autoPilotVelocityMagnitude) < 0.1f &&
      Vec3::Dot(UnitOrZero(p.velocity), autoPilotHeadingDirection) > 0.9f) {
    engine::Log::Info("[PhysicalSphere] Auto Pilot Complete!");
    autoPiloting = false;
  }
}

void PhysicalSphere::SetActive(bool active) {
  isActive = active;
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (!body) return;
  body->SetIsKinematic(!active);
  if (!active) {
    body->SetVelocity(Vec3::ZERO);
    body->SetAngularVelocity(Vec3::ZERO);
    // Measured after the stop, so the record and the target show a resting ball while the physics
    // step is switched off.
    UpdatePhysicalProperties();
    SyncVantuTargetOnFixedUpdate();
  }
}

void PhysicalSphere::SetInteractable(bool state) {
  _isInteractable = state;
  // Input gathered before the switch is discarded, whichever way the switch goes.
  if (inputProcessor) inputProcessor->ConsumeVantuInput();
}

void PhysicalSphere::SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) {
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (body) {
    body->SetVelocity(Vec3::ZERO);
    body->SetAngularVelocity(Vec3::ZERO);
  }
  GetTransform()->SetPositionAndRotation(positionAndOrientation.position,
                                         positionAndOrientation.rotation);
  if (body) {
    body->SetPosition(positionAndOrientation.position);
    body->SetRotation(positionAndOrientation.rotation);
  }
  // A stopped body gives no direction of travel, so the heading comes from the new pose, with a
  // positive sign to match it.
  physicalProperties.heading = positionAndOrientation.forward();
  physicalProperties.headingDirection = 1;
}

void PhysicalSphere::Reset() {
  if (inputProcessor) {
    inputProcessor->ConsumeVantuInput();
    // A pending tap is dropped as well, so it cannot act on the ball after the reset.
    inputProcessor->ConsumeTap();
  }
  UpdatePhysicalProperties();
  SyncVantuTargetOnUpdate();
  // Has to come before UpdateGroundNormal, which reads this list; otherwise the normal would come
  // from contacts made before the reset.
  _activeCollisions.RemoveAllCollisions();
  UpdateGroundNormal();
  SyncVantuTargetOnFixedUpdate();
  physicalProperties.sphereNotTouched = true;
  physicalProperties.autoBraking = false;
  autoPiloting = false;
  if (vantuTarget) vantuTarget->stateAir = VantuTarget::StatesAir::GROUND;
  physicalProperties.forceLimitAir =
      GameConfig::FORCE_LIMIT_GROUND *
      (GameConfig::FORCE_POWER_AIR() / GameConfig::FORCE_POWER_GROUND());
}

void PhysicalSphere::AddForce(const Vector3& force, engine::ForceMode mode) {
  if (physicalProperties.rigidBody) physicalProperties.rigidBody->AddForce(force, mode);
}

void PhysicalSphere::AutoBrake(bool snap, const OrientedPoint& snapLocation) {
  physicalProperties.autoBraking = true;
  autoBrakeSnap = snap;
  autoBrakeLerp = 0.2f;
  autoBrakeSpeedTarget = 0.1f;
  autoBrakeSnapLocation = snapLocation;
  if (vantuTarget) vantuTarget->snapLocation = snapLocation;
  // Starting point for the spin fade, taken from the last measurement. ApplyAutoBrake works on
  // this copy from here on, so it must be set again for each new brake.
  autoBrakeAngularVelocity = physicalProperties.angularVelocity;
}

void PhysicalSphere::AutoPilot(const Vector3& headingDirection, float headingSpeed) {
  autoPilotHeadingDirection = headingDirection;
  autoPilotVelocityMagnitude = headingSpeed;
  autoPiloting = true;
  // Clears the snap of an earlier call, which would otherwise pull the ball toward the old
  // location.
  autoPilotSnap = false;
}

void PhysicalSphere::AutoPilot(const Vector3& headingDirection, float headingSpeed,
                               const OrientedPoint& snapLocation) {
  engine::Log::Info("[PhysicalSphere] Auto Pilot Start!");
  autoPiloting = true;
  autoPilotSnap = true;
  autoPilotSnapLocation = snapLocation;
  autoPilotHeadingDirection = headingDirection;
  autoPilotVelocityMagnitude = headingSpeed;
  if (vantuTarget) vantuTarget->autoPilotHeadingDirection = headingDirection;
}

void PhysicalSphere::StopAutoPilot() {
  engine::Log::Info("[PhysicalSphere] Auto Pilot Stop!");
  // Lowers the flag and leaves the velocity alone, so the ball rolls on at the speed the pilot had
  // reached.
  autoPiloting = false;
}

// --- The ball's shared rules, kept under the body's names -------------------------------------

void PhysicalSphere::SetPhysicalProperties(const PhysicalSphereProperties& p) {
  // Passed on unchanged, like the other calls in this section. A rule is changed in BallModel,
  // where it also affects opponents, since PhysicalOpponent calls that code directly.
  BallModel::SetPhysicalProperties(p);
}
void PhysicalSphere::UpdateStates(PhysicalSphereProperties& p, const ActiveCollisions& contacts,
                                  VantuTarget& target) {
  BallModel::UpdateStates(p, contacts, target);
}
engine::Rigidbody* PhysicalSphere::MeasureMotion(PhysicalSphereProperties& p,
                                                 const ActiveCollisions& contacts,
                                                 std::vector<const engine::Collision*>& scratch,
                                                 float headingSpeedMin) {
  return BallModel::MeasureMotion(p, contacts, scratch, headingSpeedMin);
}
void PhysicalSphere::WriteTarget(const PhysicalSphereProperties& p, bool isOnMovingObject,
                                 VantuTarget& target) {
  BallModel::WriteTarget(p, isOnMovingObject, target);
}
float PhysicalSphere::HandlingValue(float relativeSpeed, float maxTopSpeed, float handling) {
  return BallModel::HandlingValue(relativeSpeed, maxTopSpeed, handling);
}
float PhysicalSphere::ForceAttenuator(float speed, float topSpeed) {
  return BallModel::ForceAttenuator(speed, topSpeed);
}
Vector3 PhysicalSphere::ConstrainForce(const Vector3& vantuInput, float power,
                                       const Vector3& relativeVelocity,
                                       float relativeVelocityMagnitude, float attenuator) {
  return BallModel::ConstrainForce(vantuInput, power, relativeVelocity, relativeVelocityMagnitude,
                                   attenuator);
}
float PhysicalSphere::GetHandlingValue(const PhysicalSphereProperties& p) {
  return BallModel::GetHandlingValue(p);
}
float PhysicalSphere::GetGripValue(const PhysicalSphereProperties& p) {
  return BallModel::GetGripValue(p);
}
float PhysicalSphere::GetForceAttenuator(const PhysicalSphereProperties& p) {
  return BallModel::GetForceAttenuator(p);
}
Vector3 PhysicalSphere::GetConstrainedForceGround(const Vector3& vantuInput,
                                                  const PhysicalSphereProperties& p) {
  return BallModel::GetConstrainedForceGround(vantuInput, p);
}
Vector3 PhysicalSphere::GetConstrainedForceAir(const Vector3& vantuInput,
                                               const PhysicalSphereProperties& p) {
  return BallModel::GetConstrainedForceAir(vantuInput, p);
}
void PhysicalSphere::HandleDPadInputOnGround(const Vector2& input, PhysicalSphereProperties& p) {
  BallModel::HandleDPadInputOnGround(input, p);
}
void PhysicalSphere::HandleDPadInputInAir(const Vector2& input, PhysicalSphereProperties& p) {
  BallModel::HandleDPadInputInAir(input, p);
}
void PhysicalSphere::SteerVelocity(float angles, PhysicalSphereProperties& p) {
  BallModel::SteerVelocity(angles, p);
}
void PhysicalSphere::SteerAngularVelocity(float angles, PhysicalSphereProperties& p) {
  BallModel::SteerAngularVelocity(angles, p);
}
float PhysicalSphere::WorldRadius(const engine::SphereCollider* collider) {
  return BallModel::WorldRadius(collider);
}
bool PhysicalSphere::IsGrounded(const Vector3& position, float radius) {
  return BallModel::IsGrounded(position, radius);
}
engine::Rigidbody* PhysicalSphere::GetRelativeMovingBody(
    const ActiveCollisions& contacts, std::vector<const engine::Collision*>& scratch) {
  return BallModel::GetRelativeMovingBody(contacts, scratch);
}
bool PhysicalSphere::UpdateGroundNormal(const ActiveCollisions& contacts,
                                        std::vector<const engine::Collision*>& scratch,
                                        VantuTarget& target) {
  return BallModel::UpdateGroundNormal(contacts, scratch, target);
}

void PhysicalSphere::CheckSphereFirstTouch(PhysicalSphereProperties& p) {
  if (!p.sphereNotTouched) return;
  // Lowered before the event, so a handler that pushes the ball again does not set off a second
  // one. Reset and Init arm it again.
  p.sphereNotTouched = false;
  OnSphereFirstTouch.Raise();
}

// --- Contacts ---------------------------------------------------------------------------------

void PhysicalSphere::UpdateGroundNormal() {
  // The player's ball also passes its record's groundNormal, which the opponent does not, so this
  // argument has to stay in all the contact calls below.
  BallContacts::UpdateGroundNormal(_activeCollisions, cachedCollisions, vantuTarget.Get(),
                                   &physicalProperties.groundNormal);
}

void PhysicalSphere::OnCollisionEnter(const engine::Collision& collision) {
  BallContacts::Enter(_activeCollisions, cachedCollisions, collision, vantuTarget.Get(),
                      &physicalProperties.groundNormal);
  // Raised before the slowdown below, so listeners can still read the speed the ball arrived with.
  OnSphereCollision.Raise(collision, physicalProperties.rigidBody);
  const engine::Collider* other = collision.GetCollider();
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (other && body && other->CompareTag("Tutorial")) {
    // The faster the hit, the less speed is kept: at half of TOPSPEED_MAX the factor is 1 - 0.35 =
    // 0.65, and from full top speed up it stays at 0.3. Spin drops to a fifth at whatever speed.
    const float keep =
        1 - 0.7f * Mathf::Clamp01(physicalProperties.velocityMagnitude / GameConfig::TOPSPEED_MAX);
    body->SetVelocity(body->GetVelocity() * keep);
    body->SetAngularVelocity(body->GetAngularVelocity() * 0.2f);
  }
}

void PhysicalSphere::OnCollisionStay(const engine::Collision& collision) {
  BallContacts::Stay(_activeCollisions, cachedCollisions, collision, vantuTarget.Get(),
                     &physicalProperties.groundNormal);
}

void PhysicalSphere::OnCollisionExit(const engine::Collision& collision) {
  BallContacts::Exit(_activeCollisions, cachedCollisions, collision, vantuTarget.Get(),
                     &physicalProperties.groundNormal);
}

// Uses the same contact list and ground normal as the collision callbacks, so a tile that vanishes
// under the ball is handled without waiting for an exit callback.
void PhysicalSphere::OnTemporaryTerrainDisappeared(engine::Collider* collider) {
  BallContacts::TileVanished(_activeCollisions, cachedCollisions, collider, vantuTarget.Get(),
                             &physicalProperties.groundNormal);
}

void PhysicalSphere::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (const auto* entry = BallContacts::Find(TRIGGER_ENTER, *other)) {
    // Most entries carry no text and raise their event silently; Start is the one that also logs.
    if (!entry->logLine.empty()) engine::Log::Info(entry->logLine);
    (this->*entry->event).Raise(other);
  }
}

void PhysicalSphere::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  // A tag without an entry gives null and is ignored, so new exit events need just a table row.
  if (const auto* entry = BallContacts::Find(TRIGGER_EXIT, *other)) {
    (this->*entry->event).Raise(other);
  }
}

}  // namespace game
