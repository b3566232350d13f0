/*
 * Checks how a swipe becomes a push on the ball, in two layers. The HandlingModel tests call the
 * PhysicalSphere formulas directly on a hand-filled properties record, so no physics runs in them.
 * The MeasuredPush tests let PhysicalSphereNormalActuator push a real body, advance one frame and
 * work the force and torque back from the change in velocity. Their expected values come from the
 * same formulas, so a wrong formula shows up in the first layer and wrong splitting or capping in
 * the second. Gravity and GameConfig are global state, so whatever changes them puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PhysicalSphereNormalActuator.h"
#include "src/foundation/GameConfig.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector3;

constexpr float DT = 1.0f / 60.0f;

// The record as play leaves it at a level start.
PhysicalSphereProperties PlayRecord() {
  PhysicalSphereProperties p;
  p.maxTopSpeed = p.topSpeed = GameConfig::TOPSPEED_MAX;
  p.handling = GameConfig::HANDLING_MAX;
  p.forceLimitAir = 600 * 0.4f / 3.5f;
  return p;
}

// Sets the absolute and the relative motion alike, as on ground that stands still. The magnitudes
// are stored fields, not derived ones, so they must be written together with the vectors.
void Moving(PhysicalSphereProperties& p, const Vector3& velocity) {
  p.velocity = p.relativeVelocity = velocity;
  p.velocityMagnitude = p.relativeVelocityMagnitude = Vec3::Magnitude(velocity);
}

TEST(HandlingModel, HandlingValueRisesWithTheRelativeSpeed) {
  struct Case {
    float relativeSpeed;
    float handling;
    float expected;
  };
  // The expected values run linearly from 0.9 at rest to the record's handling at 22 and stay
  // there above it. For speed 11 and handling 1.5 that is 0.9 + 0.6 x 0.5 = 1.2. A handling below
  // 0.9 makes the value fall with speed instead: 0.5 gives 0.7 at 11.
  const Case cases[] = {{0, 1.5f, 0.9f},  {11, 1.5f, 1.2f}, {22, 1.5f, 1.5f}, {40, 1.5f, 1.5f},
                        {11, 0.9f, 0.9f}, {11, 0.5f, 0.7f}, {0, 1.25f, 0.9f}, {22, 1.25f, 1.25f}};
  for (const Case& c : cases) {
    PhysicalSphereProperties p = PlayRecord();
    p.handling = c.handling;
    p.relativeVelocityMagnitude = c.relativeSpeed;
    p.velocityMagnitude = 99;  // only the relative speed counts
    EXPECT_NEAR(PhysicalSphere::GetHandlingValue(p), c.expected, 1e-5f)
        << c.relativeSpeed << " " << c.handling;
  }
}

TEST(HandlingModel, GripTakesTheSurfaceShareClamped) {
  PhysicalSphereProperties p;
  EXPECT_FLOAT_EQ(PhysicalSphere::GetGripValue(p), 0.9f);
  p.isOnSlippery = true;
  EXPECT_FLOAT_EQ(PhysicalSphere::GetGripValue(p), 0.1f);
  // Values outside 0 to 1 show the clamp: a negative share gives no grip and 3 gives full grip.
  // Ground and torque pushes split by this value, so neither part may turn negative.
  p.gripSlippery = -2;
  EXPECT_FLOAT_EQ(PhysicalSphere::GetGripValue(p), 0);
  p.isOnSlippery = false;
  p.gripNormal = 3;
  EXPECT_FLOAT_EQ(PhysicalSphere::GetGripValue(p), 1);
}

TEST(HandlingModel, ForceAttenuatorFadesToNothingAtTopSpeed) {
  // Pairs of speed and remaining share of the push. The fade is slow at first and steep near the
  // end: 0.85 is left at 20 but nothing at 22. Speeds beyond either end, such as 30 and -4, give
  // the end values 0 and 1.
  const float expected[][2] = {{0, 1},        {5, 0.9908f},  {10, 0.9788f}, {15, 0.9560f},
                               {18, 0.9209f}, {20, 0.8503f}, {21, 0.7384f}, {22, 0},
                               {30, 0},       {-4, 1}};
  for (const auto& row : expected) {
    PhysicalSphereProperties p = PlayRecord();
    p.velocityMagnitude = row[0];
    p.relativeVelocityMagnitude = 0;  // the player's fade follows the absolute speed
    EXPECT_NEAR(PhysicalSphere::GetForceAttenuator(p), row[1], 1e-4f) << row[0];
  }
  EXPECT_FLOAT_EQ(PhysicalSphere::ForceAttenuator(5, 0), 0) << "no top speed, no push";
}

TEST(HandlingModel, OnlyTheForwardPartOfAPushIsAttenuated) {
  PhysicalSphereProperties p = PlayRecord();
  // At 22 the attenuator is 0, so the part of a push that points along the motion vanishes
  // entirely and whatever is left must be the unattenuated part.
  Moving(p, {0, 0, 22});
  const float power = GameConfig::FORCE_POWER_GROUND();
  EXPECT_NEAR(Vec3::Magnitude(PhysicalSphere::GetConstrainedForceGround({0, 0, 10}, p)), 0, 1e-3f);
  const Vector3 side = PhysicalSphere::GetConstrainedForceGround({10, 0, 0}, p);
  EXPECT_NEAR(Vec3::Distance(side, {10 * power, 0, 0}), 0, 1e-3f);
  const Vector3 back = PhysicalSphere::GetConstrainedForceGround({0, 0, -10}, p);
  EXPECT_NEAR(Vec3::Distance(back, {0, 0, -10 * power}), 0, 1e-3f);
  // A diagonal push keeps its sideways half.
  const Vector3 diagonal = PhysicalSphere::GetConstrainedForceGround({10, 0, 10}, p);
  EXPECT_NEAR(Vec3::Distance(diagonal, {10 * power, 0, 0}), 0, 1e-3f);

  // The frame follows the motion, not the world: moving along +x, a +z push is sideways.
  Moving(p, {22, 0, 0});
  const Vector3 across = PhysicalSphere::GetConstrainedForceGround({0, 0, 10}, p);
  EXPECT_NEAR(Vec3::Distance(across, {0, 0, 10 * power}), 0, 1e-3f);

  // At rest the world axes stand in: forward is +z.
  PhysicalSphereProperties still = PlayRecord();
  // With no relative velocity there is no direction of motion to build the frame from, yet the
  // fade still reads the absolute speed. The +z push therefore counts as forward and is cancelled.
  still.velocityMagnitude = 22;  // absolute speed at top, relative speed 0
  const Vector3 atRest = PhysicalSphere::GetConstrainedForceAir({0, 0, 10}, still);
  EXPECT_NEAR(Vec3::Magnitude(atRest), 0, 1e-4f);
}

TEST(HandlingModel, SlowStartNudgesASmallSwipeOnARestingBall) {
  struct Case {
    float relativeSpeed;
    float swipe;
    float factor;  // of the unreduced push
  };
  // The reduction needs both a relative speed below 0.2 and a swipe shorter than 4; reaching
  // either bound gives the full push. Inside them the factor is the speed plus 0.02, so 0.1 gives
  // 0.12.
  const Case cases[] = {{0, 3, 0.02f},     {0, 3.99f, 0.02f}, {0, 4, 1},   {0.1f, 2, 0.12f},
                        {0.19f, 1, 0.21f}, {0.2f, 1, 1},      {0.5f, 3, 1}};
  for (const Case& c : cases) {
    PhysicalSphereProperties p = PlayRecord();
    Moving(p, {0, 0, 0});
    p.relativeVelocity = {c.relativeSpeed, 0, 0};
    p.relativeVelocityMagnitude = c.relativeSpeed;
    const Vector3 swipe{0, 0, -c.swipe};  // backward: never attenuated
    // A turn by 0 degrees leaves the swipe as it is.
    const Vector3 force =
        PhysicalSphere::GetConstrainedForceGround(engine::Quat::AngleAxis(0, Vec3::UP) * swipe, p);
    const float unreduced = c.swipe * GameConfig::FORCE_POWER_GROUND();
    EXPECT_NEAR(Vec3::Magnitude(force), unreduced * c.factor, 1e-3f)
        << c.relativeSpeed << " " << c.swipe;
  }
}

// Pushes measured on a real body: a step's velocity change gives the force, the spin change the
// torque (solid sphere of mass 5 and radius 0.5: inertia 0.5).
class MeasuredPush : public ::testing::Test {
 protected:
  // Declared first so that it exists before the constructor body creates the game object and is
  // destroyed after the destructor body has run.
  engine::Engine engine;
  engine::Rigidbody* rb = nullptr;
  PhysicalSphereProperties p = PlayRecord();

  MeasuredPush() {
    // Without gravity and angular drag, the push accounts for the velocity and spin changes that
    // Measure reads.
    engine::Physics::SetGravity({0, 0, 0});
    engine::GameObject* go = engine::GameObject::Create("body");
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(5);
    rb->SetAngularDrag(0);
    // Raised far above what the pushes produce, since a spin cut off at the limit would be
    // measured as too small a torque.
    rb->SetMaxAngularVelocity(1000);
    p.rigidBody = rb;
  }
  ~MeasuredPush() override { engine::Physics::SetGravity({0, -9.81f, 0}); }

  struct Push {
    Vector3 force;
    Vector3 torque;
  };
  // Force is mass times velocity change over time, so a change of 2 in 1/60 s means 5 x 2 x 60 =
  // 600. Torque works the same way with the inertia 0.4 x 5 x 0.5 x 0.5 = 0.5. The body is stopped
  // afterwards so that pushes do not add up, while the record keeps the motion set by Moving and
  // the formulas still see a moving ball.
  Push Measure() {
    const Vector3 v0 = rb->GetVelocity();
    const Vector3 w0 = rb->GetAngularVelocity();
    engine.RunFrame();
    Push push{(rb->GetVelocity() - v0) * 5.0f / DT, (rb->GetAngularVelocity() - w0) * 0.5f / DT};
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
    return push;
  }
};

TEST_F(MeasuredPush, GroundPushSplitsByGripAndIsCapped) {
  engine.RunFrame();
  p.isOnGround = true;
  Moving(p, {5, 0, 0});
  // Taken before the pushes and reused for both surfaces, because slipperiness changes the grip
  // share but not the handling value.
  const float hv = PhysicalSphere::GetHandlingValue(p);
  const Vector3 swipe{0, 0, 10};
  PhysicalSphereNormalActuator::ApplyGroundForce(swipe, p);
  Push push = Measure();
  const Vector3 f = PhysicalSphere::GetConstrainedForceGround(swipe, p);
  EXPECT_NEAR(Vec3::Distance(push.force, hv * 0.9f * f), 0, 0.05f);
  // Up crossed with a +z force gives a torque about +x, which rolls the ball toward +z, the way it
  // is pushed.
  EXPECT_NEAR(Vec3::Distance(push.torque, Vec3::Cross(Vec3::UP, hv * 0.1f * f)), 0, 0.05f);

  // Ice: nine tenths roll.
  p.isOnSlippery = true;
  PhysicalSphereNormalActuator::ApplyGroundForce(swipe, p);
  push = Measure();
  EXPECT_NEAR(Vec3::Distance(push.force, hv * 0.1f * f), 0, 0.05f);
  EXPECT_NEAR(Vec3::Distance(push.torque, Vec3::Cross(Vec3::UP, hv * 0.9f * f)), 0, 0.05f);

  // A huge swipe: the force stops at 600 x handling / 1.5, the torque has no cap.
  p.isOnSlippery = false;
  // The cap scales with handling: 600 at 1.5 and 600 x 0.9 / 1.5 = 360 at 0.9. The swipe is
  // sideways to the +x motion, so no fade hides the cap.
  for (float handling : {1.5f, 0.9f}) {
    p.handling = handling;
    const Vector3 huge{0, 0, -1000};
    PhysicalSphereNormalActuator::ApplyGroundForce(huge, p);
    push = Measure();
    EXPECT_NEAR(Vec3::Magnitude(push.force), 600 * handling / 1.5f, 0.5f) << handling;
    const float torque = PhysicalSphere::GetHandlingValue(p) * 0.1f *
                         Vec3::Magnitude(PhysicalSphere::GetConstrainedForceGround(huge, p));
    // The tolerance is relative because this torque is far larger than those above.
    EXPECT_NEAR(Vec3::Magnitude(push.torque), torque, torque * 1e-3f) << handling;
  }

  // Not on the ground: nothing.
  p.isOnGround = false;
  PhysicalSphereNormalActuator::ApplyGroundForce(swipe, p);
  push = Measure();
  EXPECT_NEAR(Vec3::Magnitude(push.force), 0, 1e-4f);
}

TEST_F(MeasuredPush, AirPushIsWeakAndCappedWhileItsSteeringGrowsWithTheSwipe) {
  engine.RunFrame();
  p.isInAir = true;
  Moving(p, {0, 0, 10});
  const float hv = PhysicalSphere::GetHandlingValue(p);
  const Vector3 swipe{3, 0, 0};
  PhysicalSphereNormalActuator::ApplyAirForce(swipe, p);
  Push push = Measure();
  EXPECT_NEAR(Vec3::Distance(push.force, hv * PhysicalSphere::GetConstrainedForceAir(swipe, p)), 0,
              0.02f);
  // The torque is built from the raw swipe times 0.3, not from the constrained air force, so it
  // escapes both the fade and the cap.
  EXPECT_NEAR(Vec3::Distance(push.torque, hv * Vec3::Cross(Vec3::UP, swipe * 0.3f)), 0, 0.02f);

  // Both lengths exceed the force cap of 240 / 3.5 = 68.57, so the force stays equal while the
  // torque goes from 150 to 600 times the handling value.
  for (float length : {500.0f, 2000.0f}) {
    const Vector3 longSwipe{length, 0, 0};
    PhysicalSphereNormalActuator::ApplyAirForce(longSwipe, p);
    push = Measure();
    EXPECT_NEAR(Vec3::Magnitude(push.force), 600 * 0.4f / 3.5f, 0.05f) << length;
    EXPECT_NEAR(Vec3::Magnitude(push.torque), hv * length * 0.3f, hv * length * 0.3f * 1e-3f)
        << length;
  }
  p.isInAir = false;
  PhysicalSphereNormalActuator::ApplyAirForce(swipe, p);
  EXPECT_NEAR(Vec3::Magnitude(Measure().force), 0, 1e-4f);
}

TEST(HandlingModel, TheGoalBallSensitivityDoublesThePushPowers) {
  PhysicalSphereProperties p = PlayRecord();
  Moving(p, {1, 0, 0});
  const Vector3 swipe{0, 0, -5};
  const Vector3 normal = PhysicalSphere::GetConstrainedForceGround(swipe, p);
  // The flag is read at each call, so the same record and swipe give two results. It is global and
  // must be false again before other tests run.
  GameConfig::isPVPGame = true;
  const Vector3 doubled = PhysicalSphere::GetConstrainedForceGround(swipe, p);
  GameConfig::isPVPGame = false;
  EXPECT_NEAR(Vec3::Distance(doubled, normal * 2.0f), 0, 1e-4f);
}

}  // namespace
}  // namespace game
