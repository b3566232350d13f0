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

constexpr float MAX_ANGULAR_VELOCITY = 53;
constexpr float GROUND_TEST_SCALE = 1.05f;
constexpr float HEADING_SPEED_MIN = 0.01f;

Vector3 UnitOrZero(const Vector3& v) {
  float length = Vec3::Magnitude(v);
  return length > 1e-5f ? v / length : Vec3::ZERO;
}

bool IsKnownMode(PhysicalSphere::PhysicsMode mode) {
  return mode == PhysicalSphere::PhysicsMode::normal ||
         mode == PhysicalSphere::PhysicsMode::jetpack ||
         mode == PhysicalSphere::PhysicsMode::jetpackButton;
}

}  // namespace

PhysicalSphere::PhysicalSphere() = default;
PhysicalSphere::PhysicalSphere(const PhysicalSphere& other)
    : engine::Component(other),
      inputProcessor(other.inputProcessor),
      vantuTarget(other.vantuTarget),
      autoPilotLerp(other.autoPilotLerp) {
  physicalProperties.inAirFrameThreshold = other.physicalProperties.inAirFrameThreshold;
}
PhysicalSphere::~PhysicalSphere() = default;

void PhysicalSphere::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(inputProcessor);
  map.Remap(vantuTarget);
}

void PhysicalSphere::Awake() { Init(); }

void PhysicalSphere::Init() {
  // A fresh record, but the air threshold is tuning, not state.
  const int32_t inAirFrameThreshold = physicalProperties.inAirFrameThreshold;
  physicalProperties = PhysicalSphereProperties{};
  physicalProperties.inAirFrameThreshold = inAirFrameThreshold;
  GetGameObject()->SetLayer(Layers::VantuSphere);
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

  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Add(
      this, [this](engine::Collider* collider) { OnTemporaryTerrainDisappeared(collider); });
}

void PhysicalSphere::OnDestroy() {
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = {};
}

void PhysicalSphere::SetInputProcessor(GameInputProcessor* processor) {
  inputProcessor = processor;
  if (_currentActuator) _currentActuator->inputProcessor(processor);
}

void PhysicalSphere::SetVantuTarget(VantuTarget* target) {
  vantuTarget = target;
  if (_currentActuator) {
    _currentActuator->vantuTarget(target);
  } else {
    // Set up without a record: the actuator waits for its mode.
    ReConfigurePhysicsMode();
    UpdateGroundNormal();
  }
}

void PhysicalSphere::SetPhysicalProperties(const PhysicalSphereProperties& p) {
  engine::Rigidbody* body = p.rigidBody;
  if (!body) return;
  body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
  body->SetMass(GameConfig::BALL_MASS);
  body->SetDrag(GameConfig::BALL_DRAG);
  body->SetAngularDrag(GameConfig::BALL_DRAG * 3);
  // A crate's sleep speeds would stop a ball that still creeps up to a ledge.
  body->SetSleepSpeeds(engine::Rigidbody::ROLLING);
}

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
      vantuTarget->currentPhysicsMode = _currentPhysicsMode;
      return;
    }
    vantuTarget->currentPhysicsMode = PhysicsMode::normal;
    ReConfigurePhysicsMode();
    return;
  }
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
  if (!vantuTarget || newPhysicsMode == vantuTarget->currentPhysicsMode) return;
  vantuTarget->currentPhysicsMode = newPhysicsMode;
  ReConfigurePhysicsMode();
}

void PhysicalSphere::Update() {
  if (!isActive) return;
  SyncVantuTargetOnUpdate();
}

void PhysicalSphere::FixedUpdate() {
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (!isActive || !body || !vantuTarget) return;
  // Other code may have changed them; the feel depends on both.
  body->SetMass(GameConfig::BALL_MASS);
  body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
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
  if (physicalProperties.autoBraking) ApplyAutoBrake();
  if (autoPiloting) ApplyAutoPilot();
}

