/*
 * Moves a rival's ball by physics forces. While the ball is active, the fixed step works out
 * ground or air state, caches velocities, turns the input processor's vector into force and copies
 * the result to the VantuTarget, whose state and velocity the fall check in Update then reads.
 * Collision callbacks maintain a set of contacts that feeds the ground normal, the slippery flag
 * and the moving body underneath. The force formulas are static helpers of PhysicalSphere, and
 * events report first input, collisions, trigger hits and falls.
 */
#include "src/ball/PhysicalOpponent.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/ball/AIInputProcessor.h"
#include "src/ball/PhysicalSphere.h"
#include "src/ball/TemporaryTerrainEvents.h"
#include "src/ball/VantuTarget.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector3;

namespace {

// In radians per second. An unscaled ball with the 0.5 radius from Create, rolling without slip,
// reaches 53 * 0.5 = 26.5 units per second at this spin.
constexpr float MAX_ANGULAR_VELOCITY = 53;
// Opponents keep following their motion down to a slower crawl than the player's ball.
constexpr float HEADING_SPEED_MIN = 0.001f;
// Multiplied by the velocity to give a force: 10 units per second yields 5000 along the motion,
// and a ball at rest gets no kick.
constexpr float FINISH_KICK = 500;

}  // namespace

// The collider, the body and the target link must be in place before Init, which looks up the
// first two with GetComponent and writes the ground normal into the third.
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
  opponent->Init();
  target->physicalOpponent = opponent;
  return opponent;
}

void PhysicalOpponent::Init() {
  GetGameObject()->SetLayer(Layers::VantuSphere);
  isActive = false;
  allowInput = true;
  sphereNotTouched = true;
  theCollider = GetComponent<engine::SphereCollider>();
  rigidBody = GetComponent<engine::Rigidbody>();
  _activeCollisions.RemoveAllCollisions();
  cachedCollisions.reserve(16);
  movingObjectsCollisions.reserve(16);
  SetPhysicalProperties();
  UpdatePhysicalProperties();
  UpdateGroundNormal();
  // Dropping the previous token first keeps a repeated Init from leaving two terrain
  // subscriptions.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Add(
      this, [this](engine::Collider* collider) { OnTemporaryTerrainDisappeared(collider); });
}

void PhysicalOpponent::OnDestroy() {
  // Opponents come and go with every race; a dead one must never hear the terrain again.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Remove(temporaryTerrainToken);
  temporaryTerrainToken = {};
}

void PhysicalOpponent::SetPhysicalProperties() {
  if (!rigidBody) return;
  rigidBody->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
  rigidBody->SetMass(GameConfig::BALL_MASS);
  rigidBody->SetDrag(GameConfig::BALL_DRAG);
  rigidBody->SetAngularDrag(GameConfig::BALL_DRAG * 3);
}

// FixedUpdate does nothing for an inactive ball, so the cached values and the target are refreshed
// here after the stop. Without that, readers of the target would keep seeing the last moving
// values.
void PhysicalOpponent::SetActive(bool active) {
  isActive = active;
  if (theCollider) theCollider->SetEnabled(active);
  if (!rigidBody) return;
  rigidBody->SetIsKinematic(!active);
  if (!active) {
    rigidBody->SetVelocity(Vec3::ZERO);
    rigidBody->SetAngularVelocity(Vec3::ZERO);
    UpdatePhysicalProperties();
    SyncVantuTargetOnFixedUpdate();
  }
}

// Pending input is drawn and discarded on both switches, so a vector gathered before the change
// does not push the ball afterwards.
void PhysicalOpponent::SetInteractable(bool state) {
  isInteractable = state;
  if (inputProcessor) inputProcessor->ConsumeVantuInput();
}

// Leaves the body's pose and velocity alone; SetToPositionAndOrientation handles those. Contacts
// are emptied before the ground normal is recomputed, so the normal does not come from the surface
// the ball has left. Setting sphereNotTouched arms OnSphereFirstTouch again.
void PhysicalOpponent::Reset() {
  if (inputProcessor) {
    inputProcessor->ConsumeVantuInput();
    inputProcessor->Reset();
  }
  UpdatePhysicalProperties();
  SyncVantuTargetOnUpdate();
  _activeCollisions.RemoveAllCollisions();
  UpdateGroundNormal();
  SyncVantuTargetOnFixedUpdate();
  sphereNotTouched = true;
  autoBraking = false;
  if (vantuTarget) vantuTarget->stateAir = VantuTarget::StatesAir::GROUND;
  // The air limit keeps the ratio of air power to ground power: if air power were a quarter of
  // ground power, the air limit would be a quarter of the ground limit.
  forceLimitAir = GameConfig::FORCE_LIMIT_GROUND *
                  (GameConfig::FORCE_POWER_AIR() / GameConfig::FORCE_POWER_GROUND());
}

