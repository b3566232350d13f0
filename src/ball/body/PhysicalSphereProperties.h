#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

// What the forward push fades with as the ball nears its top speed.
enum class PushFade : int32_t {
  // The ball's own speed: the player's ball.
  Speed = 0,
  // Its speed over the ground under it: opponents, whose push keeps its strength on a platform
  // that carries them.
  RelativeSpeed = 1,
};

// The working record of the push model: tuning values plus the state the ball's physics step
// refreshes before the push runs. Every ball body (the player's, an opponent) owns one for its
// lifetime; the player's hands it to its actuator by reference.
struct PhysicalSphereProperties {
  // Relative speed at which the handling value reaches `handling`.
  float maxTopSpeed = 25.5f;
  // Speed at which the forward push fades to zero.
  float topSpeed = 11;
  PushFade pushFade = PushFade::Speed;
  // Full handling value; also scales the force caps.
  float handling = 1.25f;
  // Share of the ground push applied as force; the rest rolls the ball.
  float gripNormal = 0.9f;
  float gripSlippery = 0.1f;
  float jumpPower = 5;
  // Every Reset replaces this construction value with the ground cap scaled by the air power.
  float forceLimitAir = 68;
  bool allowInput = true;
  bool autoBraking = false;
  bool isOnGround = false;
  bool isOnSlippery = false;
  bool isInAir = false;
  // Airborne only after this many steps off the ground in a row; the air phase follows the
  // height from step to step.
  int32_t inAirFrameThreshold = 5;
  int32_t inAirFrameCount = 0;
  int32_t inAirDirection = 0;
  engine::Vector3 inAirPreviousPosition{0, 0, 0};
  engine::Vector3 heading{0, 0, 1};
  int32_t headingDirection = 1;
  float velocityMagnitude = 0;
  engine::Vector3 velocity{0, 0, 0};
  engine::Vector3 angularVelocity{0, 0, 0};
  engine::Vector3 relativeVelocity{0, 0, 0};
  float relativeVelocityMagnitude = 0;
  engine::Vector3 groundNormal{0, 1, 0};
  bool sphereNotTouched = true;
  engine::Rigidbody* rigidBody = nullptr;
  engine::SphereCollider* theCollider = nullptr;

  // Pad and slider input only (GameConfig::INPUT_TYPE above 1).
  float groundAccelerationMin = 80;
  float groundAccelerationMax = 120;
  float groundSteeringMin = 100;
  float groundSteeringMax = 150;
  float groundSteeringAngularMin = 120;
  float groundSteeringAngularMax = 200;
  float slipperyAccelerationMin = 80;
  float slipperyAccelerationMax = 120;
  float slipperySteeringMin = 8;
  float slipperySteeringMax = 12;
  float slipperySteeringAngularMin = 200;
  float slipperySteeringAngularMax = 200;
  float airAccelerationMin = 10;
  float airAccelerationMax = 20;
  float airSteeringMin = 20;
  float airSteeringMax = 40;
  float airSteeringAngularMin = 25;
  float airSteeringAngularMax = 50;
};

}  // namespace game
