/*
 * Drives one computer-controlled ball through BallModel, the rolling rules the player's ball uses
 * too. Create assembles the object and calls Init, after which SetActive and SetInteractable let
 * it move and take input. In an active physics step the record physicalProperties is measured from
 * the body, used to push it and copied to VantuTarget; the frame update then adds the transform's
 * pose to that target and checks it for falls. Collision callbacks maintain the contact list that
 * the state and motion measurements read. Deaths, collisions and power bombs go out through static
 * events that carry the opponent.
 */
#include "src/ball/body/PhysicalOpponent.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/ball/body/BallContacts.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"
#include "src/ball/body/TemporaryTerrainEvents.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/AIInputProcessor.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector3;

namespace {

// Opponents keep following their motion down to a slower crawl than the player's ball.
constexpr float HEADING_SPEED_MIN = 0.001f;
// Multiplied by the velocity at the line, so a ball entering at speed 4 gets a force of 2000 along
// its own path and a resting one gets none.
constexpr float FINISH_KICK = 500;

using Trigger = BallContacts::TriggerEvent<PhysicalOpponent>;

// What an opponent raises on entering a trigger, by the trigger's tag (power bombs are reported
// class-wide, naming the opponent).
constexpr Trigger TRIGGER_ENTER[] = {
    {"Spawnpoint", &PhysicalOpponent::OnSpawnpointTriggerEnter},
    {"Finish", &PhysicalOpponent::OnFinishTriggerEnter, "[PhysicalSphere] Finish Reached"},
    {"Collectable", &PhysicalOpponent::OnCollectableTriggerEnter},
    {"LevelKey", &PhysicalOpponent::OnKeyTriggerEnter},
};

}  // namespace

PhysicalOpponent* PhysicalOpponent::Create(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create("[PhysicalOpponent] " + name);
  VantuTarget* target = object->AddComponent<VantuTarget>();
  PhysicalOpponent* opponent = object->AddComponent<PhysicalOpponent>();
  opponent->vantuTarget = target;
  object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  engine::Rigidbody* body = object->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(true);
  body->SetIsKinematic(false);
  body->SetMass(GameConfig::BALL_MASS);
  // Init finds the collider and body as components and passes the target to the ground normal
  // update, so all three have to be in place first.
  opponent->Init();
  target->physicalOpponent = opponent;
  return opponent;
}

void PhysicalOpponent::Init() {
  GetGameObject()->SetLayer(Layers::VantuSphere);
  PhysicalSphereProperties& p = physicalProperties;
  p.pushFade = PushFade::RelativeSpeed;
  isActive = false;
  p.allowInput = true;
  p.sphereNotTouched = true;
  p.theCollider = GetComponent<engine::SphereCollider>();
  p.rigidBody = GetComponent<engine::Rigidbody>();
  _activeCollisions.RemoveAllCollisions();
  cachedCollisions.reserve(16);
  movingObjectsCollisions.reserve(16);
  BallModel::SetPhysicalProperties(p);
  UpdatePhysicalProperties();
  UpdateGroundNormal();
  // The old token goes first, so a second Init replaces the subscription instead of adding one and
  // handling a vanished tile twice.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Add(
      this, [this](engine::Collider* collider) { OnTemporaryTerrainDisappeared(collider); });
}

void PhysicalOpponent::OnDestroy() {
  // Opponents come and go with every race; a dead one must never hear the terrain again.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = {};
}

void PhysicalOpponent::SetActive(bool active) {
  isActive = active;
  if (physicalProperties.theCollider) physicalProperties.theCollider->SetEnabled(active);
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (!body) return;
  body->SetIsKinematic(!active);
  if (!active) {
    body->SetVelocity(Vec3::ZERO);
    body->SetAngularVelocity(Vec3::ZERO);
    // The stopped body is measured again and written out, because an inactive ball skips its
    // physics step and the target would keep the speed of the last active one.
    UpdatePhysicalProperties();
    SyncVantuTargetOnFixedUpdate();
  }
}