// The pose goes to both the transform and the body because Update reads the former and
// UpdateStates the latter. Heading is set by hand, since a ball at rest gives no direction to
// derive it from.
void PhysicalOpponent::SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) {
  if (rigidBody) {
    rigidBody->SetVelocity(Vec3::ZERO);
    rigidBody->SetAngularVelocity(Vec3::ZERO);
  }
  GetTransform()->SetPositionAndRotation(positionAndOrientation.position,
                                         positionAndOrientation.rotation);
  if (rigidBody) {
    rigidBody->SetPosition(positionAndOrientation.position);
    rigidBody->SetRotation(positionAndOrientation.rotation);
  }
  heading = positionAndOrientation.forward();
  headingDirection = 1;
}

void PhysicalOpponent::AddForce(const Vector3& force, engine::ForceMode mode) {
  if (rigidBody) rigidBody->AddForce(force, mode);
}

// The order matters: UpdateStates decides whether ground or air force applies, and
// UpdatePhysicalProperties supplies the relative velocity those forces use, so both run before
// HandleInput.
void PhysicalOpponent::FixedUpdate() {
  if (!isActive || !rigidBody || !vantuTarget) return;
  rigidBody->SetMass(GameConfig::BALL_MASS);
  rigidBody->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
  UpdateStates();
  UpdatePhysicalProperties();
  if (isInteractable) HandleInput();
  if (isOnGround) {
    // Presses the ball to the ground harder as it speeds up, to a ceiling: speed 3 adds 6
    // downward, while speed 25 is clamped to 10 and adds 20.
    rigidBody->AddForce(Vec3::DOWN * (2 * Mathf::Clamp(velocityMagnitude, 0.0f, 10.0f)),
                        engine::ForceMode::Acceleration);
  }
  SyncVantuTargetOnFixedUpdate();
  const Vector3 current = rigidBody->GetVelocity();
  const float speed = Vec3::Magnitude(current);
  if (speed > GameConfig::VELOCITY_LIMIT) {
    rigidBody->SetVelocity(current / speed * GameConfig::VELOCITY_LIMIT);
  }
}

void PhysicalOpponent::Update() {
  if (!isActive) return;
  SyncVantuTargetOnUpdate();
  WatchFall();
}

// Landing counts at once, but flight needs more than inAirFrameThreshold ungrounded steps in a
// row; with a threshold of 3 it begins on the fourth. In the steps between, isOnGround and isInAir
// are both false and neither force method acts.
void PhysicalOpponent::UpdateStates() {
  const Vector3 position = rigidBody->GetPosition();
  isOnGround = PhysicalSphere::IsGrounded(position, PhysicalSphere::WorldRadius(theCollider));
  isOnSlippery = _activeCollisions.HasCollisionWithTag("Slippery");
  if (isOnGround) {
    vantuTarget->stateAir = VantuTarget::StatesAir::GROUND;
    inAirFrameCount = 0;
    isInAir = false;
  } else {
    ++inAirFrameCount;
  }
  if (inAirFrameCount > inAirFrameThreshold) {
    if (!isInAir) {
      // Starting from upward lets the first falling step register as a change to descending, even
      // when the ball rolls off an edge without rising.
      inAirDirection = 1;
      vantuTarget->stateAir = VantuTarget::StatesAir::AIR_ASCENDING;
    }
    isInAir = true;
  }
  if (isInAir) {
    // Equal height counts as rising. Only a turn from up to down changes the state, so a ball
    // thrown up again before it is grounded stays marked as descending.
    const int32_t direction = position.y - inAirPreviousPosition.y >= 0 ? 1 : -1;
    if (inAirDirection >= 0 && direction == -1) {
      vantuTarget->stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
    }
    inAirDirection = direction;
  }
  // Stored on the ground too, so the first airborne comparison is with the step just before it.
  inAirPreviousPosition = position;
}

