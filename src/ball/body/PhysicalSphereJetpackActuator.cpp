/*
 * Turns a held touch into upward force while charge lasts, and a swipe into a push. HandleInput
 * takes its limits from the target's activation type, follows the gesture from step to step and
 * decides whether ApplyUpForce runs. Charge and the in-use flag live in the shared VantuTarget,
 * while the gesture state stays in the actuator between calls. Charge changes by the fixed time
 * step on a call, so HandleInput belongs in the physics step.
 */
#include "src/ball/body/PhysicalSphereJetpackActuator.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/GameConfig.h"

namespace game {

using engine::Vec3;
using engine::Vector3;

namespace {

// Upward speed the lift drives toward, and how hard per unit of missing speed.
constexpr float LIFT_TARGET_SPEED = 10;
constexpr float LIFT_GAIN = 20 / 0.6f;
constexpr float LIFT_FORWARD = 1000;

}  // namespace

// Gives the minimum hold in seconds, then the largest movement value that still counts as holding
// still; both gate only firing from the ground. The -1 of t2mg lies below any squared length, so
// that type depends on didMoveInCurrentGesture instead.
PhysicalSphereJetpackActuator::ActivationRule PhysicalSphereJetpackActuator::RuleFor(
    JetpackActivationType type) {
  switch (type) {
    case JetpackActivationType::air:
    case JetpackActivationType::a_on:
      return {0, 100};
    case JetpackActivationType::t2m0:
      return {0.2f, 0};
    case JetpackActivationType::t3mm:
      return {0.3f, 1e-11f};
    case JetpackActivationType::t2mg:
      return {0.2f, -1};
    default:
      return {0.1f, 0.2f};
  }
}

void PhysicalSphereJetpackActuator::ApplyUpForce(const Vector3& vantuInput,
                                                 PhysicalSphereProperties& p,
                                                 float forceMultiplier) {
  const float dt = engine::Time::FixedDeltaTime();
  const Vector3 base = p.isInAir ? 2 * BallModel::GetHandlingValue(p) *
                                       BallModel::GetConstrainedForceAir(vantuInput, p)
                                 : -3.0f * engine::Physics::GetGravity() * dt;
  Vector3 flat{p.heading.x, 0, p.heading.z};
  const float length = Vec3::Magnitude(flat);
  // A vertical heading has almost no flat part, so the forward push drops out rather than dividing
  // by nearly zero.
  flat = length > 1e-5f ? flat / length : Vec3::ZERO;
  // Shrinks as the ball nears the target speed: rising at 4 gives (10 - 4) * 33.3 = 200, at 10 it
  // is zero, and above 10 it pulls down.
  const Vector3 lift{0, (LIFT_TARGET_SPEED - p.velocity.y) * LIFT_GAIN, 0};
  p.rigidBody->AddForce((base + lift + flat * LIFT_FORWARD * dt) * forceMultiplier,
                        engine::ForceMode::Force);
}

void PhysicalSphereJetpackActuator::HandleInput(PhysicalSphereProperties& p) {
  VantuTarget* target = vantuTarget();
  GameInputProcessor* processor = inputProcessor();
  if (!target || !processor) return;
  const JetpackActivationType rule = target->JetpackActivationType;
  const ActivationRule limits = RuleFor(rule);
  if (!p.allowInput || p.autoBraking) return;

  if (HandleDPadInput(*processor, p)) return;

  const Vector3 vantuInput = processor->ConsumeVantuInput();
  const float d = Vec3::SqrMagnitude(vantuInput);
  const bool touching = processor->IsTouchingBall();
  if (touching) {
    // The first touching step only resets the gesture, so steps is at least 1 whenever it divides.
    if (wasTouching) {
      ++steps;
      InputSimpleMovingAverage = (d + InputSimpleMovingAverage) / static_cast<float>(steps);
      if (d > 0) didMoveInCurrentGesture = true;
    } else {
      InputSimpleMovingAverage = 0;
      steps = 0;
      didMoveInCurrentGesture = false;
    }
  }
  wasTouching = touching;
  engine::Log::Info(std::string("inputProcessor.IsTouchingBall():") +
                    (touching ? "True" : "False") +
                    " vantuInput.sqrMagnitude:" + engine::Text::ToString(d));

  const float dt = engine::Time::FixedDeltaTime();
  const float heldFor = engine::Time::GameTime() - processor->dragStartTime;
  const bool groundRule = p.isOnGround && heldFor > limits.minimumHoldTime &&
                          (InputSimpleMovingAverage <= limits.movementThreshold ||
                           (rule == JetpackActivationType::t2mg && !didMoveInCurrentGesture));
  // In the air the hold and movement limits are bypassed: a touch with charge left is enough.
  const bool fires = touching && target->jetpackChargeTimeLeft > 0 && (p.isInAir || groundRule);
  if (fires) {
    if (rule == JetpackActivationType::air && !p.isInAir) {
      // Airborne only: a press on the ground changes nothing.
    } else if (rule == JetpackActivationType::a_on) {
      target->jetpackChargeTimeLeft -= dt;
      target->usingJetPack = true;
      // A gentle start on the ground, so a tap does not throw the ball.
      const float multiplier = !p.isInAir && heldFor < 0.3f ? 0.2f : 1.0f;
      ApplyUpForce(vantuInput, p, multiplier);
    } else {
      ApplyUpForce(vantuInput, p, 1);
      target->jetpackChargeTimeLeft -= dt;
      target->usingJetPack = true;
    }
  } else {
    target->usingJetPack = false;
    if (p.isOnGround) {
      // Refills at half the drain rate, so 1 s of lift takes 2 s on the ground. The clamp also
      // raises a charge that the last firing step took just below zero.
      target->jetpackChargeTimeLeft = engine::Mathf::Clamp(
          target->jetpackChargeTimeLeft + dt * 0.5f, 0.0f, target->jetpackChargeTotalTime);
    }
  }

  // A motionless hold ends here: it may have lifted the ball, but it neither pushes nor counts as
  // the first touch.
  if (d < 1e-10f) return;
  BallModel::Push(vantuInput, p);
  PhysicalSphere::CheckSphereFirstTouch(p);
}

}  // namespace game