void PhysicalOpponent::SetInteractable(bool state) {
  isInteractable = state;
  // The returned input is thrown away, so a push gathered before the switch does not act after it.
  if (inputProcessor) inputProcessor->ConsumeVantuInput();
}

void PhysicalOpponent::Reset() {
  if (inputProcessor) {
    inputProcessor->ConsumeVantuInput();
    inputProcessor->Reset();
  }
  UpdatePhysicalProperties();
  SyncVantuTargetOnUpdate();
  // Contacts from the old place are dropped before the ground normal is worked out, or it would
  // still rest on ground the ball has left.
  _activeCollisions.RemoveAllCollisions();
  UpdateGroundNormal();
  SyncVantuTargetOnFixedUpdate();
  physicalProperties.sphereNotTouched = true;
  physicalProperties.autoBraking = false;
  if (vantuTarget) vantuTarget->stateAir = VantuTarget::StatesAir::GROUND;
  // The air limit is the ground limit scaled by air power over ground power: if air power is half
  // of ground power, the limit is halved too.
  physicalProperties.forceLimitAir =
      GameConfig::FORCE_LIMIT_GROUND *
      (GameConfig::FORCE_POWER_AIR() / GameConfig::FORCE_POWER_GROUND());
}

void PhysicalOpponent::SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) {
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (body) {
    body->SetVelocity(Vec3::ZERO);
    body->SetAngularVelocity(Vec3::ZERO);
  }
  // The pose goes to the transform and to the body, so neither the next read of the transform nor
  // the next physics step works from the old place.
  GetTransform()->SetPositionAndRotation(positionAndOrientation.position,
                                         positionAndOrientation.rotation);
  if (body) {
    body->SetPosition(positionAndOrientation.position);
    body->SetRotation(positionAndOrientation.rotation);
  }
  physicalProperties.heading = positionAndOrientation.forward();
  physicalProperties.headingDirection = 1;
}

void PhysicalOpponent::AddForce(const Vector3& force, engine::ForceMode mode) {
  if (physicalProperties.rigidBody) physicalProperties.rigidBody->AddForce(force, mode);
}

void PhysicalOpponent::FixedUpdate() {
  engine::Rigidbody* body = physicalProperties.rigidBody;
  if (!isActive || !body || !vantuTarget) return;
  body->SetMass(GameConfig::BALL_MASS);
  body->SetMaxAngularVelocity(BallModel::MAX_ANGULAR_VELOCITY);
  BallModel::UpdateStates(physicalProperties, _activeCollisions, *vantuTarget);
  UpdatePhysicalProperties();
  if (isInteractable) HandleInput();
  if (physicalProperties.isOnGround) {
    // The downward pull grows with speed up to 10 and then stays level: speed 4 gives 8, speed 15
    // gives 20.
    body->AddForce(
        Vec3::DOWN * (2 * Mathf::Clamp(physicalProperties.velocityMagnitude, 0.0f, 10.0f)),
        engine::ForceMode::Acceleration);
  }
  SyncVantuTargetOnFixedUpdate();
  const Vector3 current = body->GetVelocity();
  const float speed = Vec3::Magnitude(current);
  if (speed > GameConfig::VELOCITY_LIMIT) {
    body->SetVelocity(current / speed * GameConfig::VELOCITY_LIMIT);
  }
}

void PhysicalOpponent::Update() {
  if (!isActive) return;
  SyncVantuTargetOnUpdate();
  WatchFall();
}

void PhysicalOpponent::UpdatePhysicalProperties() {
  if (!physicalProperties.rigidBody) return;
  relativeMovingBody = BallModel::MeasureMotion(physicalProperties, _activeCollisions,
                                                movingObjectsCollisions, HEADING_SPEED_MIN);
}