void PhysicalSphere::UpdateStates(PhysicalSphereProperties& p, const ActiveCollisions& contacts,
                                  VantuTarget& target) {
  const Vector3 position = p.rigidBody->GetPosition();
  p.isOnGround = IsGrounded(position, WorldRadius(p.theCollider));
  p.isOnSlippery = contacts.HasCollisionWithTag("Slippery");

  if (p.isOnGround) {
    target.stateAir = VantuTarget::StatesAir::GROUND;
    p.inAirFrameCount = 0;
    p.isInAir = false;
  } else {
    ++p.inAirFrameCount;
  }
  if (p.inAirFrameCount > p.inAirFrameThreshold) {
    if (!p.isInAir) {
      p.inAirDirection = 1;
      target.stateAir = VantuTarget::StatesAir::AIR_ASCENDING;
    }
    p.isInAir = true;
  }
  if (p.isInAir) {
    const int32_t direction = position.y - p.inAirPreviousPosition.y >= 0 ? 1 : -1;
    if (p.inAirDirection >= 0 && direction == -1) {
      target.stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
    }
    p.inAirDirection = direction;
  }
  p.inAirPreviousPosition = position;
}

void PhysicalSphere::UpdatePhysicalProperties() {
  PhysicalSphereProperties& p = physicalProperties;
  engine::Rigidbody* body = p.rigidBody;
  if (!body) return;
  if (GameConfig::INPUT_TYPE > 1) {
    const Vector3 bodyVelocity = body->GetVelocity();
    const float angle = Vec3::Angle(p.heading, bodyVelocity);
    if (angle > 90 && p.headingDirection > 0) p.headingDirection = -p.headingDirection;
    const bool degenerate = Vec3::Magnitude(p.heading) * Vec3::Magnitude(bodyVelocity) < 1e-15f;
    if ((angle < 90 || degenerate) && p.headingDirection < 0) {
      p.headingDirection = -p.headingDirection;
    }
  }
  relativeMovingBody =
      MeasureMotion(p, _activeCollisions, movingObjectsCollisions, HEADING_SPEED_MIN);
}

engine::Rigidbody* PhysicalSphere::MeasureMotion(PhysicalSphereProperties& p,
                                                 const ActiveCollisions& contacts,
                                                 std::vector<const engine::Collision*>& scratch,
                                                 float headingSpeedMin) {
  const engine::Rigidbody* body = p.rigidBody;
  p.velocity = body->GetVelocity();
  p.velocityMagnitude = Vec3::Magnitude(p.velocity);
  p.angularVelocity = body->GetAngularVelocity();

  engine::Rigidbody* moving = GetRelativeMovingBody(contacts, scratch);
  p.relativeVelocity = moving ? p.velocity - moving->GetVelocity() : p.velocity;
  p.relativeVelocityMagnitude = Vec3::Magnitude(p.relativeVelocity);

  if (p.velocityMagnitude > headingSpeedMin) {
    p.heading = p.velocity / p.velocityMagnitude * static_cast<float>(p.headingDirection);
  }
  return moving;
}

void PhysicalSphere::HandleInput() {
  if (_currentActuator) _currentActuator->HandleInput(physicalProperties);
}

void PhysicalSphere::ApplyFakeGravityIfOnGround() {
  if (!physicalProperties.isOnGround) return;
  const float strength = 2 * Mathf::Clamp(physicalProperties.velocityMagnitude, 0.0f, 10.0f);
  physicalProperties.rigidBody->AddForce(Vec3::DOWN * strength, engine::ForceMode::Acceleration);
}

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

void PhysicalSphere::WriteTarget(const PhysicalSphereProperties& p, bool isOnMovingObject,
                                 VantuTarget& t) {
  const engine::Rigidbody* body = p.rigidBody;
  t.position = body->GetPosition();
  t.rotation = body->GetRotation();
  t.velocity = body->GetVelocity();
  t.angularVelocity = p.angularVelocity;
  t.relativeVelocity = p.relativeVelocity;
  t.relativeVelocityMagnitude = p.relativeVelocityMagnitude;
  t.heading = p.heading;
  t.headingDirection = p.headingDirection;
  t.velocityMagnitude = Vec3::Magnitude(t.velocity);
  t.velocityHorizontalSqrMagnitude = t.velocity.x * t.velocity.x + t.velocity.z * t.velocity.z;
  t.isOnMovingObject = isOnMovingObject;
  t.isOnSlippery = p.isOnSlippery;
}

