/*
 * Drives a complete ball through physics steps and checks the body, the VantuTarget record and the
 * ball's own state after them. A typical test lays a floor, makes the ball, lets it settle, then
 * queues a swipe or sets a velocity and steps. Swipes wait in the input container until a step
 * takes them, so nothing moves before Step is called. Probes run code inside each step, and their
 * place relative to the ball follows the order of creation: one made after the ball sees what the
 * ball's step left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "src/ball/body/PhysicalSphereJetpackActuator.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector2;
using engine::Vector3;
using testing::BallScene;

// Counts first touches on top of the shared scene. The event is static and outlives the fixture,
// so the handler, which captures this, has to be removed by its token in the destructor; otherwise
// a later test's touch would call into a destroyed object.
class PhysicalSphereTest : public BallScene {
 protected:
  int firstTouches = 0;
  engine::EventToken touchToken;

  PhysicalSphereTest() {
    touchToken = PhysicalSphere::OnSphereFirstTouch.Add([this] { ++firstTouches; });
  }
  ~PhysicalSphereTest() override { PhysicalSphere::OnSphereFirstTouch.Remove(touchToken); }
};

TEST_F(PhysicalSphereTest, SetUpGivesTheBodyItsSettingsAndWaitsInactive) {
  Floor();
  engine::GameObject* go = engine::GameObject::Create("Ball");
  // The object stays inactive while its parts are added, so that set-up runs on activation, when
  // the body, collider and record are all there to be found.
  go->SetActive(false);
  go->AddComponent<engine::SphereCollider>();
  auto* rb = go->AddComponent<engine::Rigidbody>();
  auto* record = go->AddComponent<VantuTarget>();
  auto* ball = go->AddComponent<PhysicalSphere>();
  go->SetActive(true);

  EXPECT_EQ(go->GetLayer(), Layers::VantuSphere);
  EXPECT_FLOAT_EQ(rb->GetMass(), 5);
  EXPECT_FLOAT_EQ(rb->GetDrag(), 0.2f);
  EXPECT_FLOAT_EQ(rb->GetAngularDrag(), 0.6f);
  EXPECT_FLOAT_EQ(rb->GetMaxAngularVelocity(), 53);
  EXPECT_TRUE(rb->IsKinematic());
  EXPECT_FALSE(ball->IsActive());
  EXPECT_FALSE(ball->isInteractable());
  EXPECT_TRUE(ball->sphereNotTouched());
  // This is the limit straight after set-up; Reset raises it slightly, to 240 / 3.5 = 68.57.
  EXPECT_FLOAT_EQ(ball->forceLimitAir(), 68);
  EXPECT_EQ(ball->currentPhysicsMode(), PhysicalSphere::PhysicsMode::normal);
  EXPECT_NE(dynamic_cast<PhysicalSphereNormalActuator*>(ball->currentActuator()), nullptr);
  // The actuator has to work on the very record that sits on this object, hence the comparison of
  // pointers.
  EXPECT_EQ(ball->currentActuator()->vantuTarget(), record);
  EXPECT_EQ(record->groundNormal, Vec3::UP) << "no contacts at set-up";

  // An inactive ball does not step: the body stays put even after activation of its object.
  Step(10);
  EXPECT_EQ(go->GetTransform()->GetPosition(), Vec3::ZERO);
}

TEST_F(PhysicalSphereTest, FirstTouchIsRaisedOncePerReset) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  Step(3);
  EXPECT_EQ(firstTouches, 0) << "no swipe, no touch";

  Swipe({0, 30});
  Step();
  EXPECT_EQ(firstTouches, 1);
  EXPECT_FALSE(sphere->sphereNotTouched());
  Swipe({0, 30});
  Step();
  EXPECT_EQ(firstTouches, 1);

  // Reset re-arms the event but raises nothing itself: the count stays at 1 through two idle
  // steps, and the next swipe makes it 2.
  sphere->Reset();
  EXPECT_TRUE(sphere->sphereNotTouched());
  Step(2);
  EXPECT_EQ(firstTouches, 1);
  Swipe({5, 0});
  Step();
  EXPECT_EQ(firstTouches, 2);
}

TEST_F(PhysicalSphereTest, ASwipeWaitsWhileInputIsNotAllowed) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  // Blocking input leaves the container alone, so the swipe neither moves the ball nor counts as a
  // touch until input is allowed again, and then one step uses it up.
  sphere->allowInput(false);
  Swipe({0, 40});
  Step(5);
  EXPECT_NEAR(body->GetVelocity().z, 0, 1e-3f);
  EXPECT_EQ(firstTouches, 0);
  EXPECT_EQ(input->inputContainer, Vector2(0, 40)) << "the swipe is kept, not lost";

  sphere->allowInput(true);
  Step();
  EXPECT_GT(body->GetVelocity().z, 0.2f);
  EXPECT_EQ(firstTouches, 1);
  EXPECT_EQ(input->inputContainer, Vector2(0, 0));

  // Reset and SetInteractable drop what waits.
  sphere->allowInput(false);
  Swipe({0, 40});
  sphere->Reset();
  EXPECT_EQ(input->inputContainer, Vector2(0, 0));
  Swipe({0, 40});
  // Even switching interaction on empties the container, so a swipe made beforehand cannot fire at
  // the moment the ball becomes playable.
  sphere->SetInteractable(true);
  EXPECT_EQ(input->inputContainer, Vector2(0, 0));
}

TEST_F(PhysicalSphereTest, ANonInteractableBallStillStepsButTakesNoInput) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  // Only the input is cut off. The step still updates the record, which is why the air state is
  // valid while the swipe stays in the container.
  sphere->SetInteractable(false);
  Swipe({0, 40});
  Step(3);
  EXPECT_NEAR(body->GetVelocity().z, 0, 1e-3f);
  EXPECT_EQ(target->stateAir, VantuTarget::StatesAir::GROUND);
  EXPECT_EQ(input->inputContainer, Vector2(0, 40));
}

TEST_F(PhysicalSphereTest, SpeedIsClampedAfterEveryStepWhileTheRecordShowsTheSpeedBefore) {
  engine::Physics::SetGravity({0, 0, 0});
  // Made before the ball: it steps first and hurls the ball at 45.
  testing::StepProbe* kicker = Probe([this] {
    // The probe exists before the ball does, so body may still be null here.
    if (body) body->SetVelocity({0, 0, 45});
  });
  MakeBall({0, 50, 0});
  std::vector<float> afterStep;
  std::vector<float> recorded;
  // Made after the ball, so it sees the velocity once the ball's step has clamped it, while the
  // record still holds the 45 that was read before the clamp.
  Probe([&] {
    afterStep.push_back(Vec3::Magnitude(body->GetVelocity()));
    recorded.push_back(target->velocityMagnitude);
  });
  Step(5);
  ASSERT_EQ(afterStep.size(), 5u);
  for (size_t i = 0; i < afterStep.size(); ++i) {
    EXPECT_NEAR(afterStep[i], 30, 1e-3f) << i;
    EXPECT_NEAR(recorded[i], 45, 1e-3f) << i;
  }
  EXPECT_NEAR(body->GetVelocity().x, 0, 1e-5f) << "the direction is kept";
  // Ends the hurling, so that any later step would leave the ball's velocity alone.
  kicker->onStep = nullptr;
}

TEST_F(PhysicalSphereTest, HardSwipesDownASteepSlopeNeverLeaveTheStepFasterThanTheLimit) {
  // The box is tilted by 30 degrees about x, which makes +z the downhill direction, the same way a
  // swipe with positive y pushes.
  engine::GameObject* slope = Box({0, -20, 100}, {20, 1, 400});
  slope->GetTransform()->SetEulerAngles({30, 0, 0});
  MakeBall({0, -20 + 0.5f + 0.6f, 100});
  sphere->maxTopSpeed(GameConfig::TOPSPEED_MAX);
  sphere->topSpeed(GameConfig::TOPSPEED_MAX);
  sphere->handling(GameConfig::HANDLING_MAX);
  float fastest = 0;
  float fastestRecorded = 0;
  Probe([&] {
    fastest = std::max(fastest, Vec3::Magnitude(body->GetVelocity()));
    fastestRecorded = std::max(fastestRecorded, target->velocityMagnitude);
    // Queued after the ball's step, so the next step takes it and the ball is pushed again in
    // every step but the first.
    Swipe({0, 60});
  });
  Step(300);
  EXPECT_LE(fastest, 30 + 1e-3f);
  // Guards the test itself: if the recorded speed never passed 30, the check above would hold
  // without any clamping.
  EXPECT_GT(fastestRecorded, 30) << "the slope outruns the limit within a step";
}

// The flags of every step, read right after the ball's own step.
struct AirTrace {
  // Steps since the ball lost the ground. From 1 to 5 it is in transition, with both onGround and
  // inAir false; at 6 inAir turns true and the state leaves GROUND.
  int framesOffGround;
  bool onGround;
  bool inAir;
  VantuTarget::StatesAir state;
};

TEST_F(PhysicalSphereTest, DroppingOffALedgeIsAlreadyADescentOnTheSixthStep) {
  Box({0, -0.5f, 0}, {4, 1, 4});
  MakeBall({0, 0.5f, 1.2f});
  Settle();
  std::vector<AirTrace> trace;
  Probe([&] {
    trace.push_back({sphere->properties().inAirFrameCount, sphere->properties().isOnGround,
                     sphere->properties().isInAir, target->stateAir});
  });
  // The floor ends at z = 2 and the ball starts at 1.2, so at speed 4 it rolls over the edge after
  // about 0.2 s and has most of the 40 steps left to fall.
  body->SetVelocity({0, 0, 4});
  Step(40);
  bool sawTransition = false;
  bool sawSixth = false;
  for (const AirTrace& t : trace) {
    if (t.framesOffGround >= 1 && t.framesOffGround <= 5) {
      sawTransition = true;
      EXPECT_FALSE(t.onGround);
      EXPECT_FALSE(t.inAir) << "neither push applies in transition";
      EXPECT_EQ(t.state, VantuTarget::StatesAir::GROUND) << t.framesOffGround;
    }
    if (t.framesOffGround == 6) {
      sawSixth = true;
      EXPECT_TRUE(t.inAir);
      EXPECT_EQ(t.state, VantuTarget::StatesAir::AIR_DESCENDING);
    }
  }
  // The checks in the loop run only for matching steps, so without these flags a ball that never
  // left the box would pass.
  EXPECT_TRUE(sawTransition);
  EXPECT_TRUE(sawSixth);
}

TEST_F(PhysicalSphereTest, ABallThrownUpAscendsOnTheSixthStepAndDescendsOnceItFalls) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  std::vector<AirTrace> trace;
  std::vector<float> heights;
  Probe([&] {
    trace.push_back({sphere->properties().inAirFrameCount, sphere->properties().isOnGround,
                     sphere->properties().isInAir, target->stateAir});
    heights.push_back(body->GetPosition().y);
  });
  body->SetVelocity({0, 8, 0});
  Step(150);
  // Zero doubles as "not found": a count of 6 cannot occur in the first recorded step. If a bounce
  // starts another long flight, the later one is kept.
  size_t sixth = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].framesOffGround >= 1 && trace[i].framesOffGround <= 5) {
      EXPECT_EQ(trace[i].state, VantuTarget::StatesAir::GROUND);
    }
    if (trace[i].framesOffGround == 6) sixth = i;
  }
  ASSERT_GT(sixth, 0u);
  EXPECT_EQ(trace[sixth].state, VantuTarget::StatesAir::AIR_ASCENDING);
  // Descent from the first step whose start height is below the previous one.
  bool descended = false;
  // Walks through the rest of the flight and stops at the first step no longer in the air. Once a
  // descent has been seen, each later step of that flight must be one too, so the state may not
  // flicker back to ascending.
  for (size_t i = sixth + 1; i < trace.size() && trace[i].inAir; ++i) {
    if (!descended && trace[i].state == VantuTarget::StatesAir::AIR_DESCENDING) descended = true;
    if (descended) {
      EXPECT_EQ(trace[i].state, VantuTarget::StatesAir::AIR_DESCENDING);
    }
  }
  EXPECT_TRUE(descended);
  EXPECT_EQ(trace.back().state, VantuTarget::StatesAir::GROUND) << "landed again";
}

TEST_F(PhysicalSphereTest, DeactivatingShowsABallAtRestWhereItStopped) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  body->SetVelocity({3, 0, 4});
  Step(10);
  const Vector3 where = body->GetPosition();
  // Deactivating makes the body kinematic, which is what holds it in place during the later steps.
  // The record's motion is zeroed at once, without waiting for a step, so its readers do not see a
  // ball that still seems to roll.
  sphere->SetActive(false);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(target->velocity, Vec3::ZERO);
  EXPECT_EQ(target->angularVelocity, Vec3::ZERO);
  EXPECT_EQ(target->velocityMagnitude, 0);
  EXPECT_NEAR(Vec3::Distance(target->position, where), 0, 1e-4f);
  Step(10);
  EXPECT_NEAR(Vec3::Distance(body->GetPosition(), where), 0, 1e-4f);
}

TEST_F(PhysicalSphereTest, ResetReArmsTheBallAndRaisesTheAirLimit) {
  Floor();
  MakeBall({0, 0.5f, 0});
  // The tolerance of 0.001 is fine enough to tell 68.571 from the 68 that set-up gives.
  EXPECT_NEAR(sphere->forceLimitAir(), 600 * 0.4f / 3.5f, 1e-3f);
  // The air state, the autopilot and the brake are all put in a non-default condition, so that the
  // checks after Reset prove something.
  target->stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
  sphere->AutoPilot({0, 0, 1}, 3);
  sphere->AutoBrake(false, OrientedPoint::zero());
  sphere->Reset();
  EXPECT_EQ(target->stateAir, VantuTarget::StatesAir::GROUND);
  EXPECT_FALSE(sphere->autoPiloting);
  EXPECT_FALSE(sphere->properties().autoBraking);
  EXPECT_EQ(target->groundNormal, Vec3::UP);
  EXPECT_EQ(target->groundType, VantuTarget::GroundType::TERRAIN);
  EXPECT_EQ(sphere->activeCollisions().GetCollisionsCount(), 0);
}

TEST_F(PhysicalSphereTest, RespawnPutsTheBallAtThePoseHeadingItsWay) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  body->SetVelocity({5, 0, 0});
  Step(5);
  // A yaw of 90 degrees turns forward from +z to +x, hence the expected heading of (1, 0, 0). The
  // ball was already rolling along +x, but its velocity must be gone while the heading comes from
  // the pose.
  const OrientedPoint spawn({10, 0.5f, 3}, engine::Quat::Euler(0, 90, 0));
  sphere->SetToPositionAndOrientation(spawn);
  sphere->Reset();
  EXPECT_EQ(body->GetVelocity(), Vec3::ZERO);
  EXPECT_NEAR(Vec3::Distance(target->position, spawn.position), 0, 1e-4f);
  EXPECT_NEAR(Vec3::Distance(sphere->properties().heading, {1, 0, 0}), 0, 1e-4f);
  EXPECT_EQ(target->heading, sphere->properties().heading);
}

TEST_F(PhysicalSphereTest, AutoBrakeStopsTheBallOrSlidesItOntoThePose) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  // Without snap, at crawling speed: ends at the next step.
  body->SetVelocity({0.05f, 0, 0});
  // Stepping first lets the record take over the velocity that was just set on the body.
  Step();
  sphere->AutoBrake(false, OrientedPoint::zero());
  Step();
  EXPECT_FALSE(sphere->properties().autoBraking);

  // With snap: slides 2 % of the way per step and stops within 0.01 of the pose.
  body->SetVelocity({8, 0, 0});
  Step();
  const OrientedPoint pose({2, 0.5f, 1}, engine::Quat::Euler(0, 180, 0));
  sphere->AutoBrake(true, pose);
  EXPECT_EQ(target->snapLocation.position, pose.position);
  EXPECT_TRUE(sphere->properties().autoBraking);
  int steps = 0;
  // The bound turns a brake that never ends into a failed check instead of an endless loop.
  while (sphere->properties().autoBraking && steps < 2000) {
    Step();
    ++steps;
  }
  EXPECT_FALSE(sphere->properties().autoBraking);
  // The slide alone leaves 0.98 to the power of 100, about 0.13, of the way after 100 steps. From
  // roughly 2 away that is still near 0.3, far outside the 0.01 at which it stops.
  EXPECT_GT(steps, 100) << "a slide of 2 % per step takes a while";
  EXPECT_LT(Vec3::Distance(body->GetPosition(), pose.position), 0.02f);
  Swipe({0, 50});
  Step();
  EXPECT_EQ(firstTouches, 1) << "input comes back once braking ended";
}

TEST_F(PhysicalSphereTest, AutoBrakeBlocksInputUntilItEnds) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  body->SetVelocity({0, 0, 10});
  Step();
  sphere->AutoBrake(false, OrientedPoint::zero());
  Swipe({0, 50});
  // The swipe is queued after braking began and must outlast these steps in the container. Three
  // steps have to bring the speed from 10 to below 6.4, which is two cuts of a fifth.
  Step(3);
  EXPECT_EQ(firstTouches, 0);
  EXPECT_EQ(input->inputContainer, Vector2(0, 50));
  EXPECT_LT(std::abs(body->GetVelocity().z), 10 * 0.8f * 0.8f);
}

TEST_F(PhysicalSphereTest, AutoPilotRollsTheBallAlongTheDirectionUntilItMatches) {
  // On ice: on a gripping floor the rolling contact holds the ball below the target speed.
  auto ice = std::make_shared<engine::PhysicsMaterial>();
  ice->dynamicFriction = ice->staticFriction = 0;
  // Minimum uses the lower friction of the two touching materials, so the ball's own material
  // cannot bring any back.
  ice->frictionCombine = engine::PhysicsCombine::Minimum;
  Floor()->GetComponent<engine::BoxCollider>()->SetSharedMaterial(ice);
  MakeBall({0, 0.5f, 0});
  Settle();
  // Rolling against the requested direction makes the autopilot turn the ball around instead of
  // finishing almost at once.
  body->SetVelocity({-6, 0, 0});
  Step();
  engine::LogCapture log;
  sphere->AutoPilot({1, 0, 0}, 5);
  int steps = 0;
  while (sphere->autoPiloting && steps < 600) {
    Step();
    ++steps;
  }
  EXPECT_FALSE(sphere->autoPiloting);
  // Turning a ball that runs the other way takes more than a few blends.
  EXPECT_GT(steps, 10);
  EXPECT_NEAR(sphere->properties().velocityMagnitude, 5, 0.1f);
  EXPECT_GT(sphere->properties().velocity.x / sphere->properties().velocityMagnitude, 0.9f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Auto Pilot Complete!"));
  // Must come before the second AutoPilot call, since the same capture goes on collecting and that
  // call does log the start.
  EXPECT_FALSE(log.Contains("[PhysicalSphere] Auto Pilot Start!")) << "only the snapping form";

  // The snapping form tells the tutorial camera where it heads and pulls toward the pose.
  const OrientedPoint pose({0, 0.5f, 3}, engine::Quat::Euler(0, 90, 0));
  sphere->AutoPilot({1, 0, 0}, 9, pose);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Auto Pilot Start!"));
  EXPECT_EQ(target->autoPilotHeadingDirection, Vector3(1, 0, 0));
  const float before = std::abs(body->GetPosition().z - 3);
  Step(5);
  // Losing a fifth of the gap in five steps takes a pull of more than 4 % per step.
  EXPECT_LT(std::abs(body->GetPosition().z - 3), before * 0.8f);
  sphere->StopAutoPilot();
  EXPECT_FALSE(sphere->autoPiloting);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Auto Pilot Stop!"));
}

TEST_F(PhysicalSphereTest, PhysicsModeChangesBuildTheMatchingActuator) {
  Floor();
  MakeBall({0, 0.5f, 0});
  // Kept as a bare pointer for comparing identity: asking for the current mode again must not
  // rebuild the actuator.
  IPhysicalSphereActuator* normal = sphere->currentActuator();
  sphere->SetPhysicsMode(PhysicalSphere::PhysicsMode::normal);
  EXPECT_EQ(sphere->currentActuator(), normal) << "the same mode keeps the actuator";

  sphere->SetPhysicsMode(PhysicalSphere::PhysicsMode::jetpack);
  EXPECT_EQ(target->currentPhysicsMode, PhysicalSphere::PhysicsMode::jetpack);
  auto* jetpack = dynamic_cast<PhysicalSphereJetpackActuator*>(sphere->currentActuator());
  ASSERT_NE(jetpack, nullptr);
  EXPECT_EQ(jetpack->inputProcessor(), input);
  EXPECT_EQ(jetpack->vantuTarget(), target);

  for (auto bad :
       {PhysicalSphere::PhysicsMode::none, static_cast<PhysicalSphere::PhysicsMode>(7)}) {
    engine::LogCapture log;
    sphere->SetPhysicsMode(bad);
    EXPECT_EQ(sphere->currentActuator(), jetpack) << "refused: the actuator stays";
    EXPECT_EQ(jetpack->inputProcessor(), input) << "with its references";
    EXPECT_EQ(target->currentPhysicsMode, PhysicalSphere::PhysicsMode::jetpack);
    EXPECT_EQ(sphere->currentPhysicsMode(), PhysicalSphere::PhysicsMode::jetpack);
    // The capture is made anew in each pass, so each refused mode has to log exactly one error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
  Settle();
  Swipe({0, 30});
  Step();
  EXPECT_EQ(firstTouches, 1) << "the kept actuator still drives the ball";
}

TEST_F(PhysicalSphereTest, TheRecordFollowsTheBodyEveryStepAndFrame) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  body->SetVelocity({3, 0, 4});
  Step(2);
  EXPECT_NEAR(Vec3::Distance(target->position, body->GetPosition()), 0, 1e-5f);
  EXPECT_NEAR(target->velocityHorizontalSqrMagnitude,
              target->velocity.x * target->velocity.x + target->velocity.z * target->velocity.z,
              1e-4f);
  EXPECT_NEAR(Vec3::Magnitude(target->heading), 1, 1e-4f);
  // A velocity of (3, 0, 4) points to z = 4 / 5 = 0.8, so 0.7 leaves room for what two steps of
  // rolling change.
  EXPECT_GT(target->heading.z, 0.7f);
  EXPECT_EQ(target->headingDirection, 1);
  EXPECT_FALSE(target->isOnMovingObject);
  EXPECT_FLOAT_EQ(target->relativeVelocityMagnitude, Vec3::Magnitude(target->relativeVelocity));
}

TEST_F(PhysicalSphereTest, ASwipeInTheTransitionStepsMovesNothingButCountsAsTheFirstTouch) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  // Thrown up, the ball soon counts steps off the ground; the loop below stops at 2, which leaves
  // the next step well inside the five of the transition.
  body->SetVelocity({0, 8, 0});
  while (sphere->properties().inAirFrameCount < 2) Step();
  ASSERT_FALSE(sphere->properties().isInAir);
  Swipe({0, 60});
  Step();
  EXPECT_EQ(firstTouches, 1);
  EXPECT_NEAR(body->GetVelocity().z, 0, 1e-4f) << "neither the ground nor the air push applied";
  // Spin about x is what a push toward +z would cause, so this rules out the torque as the line
  // above rules out the force.
  EXPECT_NEAR(body->GetAngularVelocity().x, 0, 1e-4f);
}

TEST_F(PhysicalSphereTest, ABallSetUpWithoutARecordSaysSoAndRollsOnceLinked) {
  Floor();
  engine::GameObject* go = engine::GameObject::Create("Ball");
  // The parts are put together by hand because the record has to be left out. They go into the
  // fixture's own members, which the later calls and checks use.
  go->SetActive(false);
  go->GetTransform()->SetPosition({0, 0.5f, 0});
  go->AddComponent<engine::SphereCollider>();
  body = go->AddComponent<engine::Rigidbody>();
  input = go->AddComponent<GameInputProcessor>();
  sphere = go->AddComponent<PhysicalSphere>();
  {
    engine::LogCapture log;
    go->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no VantuTarget"));
  }
  EXPECT_EQ(sphere->currentActuator(), nullptr);
  // Active and interactable but without an actuator, the ball must step without reaching for the
  // record it lacks.
  sphere->SetActive(true);
  sphere->SetInteractable(true);
  Step(3);  // a ball without its record does nothing, and does not fail

  target = go->AddComponent<VantuTarget>();
  // Linking the record builds the actuator that set-up could not, and the ball then plays like any
  // other without being activated again.
  sphere->SetVantuTarget(target);
  ASSERT_NE(sphere->currentActuator(), nullptr);
  EXPECT_EQ(sphere->currentActuator()->vantuTarget(), target);
  Settle();
  Swipe({0, 40});
  Step();
  EXPECT_EQ(firstTouches, 1);
  EXPECT_GT(body->GetVelocity().z, 0.2f);
}

// Collision stays of the floor, with their normal impulse.
class ImpulseRecorder : public engine::Component {
 public:
  float lastImpulse = 0;
  void OnCollisionStay(const engine::Collision& c) override {
    // Starts from zero at each callback, so the value is the sum over the contact points of one
    // step and not a running total. If a step brings no callback, the previous value remains.
    lastImpulse = 0;
    for (const engine::ContactPoint& point : c.GetContacts()) lastImpulse += point.impulse;
  }
};

TEST_F(PhysicalSphereTest, ExtraGravityPressesARollingBallOntoTheGround) {
  auto ice = std::make_shared<engine::PhysicsMaterial>();
  ice->dynamicFriction = ice->staticFriction = 0;
  ice->frictionCombine = engine::PhysicsCombine::Minimum;
  Floor()->GetComponent<engine::BoxCollider>()->SetSharedMaterial(ice);
  MakeBall({0, 0.5f, 0});
  auto* recorder = sphere->GetGameObject()->AddComponent<ImpulseRecorder>();
  Settle();
  const float g = 9.81f;
  // Holding the ball up for one step takes mass x gravity x step time, which is 49.05 times DT
  // here.
  EXPECT_NEAR(recorder->lastImpulse, 5 * g * DT, 0.1f) << "at rest only gravity";
  struct Case {
    float speed;
    float extra;  // the added downward acceleration
  };
  // The extra acceleration in these cases is twice the speed but no more than 20: speed 5 gives
  // 10, while 10 and 25 both give 20. At speed 5 the floor thus bears 5 x 19.81 = 99.05 times DT.
  for (const Case& c : {Case{5, 10}, Case{10, 20}, Case{25, 20}}) {
    // Restores the forward speed in each step and leaves the vertical velocity to the physics,
    // since changing it would falsify the contact impulse. Probes of earlier passes go on running,
    // but the newest one steps last, so its speed is the one that holds. The case is captured by
    // value because the probe outlives the loop pass.
    Probe([this, c] { body->SetVelocity({0, body->GetVelocity().y, c.speed}); });
    Step(10);
    EXPECT_NEAR(recorder->lastImpulse, 5 * (g + c.extra) * DT, 0.15f) << c.speed;
  }
}

TEST_F(PhysicalSphereTest, ThePadPathSteersTheMotionAndPushesAlongTheHeading) {
  Floor();
  MakeBall({0, 0.5f, 0});
  Settle();
  // Switches the global input type for this test and sets it back when the scope ends, however the
  // test is left, so that later tests get swipe input again.
  struct PadInput {
    PadInput() { GameConfig::INPUT_TYPE = 2; }
    ~PadInput() { GameConfig::INPUT_TYPE = 1; }
  } pad;
  body->SetVelocity({0, 0, 8});
  Step();
  // Steering right by x = 1 for one step: lerp(100, 150, h) x (1 - 0.5 f) degrees per second.
  const PhysicalSphereProperties& p = sphere->properties();
  input->inputContainer = {1, 0};
  const Vector3 before = body->GetVelocity();
  Step();
  const float h = engine::Mathf::Clamp01(PhysicalSphere::GetHandlingValue(p));
  const float f = engine::Mathf::Clamp01(p.relativeVelocityMagnitude / 26);
  // With h = 1 at speed 8, f is 0.31 and the rate 150 x 0.85, about 127 degrees per second, or
  // some 2 degrees in a sixtieth of a second. The angle is measured in the horizontal plane, and
  // the wide tolerance allows for what contact with the floor does to the motion.
  const float expected = DT * engine::Mathf::Lerp(100, 150, h) * (1 - 0.5f * f);
  const float turned =
      Vec3::SignedAngle(Vector3(before.x, 0, before.z),
                        Vector3(body->GetVelocity().x, 0, body->GetVelocity().z), Vec3::UP);
  EXPECT_NEAR(turned, expected, expected * 0.25f);
  EXPECT_EQ(firstTouches, 1);
  EXPECT_EQ(input->inputContainer, Vector2(1, 0)) << "the pad direction is read, not taken";

  // Pushing forward along the heading.
  input->inputContainer = {0, 1};
  const float speed = Vec3::Magnitude(body->GetVelocity());
  // One assignment feeds all ten steps, because the pad direction stays in the container.
  Step(10);
  EXPECT_GT(Vec3::Magnitude(body->GetVelocity()), speed);
}

}  // namespace
}  // namespace game