void PhysicalOpponent::HandleInput() {
  PhysicalSphereProperties& p = physicalProperties;
  if (!p.allowInput || p.autoBraking || !inputProcessor) return;
  const Vector3 vantuInput = inputProcessor->ConsumeVantuInput();
  if (Vec3::SqrMagnitude(vantuInput) < 1e-10f) return;
  BallModel::Push(vantuInput, p);
  if (p.sphereNotTouched) {
    // Lowered before the event goes out, so a handler that leads back here does not raise it
    // twice. Init and Reset set the flag again.
    p.sphereNotTouched = false;
    OnSphereFirstTouch.Raise();
  }
}

void PhysicalOpponent::SyncVantuTargetOnUpdate() {
  if (!vantuTarget) return;
  vantuTarget->position = GetTransform()->GetPosition();
  vantuTarget->rotation = GetTransform()->GetRotation();
}

void PhysicalOpponent::SyncVantuTargetOnFixedUpdate() {
  if (!vantuTarget || !physicalProperties.rigidBody) return;
  BallModel::WriteTarget(physicalProperties, static_cast<bool>(relativeMovingBody), *vantuTarget);
}

// Measures a fall from the height at the first airborne update and reports a death once the drop
// exceeds the allowance. Landing clears the start, so separate hops do not add up.
void PhysicalOpponent::WatchFall() {
  if (!vantuTarget) return;
  const VantuTarget& t = *vantuTarget;
  if (t.stateAir == VantuTarget::StatesAir::GROUND) {
    startFallYSet = false;
    return;
  }
  if (!startFallYSet) {
    startFallYSet = true;
    startFallY = t.position.y;
    const float horizontalSpeed = Vec3::Magnitude(Vector3(t.velocity.x, 0, t.velocity.z));
    // With the default tuning, leaving the ground at horizontal speed 10 gives 8 * 0.5 = 4 extra,
    // so the ball may drop 5 + 4 = 9 before it counts as dead. From speed 20 up the total stays at
    // 13.
    fallDistanceAdjust = maxAllowedFallDistanceAdjust *
                         Mathf::Clamp01(horizontalSpeed / speedForMaxAllowedFallDistanceAdjust);
    return;
  }
  if (startFallY - GetTransform()->GetPosition().y > allowedFallDistance + fallDistanceAdjust) {
    // Cleared before the event, so a ball still in the air afterwards starts a new measurement at
    // its next update instead of dying again each frame.
    startFallYSet = false;
    OnSphereDeath.Raise(this);
  }
}

void PhysicalOpponent::UpdateGroundNormal() {
  BallContacts::UpdateGroundNormal(_activeCollisions, cachedCollisions, vantuTarget.Get());
}

void PhysicalOpponent::OnCollisionEnter(const engine::Collision& collision) {
  BallContacts::Enter(_activeCollisions, cachedCollisions, collision, vantuTarget.Get());
  OnSphereCollision.Raise(this, collision, physicalProperties.rigidBody);
}

void PhysicalOpponent::OnCollisionStay(const engine::Collision& collision) {
  BallContacts::Stay(_activeCollisions, cachedCollisions, collision, vantuTarget.Get());
}

void PhysicalOpponent::OnCollisionExit(const engine::Collision& collision) {
  BallContacts::Exit(_activeCollisions, cachedCollisions, collision, vantuTarget.Get());
}

void PhysicalOpponent::OnTemporaryTerrainDisappeared(engine::Collider* collider) {
  BallContacts::TileVanished(_activeCollisions, cachedCollisions, collider, vantuTarget.Get());
}

void PhysicalOpponent::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("PowerBomb")) {
    OnPowerBombReached.Raise(this, other);
    return;
  }
  // The finish gets its kick here and then goes on to the table, which raises its event and writes
  // its log line.
  if (other->CompareTag("Finish")) {
    // A kick across the line, so opponents do not crawl to a stop inside the gate.
    if (engine::Rigidbody* body = physicalProperties.rigidBody) {
      body->AddForce(body->GetVelocity() * FINISH_KICK, engine::ForceMode::Force);
    }
  }
  if (const auto* entry = BallContacts::Find(TRIGGER_ENTER, *other)) {
    if (!entry->logLine.empty()) engine::Log::Info(entry->logLine);
    (this->*entry->event).Raise(other);
  }
}

}  // namespace game
