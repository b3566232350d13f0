/*
 * Turns swipe or pad input into forces, torques and turns on a ball's rigid body, and measures
 * that body's state. UpdateStates and MeasureMotion fill the properties record from the physics
 * world and the contact list; the push and steering methods read ground state, speeds and heading
 * from it, so on a stale record they act on old motion. WriteTarget and UpdateGroundNormal publish
 * results in the ball's VantuTarget. Apart from SetPhysicalProperties, methods that use
 * `rigidBody` expect it to be set.
 */
#include "src/ball/body/BallModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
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
#include "src/ball/body/ActiveCollisions.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Layers.h"

namespace game {

using engine::Mathf;
using engine::Vec3;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float GROUND_TEST_SCALE = 1.05f;

}  // namespace

// --- Handling, grip and the forward push ------------------------------------------------------

float BallModel::HandlingValue(float relativeSpeed, float maxTopSpeed, float handling) {
  // Handling changes in a straight line with speed: at 5 of a top speed of 20 the result lies a
  // quarter of the way from HANDLING_MIN to `handling`. Without a positive top speed the full
  // handling applies, which also avoids dividing by zero.
  const float share = maxTopSpeed > 0 ? Mathf::Clamp01(relativeSpeed / maxTopSpeed) : 1.0f;
  return GameConfig::HANDLING_MIN + share * (handling - GameConfig::HANDLING_MIN);
}

float BallModel::ForceAttenuator(float speed, float topSpeed) {
  // No top speed means no room to speed up at all.
  if (!(topSpeed > 0)) return 0;
  // Clamping keeps the angle at or below about 1.546, short of the tangent's pole at pi/2, where
  // the result would change sign. The fade is about 0.976 at half the top speed, 0.86 at 90
  // percent and 0 at the top.
  const float clamped = std::min(std::max(speed, 0.0f), topSpeed);
  // The tangent reaches 40 at top speed: a gentle fade that falls steeply near the end.
  return 1 - std::tan(23.187023f * clamped / (15 * topSpeed)) / 40;
}

Vector3 BallModel::ConstrainForce(const Vector3& vantuInput, float power,
                                  const Vector3& relativeVelocity, float relativeVelocityMagnitude,
                                  float attenuator) {
  Vector3 force = vantuInput * power;
  // A direction can only be taken from a velocity that is not almost zero; the limit is a speed of
  // 1e-5. In the turned frame z runs along the motion, so braking (negative z) and sideways parts
  // are not faded.
  if (Vec3::SqrMagnitude(relativeVelocity) >= 1e-10f) {
    const engine::Quaternion frame = engine::Quat::LookRotation(relativeVelocity, Vec3::UP);
    Vector3 local = engine::Quat::Inverse(frame) * force;
    if (local.z > 0) local.z *= attenuator;
    force = frame * local;
  } else if (force.z > 0) {
    force.z *= attenuator;
  }
  // At a speed of 0.1 a small swipe keeps 0.12 of its force, and at rest 0.02, so it is not lost
  // altogether. From 0.2 on, or with a swipe of length 4 or more, nothing is cut here.
  if (relativeVelocityMagnitude < 0.2f && Vec3::Magnitude(vantuInput) < 4) {
    force *= relativeVelocityMagnitude + 0.02f;
  }
  return force;
}

float BallModel::GetHandlingValue(const PhysicalSphereProperties& p) {
  return HandlingValue(p.relativeVelocityMagnitude, p.maxTopSpeed, p.handling);
}

float BallModel::GetGripValue(const PhysicalSphereProperties& p) {
  return Mathf::Clamp01(p.isOnSlippery ? p.gripSlippery : p.gripNormal);
}

float BallModel::GetForceAttenuator(const PhysicalSphereProperties& p) {
  // On a moving object the two speeds differ: riding along at 10 without rolling gives a relative
  // speed of 0 and so no fade, but a world speed of 10.
  const float speed =
      p.pushFade == PushFade::RelativeSpeed ? p.relativeVelocityMagnitude : p.velocityMagnitude;
  return ForceAttenuator(speed, p.topSpeed);
}

Vector3 BallModel::GetConstrainedForceGround(const Vector3& vantuInput,
                                             const PhysicalSphereProperties& p) {
  return ConstrainForce(vantuInput, GameConfig::FORCE_POWER_GROUND(), p.relativeVelocity,
                        p.relativeVelocityMagnitude, GetForceAttenuator(p));
}