void PhysicalSphere::ApplyAutoBrake() {
  PhysicalSphereProperties& p = physicalProperties;
  engine::Rigidbody* body = p.rigidBody;
  Vector3 velocity = body->GetVelocity();
  const float t = Mathf::Clamp01(autoBrakeLerp);
  velocity.x = Mathf::Lerp(velocity.x, 0, t);
  velocity.z = Mathf::Lerp(velocity.z, 0, t);
  body->SetVelocity(velocity);
  autoBrakeAngularVelocity =
      Vec3::Lerp(autoBrakeAngularVelocity, Vec3::ZERO, Mathf::Clamp01(autoBrakeLerp * 0.333f));
  body->SetAngularVelocity(autoBrakeAngularVelocity);
  if (autoBrakeSnap) {
    p.heading = autoBrakeSnapLocation.forward();
    const Vector3 target = Vec3::Lerp(body->GetPosition(), autoBrakeSnapLocation.position,
                                      Mathf::Clamp01(autoBrakeLerp * 0.1f));
    body->MovePosition(target);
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
  const Vector3 targetSpin = UnitOrZero(spin) * (autoPilotVelocityMagnitude * 0.5f);
  body->SetAngularVelocity(Vec3::Lerp(spin, targetSpin, Mathf::Clamp01(autoPilotLerp * 0.333f)));
  if (autoPilotSnap) {
    body->MovePosition(Vec3::Lerp(body->GetPosition(), autoPilotSnapLocation.position,
                                  Mathf::Clamp01(autoPilotLerp * 0.333f)));
  }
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
    UpdatePhysicalProperties();
    SyncVantuTargetOnFixedUpdate();
  }
}

void PhysicalSphere::SetInteractable(bool state) {
  _isInteractable = state;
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
  physicalProperties.heading = positionAndOrientation.forward();
  physicalProperties.headingDirection = 1;
}

void PhysicalSphere::Reset() {
  if (inputProcessor) {
    inputProcessor->ConsumeVantuInput();
    inputProcessor->ConsumeTap();
  }
  UpdatePhysicalProperties();
  SyncVantuTargetOnUpdate();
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
  autoBrakeAngularVelocity = physicalProperties.angularVelocity;
}

void PhysicalSphere::AutoPilot(const Vector3& headingDirection, float headingSpeed) {
  autoPilotHeadingDirection = headingDirection;
  autoPilotVelocityMagnitude = headingSpeed;
  autoPiloting = true;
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
  autoPiloting = false;
}

// --- Push model -------------------------------------------------------------------------------

float PhysicalSphere::HandlingValue(float relativeSpeed, float maxTopSpeed, float handling) {
  const float share = maxTopSpeed > 0 ? Mathf::Clamp01(relativeSpeed / maxTopSpeed) : 1.0f;
  return GameConfig::HANDLING_MIN + share * (handling - GameConfig::HANDLING_MIN);
}

float PhysicalSphere::ForceAttenuator(float speed, float topSpeed) {
  // No top speed means no room to speed up at all.
  if (!(topSpeed > 0)) return 0;
  const float clamped = std::min(std::max(speed, 0.0f), topSpeed);
  // The tangent reaches 40 at top speed: a gentle fade that falls steeply near the end.
  return 1 - std::tan(23.187023f * clamped / (15 * topSpeed)) / 40;
}

