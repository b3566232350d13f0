/*
 * Tests the two jetpack modes of the ball: the press-driven one, where a rule decides when a hold
 * fires, and the button one, where usingJetPack is the switch itself. The fixture builds a ball in
 * the wanted mode and lets it settle; tests then hold a press or set the flag, step, and watch
 * charge, height and flag. Charge drains while the jetpack fires and refills once the ball is back
 * on the ground. Two tests do without a ball and measure forces on a bare body, as mass times
 * speed change over one step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/PhysicalSphereJetpackActuator.h"
#include "src/ball/body/PhysicalSphereJetpackButtonActuator.h"

namespace game {
namespace {

using engine::Vector2;
using Rule = PhysicalSphereJetpackActuator::JetpackActivationType;

class Jetpack : public testing::BallScene {
 protected:
  // The first call lays the floor; later calls keep it and replace the ball, so that charge, flag
  // and press state of one case do not reach the next.
  void MakeJetpackBall(PhysicalSphere::PhysicsMode mode) {
    if (sphere) {
      engine::DestroyImmediate(sphere->GetGameObject());
    } else {
      Floor();
    }
    MakeBall({0, 0.5f, 0});
    sphere->SetPhysicsMode(mode);
    Settle();
  }

  // Holds a press for `steps` steps, still or with a small movement every step; returns the
  // step (from 1) in which the jetpack first fired, or 0.
  int Press(int steps, float movement) {
    input->isTouchingBall = true;
    // The timed rules measure the hold from dragStartTime, so it has to be set together with the
    // touch flag.
    input->dragStartTime = engine::Time::GameTime();
    int fired = 0;
    for (int i = 1; i <= steps; ++i) {
      if (movement > 0) Swipe({movement, 0});
      Step();
      if (!fired && target->usingJetPack) fired = i;
    }
    input->isTouchingBall = false;
    return fired;
  }
};

// For d = 1 the running value goes 1, 1, 0.67, 0.42, 0.28, 0.21, 0.17, 0.15 over eight steps, so
// movement can delay the old rule as well as block it. The three t rules refuse even 0.01, a_on
// ignores movement, and a value outside the enum fires like a still press under old.
TEST_F(Jetpack, EachActivationRuleFiresOnTheGroundWhenItsHoldAndMovementAllow) {
  struct Case {
    Rule rule;
    // Swipe length per step. The running value is (d + previous) / steps, so a steady movement
    // still decays below the `old` threshold after a while.
    float movement;
    int firstStep;  // 0: never
  };
  // At 60 steps a second: 0.1 s is step 7, 0.2 s step 13, 0.3 s step 19.
  const Case cases[] = {
      {Rule::old, 0, 7},   {Rule::old, 0.1f, 7},
      {Rule::old, 1, 8},   {Rule::old, 3, 0},
      {Rule::a_on, 0, 1},  {Rule::a_on, 2, 1},
      {Rule::t2m0, 0, 13}, {Rule::t2m0, 0.01f, 0},
      {Rule::t3mm, 0, 19}, {Rule::t3mm, 0.01f, 0},
      {Rule::t2mg, 0, 13}, {Rule::t2mg, 0.01f, 0},
      {Rule::air, 0, 0},   {static_cast<Rule>(42), 0, 7},
  };
  for (const Case& c : cases) {
    MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
    target->JetpackActivationType = c.rule;
    // 24 steps go past the slowest expected start, step 19, so a zero means blocked rather than
    // too early.
    const int fired = Press(24, c.movement);
    if (c.firstStep == 0) {
      EXPECT_EQ(fired, 0) << static_cast<int>(c.rule) << " " << c.movement;
    } else {
      EXPECT_NEAR(fired, c.firstStep, 1) << static_cast<int>(c.rule) << " " << c.movement;
    }
  }
}

TEST_F(Jetpack, TheAirRuleLeavesTheFlagAloneOnTheGround) {
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
  target->JetpackActivationType = Rule::air;
  // The flag is set by hand to show that on the ground this rule neither clears it nor acts on it:
  // the charge stays full and the ball stays down. Twenty steps outlast the longest hold time in
  // the table, 0.3 s.
  target->usingJetPack = true;
  input->isTouchingBall = true;
  input->dragStartTime = engine::Time::GameTime();
  Step(20);
  EXPECT_TRUE(target->usingJetPack);
  EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, 0.5f);
  EXPECT_LT(body->GetPosition().y, 0.6f) << "no lift";
}

TEST_F(Jetpack, AChargeLiftsForAboutHalfASecondAndRefillsOnTheGround) {
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
  target->JetpackActivationType = Rule::a_on;
  input->isTouchingBall = true;
  input->dragStartTime = engine::Time::GameTime();
  int firing = 0;
  float highest = 0;
  for (int i = 0; i < 90; ++i) {
    Step();
    firing += target->usingJetPack ? 1 : 0;
    highest = std::max(highest, body->GetPosition().y);
  }
  EXPECT_NEAR(firing, 30, 1);
  EXPECT_LE(target->jetpackChargeTimeLeft, 0);
  EXPECT_GT(highest, 1.5f) << "it lifted the ball";
  EXPECT_TRUE(sphere->sphereNotTouched()) << "no swipe, no first touch";
  input->isTouchingBall = false;
  // Back on the ground it refills at half speed: a full charge in one second.
  for (int i = 0; i < 600 && target->stateAir != VantuTarget::StatesAir::GROUND; ++i) Step();
  Step(5);
  const float refilling = target->jetpackChargeTimeLeft;
  Step(30);
  // Thirty steps are half a second, so half speed adds 0.25. The cap at 0.5 matters when more than
  // half the charge was back already.
  EXPECT_NEAR(target->jetpackChargeTimeLeft, std::min(0.5f, refilling + 0.25f), 0.01f);
  Step(60);
  EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, 0.5f);
}

TEST_F(Jetpack, InTheAirEveryRuleFiresAtOnce) {
  for (Rule rule : {Rule::old, Rule::air, Rule::t2m0, Rule::t3mm, Rule::t2mg}) {
    MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
    target->JetpackActivationType = rule;
    // An upward speed of 6 gets the ball off the floor before the press. The press moves by 1 per
    // step, which delays the old rule on the ground, yet the first step has to fire. a_on is left
    // out, as it fires at once on the ground too.
    body->SetVelocity({0, 6, 0});
    Step(8);
    ASSERT_TRUE(sphere->properties().isInAir);
    EXPECT_EQ(Press(2, 1), 1) << static_cast<int>(rule);
  }
}

TEST_F(Jetpack, TheButtonSwitchesItselfOffWhenEmptyAndRefillsOnlyOnceOff) {
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpackButton);
  ASSERT_NE(dynamic_cast<PhysicalSphereJetpackButtonActuator*>(sphere->currentActuator()), nullptr);
  // No press is needed in this mode: the flag set here is what drains the charge, and the step
  // that finds it empty clears the flag.
  target->usingJetPack = true;
  int steps = 0;
  while (target->usingJetPack && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps, 31, 1) << "thirty steps of charge, then the switch-off";
  EXPECT_LE(target->jetpackChargeTimeLeft, 0);
  EXPECT_GT(body->GetPosition().y, 1.5f);
  const float empty = target->jetpackChargeTimeLeft;
  Step(3);
  // The check is skipped if the ball has landed within the three steps, because refilling is then
  // expected.
  if (!sphere->properties().isOnGround) {
    EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, empty) << "no refill in the air";
  }
  for (int i = 0; i < 600 && !sphere->properties().isOnGround; ++i) Step();
  Step(70);
  EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, 0.5f);
}

TEST_F(Jetpack, ModeChangesKeepTheChargeButStartThePressAfresh) {
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
  // A value between empty and full, so that a refill or a drain during the switch would show.
  // Charge and flag live in the record and survive; wasTouching and steps belong to the actuator,
  // which starts from its initial state after the switch.
  target->jetpackChargeTimeLeft = 0.2f;
  target->usingJetPack = true;
  sphere->SetPhysicsMode(PhysicalSphere::PhysicsMode::jetpackButton);
  sphere->SetPhysicsMode(PhysicalSphere::PhysicsMode::jetpack);
  auto* fresh = dynamic_cast<PhysicalSphereJetpackActuator*>(sphere->currentActuator());
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->wasTouching);
  EXPECT_EQ(fresh->steps, 0);
  EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, 0.2f);
  EXPECT_TRUE(target->usingJetPack);
}

TEST_F(Jetpack, SwipesStillSteerAndRaiseTheFirstTouch) {
  int touches = 0;
  auto token = PhysicalSphere::OnSphereFirstTouch.Add([&] { ++touches; });
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
  Swipe({0, 40});
  Step();
  EXPECT_EQ(touches, 1);
  EXPECT_GT(body->GetVelocity().z, 0.1f);
  PhysicalSphere::OnSphereFirstTouch.Remove(token);
}

TEST_F(Jetpack, TheLiftDrivesTowardAnUpwardSpeedOfTenAlongTheFlatHeading) {
  // A free body without gravity of its own, so a step's velocity change is the lift alone.
  engine::GameObject* go = engine::GameObject::Create("lifted");
  go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  engine::Rigidbody* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetMass(5);
  rb->SetUseGravity(false);
  rb->SetDrag(0);
  Step();
  PhysicalSphereProperties p;
  p.rigidBody = rb;
  p.heading = engine::Vec3::Normalize(engine::Vector3(3, 4, 4));  // flat part along (3, 0, 4)
  auto measure = [&](float upwardSpeed, float k, bool inAir) {
    p.isInAir = inAir;
    p.velocity = {0, upwardSpeed, 0};
    p.velocityMagnitude = p.relativeVelocityMagnitude = std::abs(upwardSpeed);
    p.relativeVelocity = p.velocity;
    // The body starts each measurement at rest while p claims the upward speed, so the new
    // velocity times 5 kg over DT is the force applied.
    rb->SetVelocity({0, 0, 0});
    PhysicalSphereJetpackActuator::ApplyUpForce({2, 0, 0}, p, k);
    Step();
    return rb->GetVelocity() * 5.0f / DT;
  };
  const engine::Vector3 forward = engine::Vector3(0.6f, 0, 0.8f) * (1000 * DT);
  struct Case {
    float upwardSpeed;
    float k;
  };
  // The upward term is (10 - speed) x 20 / 0.6: 333 at rest, 200 at 4 and -67 at 12, where the
  // lift pushes down. The swipe has no part in the ground case, and k scales the whole force.
  for (const Case& c : {Case{0, 1}, Case{4, 1}, Case{12, 1}, Case{0, 0.2f}}) {
    // On the ground the base cancels three steps' worth of gravity.
    const engine::Vector3 ground =
        (-3.0f * engine::Physics::GetGravity() * DT +
         engine::Vector3(0, (10 - c.upwardSpeed) * 20 / 0.6f, 0) + forward) *
        c.k;
    EXPECT_NEAR(engine::Vec3::Distance(measure(c.upwardSpeed, c.k, false), ground), 0, 0.05f)
        << c.upwardSpeed << " " << c.k;
  }
  // In the air the base is twice the handled air push of the swipe.
  p.isInAir = true;
  // The expected air force is computed from p before measure fills it, so the same state is
  // written here first.
  p.velocity = p.relativeVelocity = {0, 4, 0};
  p.velocityMagnitude = p.relativeVelocityMagnitude = 4;
  const engine::Vector3 air = 2 * PhysicalSphere::GetHandlingValue(p) *
                                  PhysicalSphere::GetConstrainedForceAir({2, 0, 0}, p) +
                              engine::Vector3(0, 6 * 20 / 0.6f, 0) + forward;
  EXPECT_NEAR(engine::Vec3::Distance(measure(4, 1, true), air), 0, 0.05f);
}

TEST_F(Jetpack, TheButtonsAirPushIsDoubledWhileTheChargeIsNotFull) {
  engine::GameObject* go = engine::GameObject::Create("flying");
  go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  engine::Rigidbody* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetMass(5);
  rb->SetUseGravity(false);
  rb->SetDrag(0);
  VantuTarget* record = go->AddComponent<VantuTarget>();
  PhysicalSphereJetpackButtonActuator button;
  button.vantuTarget(record);
  Step();
  PhysicalSphereProperties p;
  p.rigidBody = rb;
  p.isInAir = true;
  p.maxTopSpeed = p.topSpeed = GameConfig::TOPSPEED_MAX;
  p.handling = GameConfig::HANDLING_MAX;
  p.forceLimitAir = 600 * 0.4f / 3.5f;
  p.velocity = p.relativeVelocity = {0, 0, 5};
  p.velocityMagnitude = p.relativeVelocityMagnitude = 5;
  auto measure = [&](const engine::Vector3& swipe) {
    rb->SetVelocity({0, 0, 0});
    button.ApplyAirForce(swipe, p);
    Step();
    return engine::Vec3::Magnitude(rb->GetVelocity()) * 5.0f / DT;
  };
  const engine::Vector3 swipe{20, 0, 0};
  const float usual = PhysicalSphere::GetHandlingValue(p) *
                      engine::Vec3::Magnitude(PhysicalSphere::GetConstrainedForceAir(swipe, p));
  // The doubled push must stay under the cap of about 68.6, or the doubling check below would
  // measure the cap instead.
  ASSERT_LT(usual * 2, p.forceLimitAir);
  EXPECT_NEAR(measure(swipe), usual, 0.05f) << "full charge";
  record->jetpackChargeTimeLeft = 0.3f;
  EXPECT_NEAR(measure(swipe), 2 * usual, 0.05f);
  EXPECT_NEAR(measure(swipe * 10.0f), p.forceLimitAir, 0.05f) << "the cap still holds";
}

TEST_F(Jetpack, EveryStepThatReadsThePressLogsIt) {
  MakeJetpackBall(PhysicalSphere::PhysicsMode::jetpack);
  engine::LogCapture log;
  input->isTouchingBall = true;
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "inputProcessor.IsTouchingBall():True vantuInput.sqrMagnitude:0"));
  input->isTouchingBall = false;
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                           "inputProcessor.IsTouchingBall():False vantuInput.sqrMagnitude:0"));
  // Input not allowed: the step returns before reading the press.
  sphere->allowInput(false);
  // The count covers the whole Info level, so the three steps must not log a single line of that
  // level.
  const size_t lines = log.Count(engine::LogLevel::Info);
  Step(3);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), lines);
}

TEST_F(Jetpack, PadPlayBypassesTheJetpackInBothModes) {
  struct PadInput {
    // Scoped, so the setting goes back to 1 at the end of a round and also when a failed assertion
    // leaves the test. The ball is built and settled before it takes effect.
    PadInput() { GameConfig::INPUT_TYPE = 2; }
    ~PadInput() { GameConfig::INPUT_TYPE = 1; }
  };
  for (PhysicalSphere::PhysicsMode mode :
       {PhysicalSphere::PhysicsMode::jetpack, PhysicalSphere::PhysicsMode::jetpackButton}) {
    MakeJetpackBall(mode);
    // Either would fire at once on the swipe path.
    target->JetpackActivationType = Rule::a_on;
    target->usingJetPack = mode == PhysicalSphere::PhysicsMode::jetpackButton;
    input->isTouchingBall = true;
    input->dragStartTime = engine::Time::GameTime();
    const PadInput pad;
    input->inputContainer = {0, 1};
    Step();
    const int m = static_cast<int>(mode);
    // A full charge after a step with the press held and the firing conditions met shows that the
    // jetpack did not run.
    EXPECT_FLOAT_EQ(target->jetpackChargeTimeLeft, 0.5f) << m;
    EXPECT_EQ(input->inputContainer, Vector2(0, 1))
        << m << ": the pad direction is read, not taken";
    // The pad push still counts as the first touch.
    EXPECT_FALSE(sphere->properties().sphereNotTouched) << m;
    input->isTouchingBall = false;
  }
}

}  // namespace
}  // namespace game