Vector3 BallModel::GetConstrainedForceAir(const Vector3& vantuInput,
                                          const PhysicalSphereProperties& p) {
  return ConstrainForce(vantuInput, GameConfig::FORCE_POWER_AIR(), p.relativeVelocity,
                        p.relativeVelocityMagnitude, GetForceAttenuator(p));
}

// --- The swipe push ---------------------------------------------------------------------------

void BallModel::Push(const Vector3& vantuInput, PhysicalSphereProperties& p) {
  ApplyGroundForce(vantuInput, p);
  ApplyAirForce(vantuInput, p);
}

void BallModel::ApplyGroundForce(const Vector3& vantuInput, PhysicalSphereProperties& p) {
  if (!p.isOnGround) return;
  const float grip = BallModel::GetGripValue(p);
  const float handlingValue = BallModel::GetHandlingValue(p);
  const Vector3 constrained = BallModel::GetConstrainedForceGround(vantuInput, p);
  // Grip splits the push: with 0.7, seven tenths act as force and three tenths as torque. Only the
  // force is capped, and the cap scales with handling, so half of HANDLING_MAX allows half of
  // FORCE_LIMIT_GROUND.
  const Vector3 force =
      Vec3::ClampMagnitude(handlingValue * grip * constrained,
                           GameConfig::FORCE_LIMIT_GROUND * p.handling / GameConfig::HANDLING_MAX);
  p.rigidBody->AddForce(force, engine::ForceMode::Force);
  if (1 - grip > 0) {
    // Up crossed with the push gives the horizontal axis about which the ball rolls in the push's
    // direction; a push along z gives a torque about x.
    p.rigidBody->AddTorque(Vec3::Cross(Vec3::UP, handlingValue * (1 - grip) * constrained),
                           engine::ForceMode::Force);
  }
}

void BallModel::ApplyAirForce(const Vector3& vantuInput, PhysicalSphereProperties& p) {
  // Between leaving the ground and passing the frame threshold, isOnGround and isInAir are both
  // false, so neither push acts.
  if (!p.isInAir) return;
  const float handlingValue = BallModel::GetHandlingValue(p);
  const Vector3 force =
      Vec3::ClampMagnitude(handlingValue * BallModel::GetConstrainedForceAir(vantuInput, p),
                           p.forceLimitAir * p.handling / GameConfig::HANDLING_MAX);
  p.rigidBody->AddForce(force, engine::ForceMode::Force);
  // The torque takes the raw swipe, so neither the forward fade nor the force cap weakens it.
  p.rigidBody->AddTorque(
      handlingValue * Vec3::Cross(Vec3::UP, vantuInput * GameConfig::TORQUE_POWER_AIR()),
      engine::ForceMode::Force);
}

// --- Pad and slider input ---------------------------------------------------------------------