Vector3 PhysicalSphere::ConstrainForce(const Vector3& vantuInput, float power,
                                       const Vector3& relativeVelocity,
                                       float relativeVelocityMagnitude, float attenuator) {
  Vector3 force = vantuInput * power;
  if (Vec3::SqrMagnitude(relativeVelocity) >= 1e-10f) {
    const engine::Quaternion frame = engine::Quat::LookRotation(relativeVelocity, Vec3::UP);
    Vector3 local = engine::Quat::Inverse(frame) * force;
    if (local.z > 0) local.z *= attenuator;
    force = frame * local;
  } else if (force.z > 0) {
    force.z *= attenuator;
  }
  if (relativeVelocityMagnitude < 0.2f && Vec3::Magnitude(vantuInput) < 4) {
    force *= relativeVelocityMagnitude + 0.02f;
  }
  return force;
}

float PhysicalSphere::GetHandlingValue(const PhysicalSphereProperties& p) {
  return HandlingValue(p.relativeVelocityMagnitude, p.maxTopSpeed, p.handling);
}

float PhysicalSphere::GetGripValue(const PhysicalSphereProperties& p) {
  return Mathf::Clamp01(p.isOnSlippery ? p.gripSlippery : p.gripNormal);
}

float PhysicalSphere::GetForceAttenuator(const PhysicalSphereProperties& p) {
  const float speed =
      p.pushFade == PushFade::RelativeSpeed ? p.relativeVelocityMagnitude : p.velocityMagnitude;
  return ForceAttenuator(speed, p.topSpeed);
}

Vector3 PhysicalSphere::GetConstrainedForceGround(const Vector3& vantuInput,
                                                  const PhysicalSphereProperties& p) {
  return ConstrainForce(vantuInput, GameConfig::FORCE_POWER_GROUND(), p.relativeVelocity,
                        p.relativeVelocityMagnitude, GetForceAttenuator(p));
}

Vector3 PhysicalSphere::GetConstrainedForceAir(const Vector3& vantuInput,
                                               const PhysicalSphereProperties& p) {
  return ConstrainForce(vantuInput, GameConfig::FORCE_POWER_AIR(), p.relativeVelocity,
                        p.relativeVelocityMagnitude, GetForceAttenuator(p));
}

void PhysicalSphere::CheckSphereFirstTouch(PhysicalSphereProperties& p) {
  if (!p.sphereNotTouched) return;
  p.sphereNotTouched = false;
  OnSphereFirstTouch.Raise();
}

void PhysicalSphere::HandleDPadInputOnGround(const Vector2& input, PhysicalSphereProperties& p) {
  if (!p.isOnGround) return;
  const float h = Mathf::Clamp01(GetHandlingValue(p));
  const float f = Mathf::Clamp01(p.relativeVelocityMagnitude / 26);
  const float dt = engine::Time::FixedDeltaTime();
  const bool slippery = p.isOnSlippery;
  if (input.x != 0) {
    const float steering = slippery ? Mathf::Lerp(p.slipperySteeringMin, p.slipperySteeringMax, h)
                                    : Mathf::Lerp(p.groundSteeringMin, p.groundSteeringMax, h);
    const float angular =
        slippery ? Mathf::Lerp(p.slipperySteeringAngularMin, p.slipperySteeringAngularMax, h)
                 : Mathf::Lerp(p.groundSteeringAngularMin, p.groundSteeringAngularMax, h);
    SteerVelocity(input.x * dt * steering * (1 - 0.5f * f), p);
    // On ice the spin turns at full rate whatever the speed.
    SteerAngularVelocity(input.x * dt * angular * (slippery ? 1 : 1 - 0.5f * f), p);
  }
  if (input.y != 0) {
    const float acceleration =
        slippery ? Mathf::Lerp(p.slipperyAccelerationMin, p.slipperyAccelerationMax, h)
                 : Mathf::Lerp(p.groundAccelerationMin, p.groundAccelerationMax, h);
    const Vector3 force = input.y * acceleration * p.heading * GetForceAttenuator(p);
    const float grip = GetGripValue(p);
    p.rigidBody->AddForce(grip * force, engine::ForceMode::Force);
    if (1 - grip > 0) {
      p.rigidBody->AddTorque(Vec3::Cross(Vec3::UP, (1 - grip) * force), engine::ForceMode::Force);
    }
  }
}