void PhysicalOpponent::UpdatePhysicalProperties() {
  if (!rigidBody) return;
  velocity = rigidBody->GetVelocity();
  velocityMagnitude = Vec3::Magnitude(velocity);
  angularVelocity = rigidBody->GetAngularVelocity();
  engine::Rigidbody* moving =
      PhysicalSphere::GetRelativeMovingBody(_activeCollisions, movingObjectsCollisions);
  relativeMovingBody = moving;
  // On a platform moving at 4, a ball moving at 10 the same way has a relative speed of 6. Input
  // forces use this value, while the heading below follows the world velocity.
  relativeVelocity = moving ? velocity - moving->GetVelocity() : velocity;
  relativeVelocityMagnitude = Vec3::Magnitude(relativeVelocity);
  // Below the threshold the last heading stands, which also avoids dividing by zero.
  if (velocityMagnitude > HEADING_SPEED_MIN) {
    heading = velocity / velocityMagnitude * static_cast<float>(headingDirection);
  }
}

Vector3 PhysicalOpponent::ConstrainedForce(const Vector3& vantuInput, float power) const {
  // Unlike the player's ball, the fade follows the speed over the ground under the ball.
  return PhysicalSphere::ConstrainForce(
      vantuInput, power, relativeVelocity, relativeVelocityMagnitude,
      PhysicalSphere::ForceAttenuator(relativeVelocityMagnitude, topSpeed));
}

void PhysicalOpponent::HandleInput() {
  if (!allowInput || autoBraking || !inputProcessor) return;
  const Vector3 vantuInput = inputProcessor->ConsumeVantuInput();
  // The limit is on the squared length, so input shorter than 0.00001 counts as none and does not
  // trigger the first touch.
  if (Vec3::SqrMagnitude(vantuInput) < 1e-10f) return;
  ApplyGroundForce(vantuInput);
  ApplyAirForce(vantuInput);
  // Raised once per Init or Reset, even if the input came in a step where neither force method
  // acted.
  if (sphereNotTouched) {
    sphereNotTouched = false;
    OnSphereFirstTouch.Raise();
  }
}

void PhysicalOpponent::ApplyGroundForce(const Vector3& vantuInput) {
  if (!isOnGround) return;
  // Grip splits the input between push and spin: at 0.7, 70 percent pushes the ball directly and
  // 30 percent becomes torque; at 1 there is no torque. The force limit below covers the push
  // alone and shrinks with handling, so half of HANDLING_MAX halves it.
  const float grip = Mathf::Clamp01(isOnSlippery ? gripSlippery : gripNormal);
  const float handlingValue =
      PhysicalSphere::HandlingValue(relativeVelocityMagnitude, maxTopSpeed, handling);
  const Vector3 constrained = ConstrainedForce(vantuInput, GameConfig::FORCE_POWER_GROUND());
  rigidBody->AddForce(
      Vec3::ClampMagnitude(handlingValue * grip * constrained,
                           GameConfig::FORCE_LIMIT_GROUND * handling / GameConfig::HANDLING_MAX),
      engine::ForceMode::Force);
  if (1 - grip > 0) {
    // Crossing up with the force gives the horizontal axis at right angles to it: a force along +z
    // turns the ball about +x.
    rigidBody->AddTorque(Vec3::Cross(Vec3::UP, handlingValue * (1 - grip) * constrained),
                         engine::ForceMode::Force);
  }
}

void PhysicalOpponent::ApplyAirForce(const Vector3& vantuInput) {
  if (!isInAir) return;
  const float handlingValue =
      PhysicalSphere::HandlingValue(relativeVelocityMagnitude, maxTopSpeed, handling);
  rigidBody->AddForce(
      Vec3::ClampMagnitude(
          handlingValue * ConstrainedForce(vantuInput, GameConfig::FORCE_POWER_AIR()),
          forceLimitAir * handling / GameConfig::HANDLING_MAX),
      engine::ForceMode::Force);
  // The torque takes the raw input rather than the constrained force, so the fade in
  // ConstrainedForce does not weaken spin in the air.
  rigidBody->AddTorque(
      handlingValue * Vec3::Cross(Vec3::UP, vantuInput * GameConfig::TORQUE_POWER_AIR()),
      engine::ForceMode::Force);
}