void BallModel::HandleDPadInputOnGround(const Vector2& input, PhysicalSphereProperties& p) {
  if (!p.isOnGround) return;
  const float h = Mathf::Clamp01(GetHandlingValue(p));
  // Reaches 1 at a relative speed of 26. The steering factor below is 0.75 at speed 13 and 0.5
  // from 26 on.
  const float f = Mathf::Clamp01(p.relativeVelocityMagnitude / 26);
  const float dt = engine::Time::FixedDeltaTime();
  const bool slippery = p.isOnSlippery;
  // Steering comes before the push, because it turns `heading` and the push follows the turned
  // heading.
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

void BallModel::HandleDPadInputInAir(const Vector2& input, PhysicalSphereProperties& p) {
  if (!p.isInAir) return;
  const float h = Mathf::Clamp01(GetHandlingValue(p));
  const float f = Mathf::Clamp01(p.relativeVelocityMagnitude / 26);
  const float dt = engine::Time::FixedDeltaTime();
  if (input.x != 0) {
    SteerVelocity(
        input.x * dt * Mathf::Lerp(p.airSteeringMin, p.airSteeringMax, h) * (1 - 0.5f * f), p);
    // Unlike on normal ground, the spin turns at full rate at any speed here.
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

void BallModel::SteerVelocity(float angles, PhysicalSphereProperties& p) {
  const engine::Quaternion turn = engine::Quat::AngleAxis(angles, p.groundNormal);
  if (p.velocityMagnitude > 1e-4f) p.rigidBody->SetVelocity(turn * p.rigidBody->GetVelocity());
  // The heading turns even when the velocity is too small to turn, so a resting ball can be aimed
  // before it is pushed.
  p.heading = turn * p.heading;
}

void BallModel::SteerAngularVelocity(float angles, PhysicalSphereProperties& p) {
  if (p.velocityMagnitude <= 1e-4f) return;
  const engine::Quaternion turn = engine::Quat::AngleAxis(angles, p.groundNormal);
  p.rigidBody->SetAngularVelocity(turn * p.rigidBody->GetAngularVelocity());
}

// --- The body in the physics world ------------------------------------------------------------

void BallModel::SetPhysicalProperties(const PhysicalSphereProperties& p) {
  engine::Rigidbody* body = p.rigidBody;
  if (!body) return;
  body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
  body->SetMass(GameConfig::BALL_MASS);
  body->SetDrag(GameConfig::BALL_DRAG);
  body->SetAngularDrag(GameConfig::BALL_DRAG * 3);
  // A crate's sleep speeds would stop a ball that still creeps up to a ledge.
  body->SetSleepSpeeds(engine::Rigidbody::ROLLING);
}

void BallModel::UpdateStates(PhysicalSphereProperties& p, const ActiveCollisions& contacts,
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
  // A threshold of 5 makes the ball airborne on the sixth step in a row without ground, so short
  // hops over bumps do not count as flight.
  if (p.inAirFrameCount > p.inAirFrameThreshold) {
    if (!p.isInAir) {
      p.inAirDirection = 1;
      target.stateAir = VantuTarget::StatesAir::AIR_ASCENDING;
    }
    p.isInAir = true;
  }
  if (p.isInAir) {
    // The previous position is stored on grounded steps too, so the first airborne step has a
    // height to compare with. Level height counts as rising.
    const int32_t direction = position.y - p.inAirPreviousPosition.y >= 0 ? 1 : -1;
    // Runs at each change from rising to falling, which can be the very step the ball became
    // airborne. A later rise does not bring AIR_ASCENDING back until the ball has landed and left
    // the ground again.
    if (p.inAirDirection >= 0 && direction == -1) {
      target.stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
    }
    p.inAirDirection = direction;
  }
  p.inAirPreviousPosition = position;
}

engine::Rigidbody* BallModel::MeasureMotion(PhysicalSphereProperties& p,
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

  // `headingSpeedMin` must not be negative, or a resting ball would divide by zero. With a
  // headingDirection of -1 the heading points against the motion; at or below the limit the old
  // heading stays.
  if (p.velocityMagnitude > headingSpeedMin) {
    p.heading = p.velocity / p.velocityMagnitude * static_cast<float>(p.headingDirection);
  }
  return moving;
}

void BallModel::WriteTarget(const PhysicalSphereProperties& p, bool isOnMovingObject,
                            VantuTarget& t) {
  const engine::Rigidbody* body = p.rigidBody;
  t.position = body->GetPosition();
  t.rotation = body->GetRotation();
  // Read again from the body, so velocity changes made since MeasureMotion show up here, while
  // spin and relative velocity are the measured ones.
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

float BallModel::WorldRadius(const engine::SphereCollider* collider) {
  if (!collider) return 0.5f;
  // The absolute value handles mirrored axes: radius 0.5 with scale (1, 2, -3) gives 1.5.
  const Vector3 scale = glm::abs(collider->GetTransform()->GetLossyScale());
  return collider->GetRadius() * std::max(scale.x, std::max(scale.y, scale.z));
}

bool BallModel::IsGrounded(const Vector3& position, float radius) {
  // For a radius of 0.5 the test reaches 0.525, so a ball hovering just above the ground still
  // counts as grounded.
  return engine::Physics::CheckSphere(position, radius * GROUND_TEST_SCALE, Layers::Ground);
}

engine::Rigidbody* BallModel::GetRelativeMovingBody(
    const ActiveCollisions& contacts, std::vector<const engine::Collision*>& scratch) {
  if (contacts.GetCollisionsCount() == 0) return nullptr;
  contacts.GetCollisionsWithLayerMask(Layers::MovingObjects, scratch);
  if (scratch.empty()) return nullptr;
  // When several moving objects touch the ball, the contact added first decides.
  return scratch.front()->GetRigidbody();
}

bool BallModel::UpdateGroundNormal(const ActiveCollisions& contacts,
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
      // A flat floor scores 1 and a slope with normal (0.6, 0.8, 0) scores 0.8, so the floor wins.
      // On equal scores the earlier contact stays, and a normal pointing straight down does not
      // beat the starting -1.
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

}  // namespace game