void PhysicalSphere::HandleDPadInputInAir(const Vector2& input, PhysicalSphereProperties& p) {
  if (!p.isInAir) return;
  const float h = Mathf::Clamp01(GetHandlingValue(p));
  const float f = Mathf::Clamp01(p.relativeVelocityMagnitude / 26);
  const float dt = engine::Time::FixedDeltaTime();
  if (input.x != 0) {
    SteerVelocity(
        input.x * dt * Mathf::Lerp(p.airSteeringMin, p.airSteeringMax, h) * (1 - 0.5f * f), p);
    SteerAngularVelocity(
        input.x * dt * Mathf::Lerp(p.airSteeringAngularMin, p.airSteeringAngularMax, h), p);
  }
  if (input.y != 0) {
    const Vector3 force = GetForceAttenuator(p) * input.y * p.heading *
                          Mathf::Lerp(p.airAccelerationMin, p.airAccelerationMax, h);
    const float grip = GetGripValue(p);
    p.rigidBody->AddForce(grip * force, engine::ForceMode::Force);
    if (1 - grip > 0) {
      p.rigidBody->AddTorque(Vec3::Cross(Vec3::UP, (1 - grip) * force), engine::ForceMode::Force);
    }
  }
}

void PhysicalSphere::SteerVelocity(float angles, PhysicalSphereProperties& p) {
  const engine::Quaternion turn = engine::Quat::AngleAxis(angles, p.groundNormal);
  if (p.velocityMagnitude > 1e-4f) p.rigidBody->SetVelocity(turn * p.rigidBody->GetVelocity());
  p.heading = turn * p.heading;
}

void PhysicalSphere::SteerAngularVelocity(float angles, PhysicalSphereProperties& p) {
  if (p.velocityMagnitude <= 1e-4f) return;
  const engine::Quaternion turn = engine::Quat::AngleAxis(angles, p.groundNormal);
  p.rigidBody->SetAngularVelocity(turn * p.rigidBody->GetAngularVelocity());
}

// --- Contacts ---------------------------------------------------------------------------------

float PhysicalSphere::WorldRadius(const engine::SphereCollider* collider) {
  if (!collider) return 0.5f;
  const Vector3 scale = glm::abs(collider->GetTransform()->GetLossyScale());
  return collider->GetRadius() * std::max(scale.x, std::max(scale.y, scale.z));
}

bool PhysicalSphere::IsGrounded(const Vector3& position, float radius) {
  return engine::Physics::CheckSphere(position, radius * GROUND_TEST_SCALE, Layers::Ground);
}

engine::Rigidbody* PhysicalSphere::GetRelativeMovingBody(
    const ActiveCollisions& contacts, std::vector<const engine::Collision*>& scratch) {
  if (contacts.GetCollisionsCount() == 0) return nullptr;
  contacts.GetCollisionsWithLayerMask(Layers::MovingObjects, scratch);
  if (scratch.empty()) return nullptr;
  return scratch.front()->GetRigidbody();
}

bool PhysicalSphere::UpdateGroundNormal(const ActiveCollisions& contacts,
                                        std::vector<const engine::Collision*>& scratch,
                                        VantuTarget& target) {
  if (contacts.GetCollisionsCount() == 0) {
    target.groundNormal = Vec3::UP;
    target.groundType = VantuTarget::GroundType::TERRAIN;
    return false;
  }
  contacts.GetCollisionsWithLayerMask(Layers::Ground, scratch);
  if (scratch.empty()) return false;
  Vector3 normal = Vec3::UP;
  VantuTarget::GroundType type = VantuTarget::GroundType::TERRAIN;
  float best = -1;
  for (const engine::Collision* collision : scratch) {
    const engine::GameObject* object = collision->GetGameObject();
    const bool pipe = object && object->CompareTag("Pipe");
    for (const engine::ContactPoint& contact : collision->GetContacts()) {
      const float score = Vec3::Dot(Vec3::UP, contact.normal);
      if (score > best) {
        best = score;
        // Inside a pipe the ball always stands on a flat floor.
        normal = pipe ? Vec3::UP : contact.normal;
        type = pipe ? VantuTarget::GroundType::PIPE : VantuTarget::GroundType::TERRAIN;
      }
    }
  }
  target.groundNormal = normal;
  target.groundType = type;
  return true;
}