// Refreshes the pose alone, from the transform; velocities on the target change only through the
// fixed-step copy.
void PhysicalOpponent::SyncVantuTargetOnUpdate() {
  if (!vantuTarget) return;
  vantuTarget->position = GetTransform()->GetPosition();
  vantuTarget->rotation = GetTransform()->GetRotation();
}

// Pose and velocity are read fresh from the body, but spin, relative velocity and heading come
// from the cache, so UpdatePhysicalProperties should run first.
void PhysicalOpponent::SyncVantuTargetOnFixedUpdate() {
  if (!vantuTarget || !rigidBody) return;
  VantuTarget& t = *vantuTarget;
  t.position = rigidBody->GetPosition();
  t.rotation = rigidBody->GetRotation();
  t.velocity = rigidBody->GetVelocity();
  t.angularVelocity = angularVelocity;
  t.relativeVelocity = relativeVelocity;
  t.relativeVelocityMagnitude = relativeVelocityMagnitude;
  t.heading = heading;
  t.headingDirection = headingDirection;
  t.velocityMagnitude = Vec3::Magnitude(t.velocity);
  t.velocityHorizontalSqrMagnitude = t.velocity.x * t.velocity.x + t.velocity.z * t.velocity.z;
  t.isOnMovingObject = static_cast<bool>(relativeMovingBody);
  t.isOnSlippery = isOnSlippery;
}

// Measures the drop from the height at the first Update that finds the ball off the ground, not
// from the top of its arc. Horizontal speed at that moment extends the allowance: half of
// speedForMaxAllowedFallDistanceAdjust adds half of the maximum adjustment.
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
    fallDistanceAdjust = maxAllowedFallDistanceAdjust *
                         Mathf::Clamp01(horizontalSpeed / speedForMaxAllowedFallDistanceAdjust);
    return;
  }
  if (startFallY - GetTransform()->GetPosition().y > allowedFallDistance + fallDistanceAdjust) {
    // Cleared before the event goes out. If the ball is still airborne and active at the next
    // Update, a new fall is measured from there, so a long drop can raise the event again.
    startFallYSet = false;
    OnSphereDeath.Raise(this);
  }
}

void PhysicalOpponent::UpdateGroundNormal() {
  if (vantuTarget) {
    PhysicalSphere::UpdateGroundNormal(_activeCollisions, cachedCollisions, *vantuTarget);
  }
}

// The contact and the normal are updated before the event, so listeners already find the new
// ground normal on the target.
void PhysicalOpponent::OnCollisionEnter(const engine::Collision& collision) {
  _activeCollisions.TryToAddCollision(collision, false);
  UpdateGroundNormal();
  OnSphereCollision.Raise(this, collision, rigidBody);
}

void PhysicalOpponent::OnCollisionStay(const engine::Collision& collision) {
  _activeCollisions.TryToAddCollision(collision, true);
  UpdateGroundNormal();
}

void PhysicalOpponent::OnCollisionExit(const engine::Collision& collision) {
  _activeCollisions.TryToRemoveCollision(collision);
  UpdateGroundNormal();
}

// Removes the contact by its collider, without waiting for a collision exit. A vanished surface
// left in the set would go on feeding the ground normal and the slippery check.
void PhysicalOpponent::OnTemporaryTerrainDisappeared(engine::Collider* collider) {
  _activeCollisions.TryToRemoveCollisionCollider(collider);
  UpdateGroundNormal();
}

void PhysicalOpponent::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (other->CompareTag("Spawnpoint")) {
    OnSpawnpointTriggerEnter.Raise(other);
  } else if (other->CompareTag("Finish")) {
    // A kick across the line, so opponents do not crawl to a stop inside the gate.
    if (rigidBody)
      rigidBody->AddForce(rigidBody->GetVelocity() * FINISH_KICK, engine::ForceMode::Force);
    engine::Log::Info("[PhysicalSphere] Finish Reached");
    OnFinishTriggerEnter.Raise(other);
  } else if (other->CompareTag("Collectable")) {
    OnCollectableTriggerEnter.Raise(other);
  } else if (other->CompareTag("LevelKey")) {
    OnKeyTriggerEnter.Raise(other);
  } else if (other->CompareTag("PowerBomb")) {
    OnPowerBombReached.Raise(this, other);
  }
}

}  // namespace game