void PhysicalSphere::UpdateGroundNormal() {
  if (!vantuTarget) return;
  if (UpdateGroundNormal(_activeCollisions, cachedCollisions, *vantuTarget)) {
    physicalProperties.groundNormal = vantuTarget->groundNormal;
  }
}

void PhysicalSphere::OnCollisionEnter(const engine::Collision& collision) {
  _activeCollisions.TryToAddCollision(collision, false);
  UpdateGroundNormal();
  OnSphereCollision.Raise(collision, physicalProperties.rigidBody);
  const engine::Collider* other = collision.GetCollider();
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (other && body && other->CompareTag("Tutorial")) {
    const float keep =
        1 - 0.7f * Mathf::Clamp01(physicalProperties.velocityMagnitude / GameConfig::TOPSPEED_MAX);
    body->SetVelocity(body->GetVelocity() * keep);
    body->SetAngularVelocity(body->GetAngularVelocity() * 0.2f);
  }
}

void PhysicalSphere::OnCollisionStay(const engine::Collision& collision) {
  _activeCollisions.TryToAddCollision(collision, true);
  UpdateGroundNormal();
}

void PhysicalSphere::OnCollisionExit(const engine::Collision& collision) {
  _activeCollisions.TryToRemoveCollision(collision);
  UpdateGroundNormal();
}

void PhysicalSphere::OnTemporaryTerrainDisappeared(engine::Collider* collider) {
  _activeCollisions.TryToRemoveCollisionCollider(collider);
  UpdateGroundNormal();
}

void PhysicalSphere::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("Spawnpoint")) {
    OnSpawnpointTriggerEnter.Raise(other);
  } else if (other->CompareTag("Finish")) {
    OnFinishTriggerEnter.Raise(other);
  } else if (other->CompareTag("Collectable")) {
    OnCollectableTriggerEnter.Raise(other);
  } else if (other->CompareTag("LevelKey")) {
    OnKeyTriggerEnter.Raise(other);
  } else if (other->CompareTag("BonusLevel")) {
    OnBonusLevelTriggerEnter.Raise(other);
  } else if (other->CompareTag("CoinChestTarget")) {
    OnCoinChestTargetReached.Raise(other);
  } else if (other->CompareTag("Start")) {
    engine::Log::Info("[PhysicalSphere] Start Reached");
    OnStartTriggerEnter.Raise(other);
  } else if (other->CompareTag("RVTicket")) {
    OnRVTicketTriggerEnter.Raise(other);
  } else if (other->CompareTag("CoinPot")) {
    OnCoinPotTriggerEnter.Raise(other);
  } else if (other->CompareTag("SlotMachine")) {
    OnSlotMachineTriggerEnter.Raise(other);
  } else if (other->CompareTag("SeasonItem")) {
    OnSeasonCollectItemEnter.Raise(other);
  } else if (other->CompareTag("SeasonPack")) {
    OnSeasonCollectPackEnter.Raise(other);
  } else if (other->CompareTag("PickGameCards")) {
    OnPickGameCardsTriggerEnter.Raise(other);
  }
}

void PhysicalSphere::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("CoinPot")) {
    OnCoinPotTriggerExit.Raise(other);
  } else if (other->CompareTag("SlotMachine")) {
    OnSlotMachineTriggerExit.Raise(other);
  } else if (other->CompareTag("SeasonPack")) {
    OnSeasonCollectPackExit.Raise(other);
  } else if (other->CompareTag("PickGameCards")) {
    OnPickGameCardsTriggerExit.Raise(other);
  }
}

}  // namespace game
