/*
 * Runs powerup components on live scene objects, advances the engine with Step() and reads the
 * outcome from callback counters, colliders, bodies and transforms. The timed powerups take their
 * duration through Init before the first step, and everything they do is then observed only
 * between steps. Tests that need a physical ball call MakeBall first, because they reach it
 * through the fixture's shared sphere and body pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/BouncePowerup.h"
#include "src/ball/body/MagnetPowerup.h"
#include "src/ball/body/PowerBomb.h"
#include "src/ball/body/PowerupBehaviour.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector3;

// Reports its callbacks through integers owned by the test, so the counts can still be read after
// the component has removed itself. Both pointers start null and are dereferenced without a check,
// so they must be set before the first step.
class CountingPowerup : public PowerupBehaviour {
 public:
  int* activations = nullptr;
  int* deactivations = nullptr;
  void OnActivate() override { ++*activations; }
  void OnDeactivate() override { ++*deactivations; }
};

class Powerups : public testing::BallScene {};

TEST_F(Powerups, APowerupSwitchesOnAtItsStartAndOffWhenItsTimeRunsOut) {
  struct Case {
    float duration;
    // Half a second is expected to last 30 frames, which makes one step 1/60 of a second.
    int framesOn;  // frames after the start frame before it switched off
  };
  for (const Case& c : {Case{0, 0}, Case{0.5f, 30}}) {
    int on = 0;
    int off = 0;
    engine::GameObject* go = engine::GameObject::Create("ball");
    // The object stays inactive until the counters and the duration are in place, so the powerup
    // cannot start half configured.
    go->SetActive(false);
    auto* powerup = go->AddComponent<CountingPowerup>();
    powerup->activations = &on;
    powerup->deactivations = &off;
    powerup->Init(c.duration);
    go->SetActive(true);
    // A Ref turns false once its component is destroyed, while the raw pointer would dangle and
    // could not be tested.
    engine::Ref<CountingPowerup> alive = powerup;
    Step();
    EXPECT_EQ(on, 1) << c.duration;
    int frames = 0;
    // The cap of 100 frames turns a powerup that never ends into a failed expectation on off
    // instead of an endless loop.
    while (off == 0 && frames < 100) {
      Step();
      ++frames;
    }
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    // One frame of slack either way: 29 to 31 frames pass for half a second, and 0 or 1 for a zero
    // duration.
    EXPECT_NEAR(frames, c.framesOn, 1) << c.duration;
    // The removal is checked one step after switching off. Only the component may go, so the
    // object's transform must still be there.
    Step();
    EXPECT_FALSE(alive) << "it removed itself";
    EXPECT_NE(go->GetTransform(), nullptr);
  }
}

TEST_F(Powerups, StartingWithoutInitIsAnErrorAndNeverSwitchesOn) {
  int on = 0;
  int off = 0;
  engine::LogCapture log;
  auto* powerup = engine::GameObject::Create("ball")->AddComponent<CountingPowerup>();
  powerup->activations = &on;
  powerup->deactivations = &off;
  // Several steps are run so that a late activation would be caught as well as one on the first
  // frame.
  Step(5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Please call Init first"));
  EXPECT_EQ(on, 0);
  EXPECT_EQ(off, 0);
}

TEST_F(Powerups, BounceMakesTheBallsOwnColliderBouncyForAWhile) {
  auto shared = std::make_shared<engine::PhysicsMaterial>();
  shared->bounciness = 0.2f;
  engine::GameObject* go = engine::GameObject::Create("ball");
  auto* collider = go->AddComponent<engine::SphereCollider>();
  collider->SetSharedMaterial(shared);
  auto* bounce = go->AddComponent<BouncePowerup>();
  bounce->Init(0.1f);
  Step();
  // The powerup has to change the collider's own material. Writing 1 into the shared one would
  // make every collider using it bouncy.
  EXPECT_FLOAT_EQ(collider->GetMaterial().bounciness, 1);
  EXPECT_FLOAT_EQ(shared->bounciness, 0.2f) << "others sharing the material keep theirs";
  // 0.1 seconds is about 6 frames, so ten steps pass the end with room to spare.
  Step(10);
  EXPECT_FLOAT_EQ(collider->GetMaterial().bounciness, 0.2f);
}

TEST_F(Powerups, BounceReallyBounces) {
  Floor();
  // Drops a ball from a height of 3 and returns the highest centre position it reaches while
  // moving up after landing, or 0 if it never moves up. The 120 steps cover two seconds of fall
  // and rebound.
  auto reboundHeight = [this](bool bouncy) {
    MakeBall({0, 3, 0});
    sphere->SetActive(false);  // a plain falling body, no extra ground gravity
    body->SetIsKinematic(false);
    if (bouncy) sphere->GetGameObject()->AddComponent<BouncePowerup>()->Init(10);
    bool landed = false;
    float rebound = 0;
    for (int i = 0; i < 120; ++i) {
      Step();
      // A resting ball has its centre at 0.5, so 0.6 counts as landed just before or at contact.
      if (body->GetPosition().y < 0.6f) landed = true;
      if (landed && body->GetVelocity().y > 0) rebound = std::max(rebound, body->GetPosition().y);
    }
    // The ball is destroyed at once so that the second call does not drop its ball onto the first.
    engine::DestroyImmediate(sphere->GetGameObject());
    return rebound;
  };
  EXPECT_LT(reboundHeight(false), 0.6f);
  EXPECT_GT(reboundHeight(true), 0.9f);
}

TEST_F(Powerups, TheMagnetPressesOnlySidewaysToTheMotionWhileTheBallIsFast) {
  // With world gravity off, it cannot be what holds the ball against the floor or the wall.
  engine::Physics::SetGravity({0, 0, 0});
  Floor();
  MakeBall({0, 0.5f, 0});
  auto* magnet = sphere->GetGameObject()->AddComponent<MagnetPowerup>();
  magnet->Init(100);
  EXPECT_EQ(magnet->rigidBody.Get(), body);
  EXPECT_EQ(magnet->physicalSphereBehaviour.Get(), sphere);
  Step(3);
  ASSERT_EQ(sphere->activeCollisions().GetCollisionsCount(), 1);
  EXPECT_FALSE(magnet->previousHitPoints.empty());
  // The remembered points lie on the floor's surface at height 0, not at the ball's centre.
  for (const Vector3& point : magnet->previousHitPoints) EXPECT_NEAR(point.y, 0, 0.02f);

  // Slow: straight toward the contact, so the ball is held down.
  body->SetVelocity({0.5f, 0, 0});
  Step(30);
  EXPECT_NEAR(body->GetPosition().y, 0.5f, 0.02f);

  // Fast along a wall: the pull stays across the motion, the speed is neither cut nor raised.
  // Frictionless, so any change of speed would be the magnet's.
  engine::GameObject* wall = Box({1.1f, 5, 0}, {0.2f, 10, 100});
  auto ice = std::make_shared<engine::PhysicsMaterial>();
  ice->dynamicFriction = ice->staticFriction = 0;
  ice->frictionCombine = engine::PhysicsCombine::Minimum;
  wall->GetComponent<engine::BoxCollider>()->SetSharedMaterial(ice);
  // With the floor gone, the wall is the only surface left to hold the ball.
  engine::DestroyImmediate(engine::GameObject::Find("floor"));
  // The wall is centred at x 1.1 and 0.2 thick, so its near face is at x 1. A ball of radius 0.5
  // centred at x 0.5 just touches it.
  sphere->SetToPositionAndOrientation(OrientedPoint({0.5f, 5, 0}, engine::Quat::IDENTITY));
  sphere->Reset();
  Step(5);
  body->SetVelocity({0, 0, 6});
  Step(30);
  EXPECT_NEAR(body->GetPosition().x, 0.5f, 0.05f) << "stuck to the wall";
  // Thirty steps are half a second, so a drag of 0.2 takes about a tenth of the speed: 6 * (1 -
  // 0.1) = 5.4.
  EXPECT_NEAR(body->GetVelocity().z, 6 * (1 - 0.2f * DT * 30), 0.1f) << "only drag slowed it";
}

TEST_F(Powerups, TheMagnetPullsBackOntoASurfaceTheRayStillReaches) {
  engine::Physics::SetGravity({0, 0, 0});
  Floor();
  MakeBall({0, 0.5f, 0});
  auto* magnet = sphere->GetGameObject()->AddComponent<MagnetPowerup>();
  magnet->Init(100);
  Step(3);
  // Lifted just off: the old contact point is within the ray's reach, the ball comes back.
  sphere->SetToPositionAndOrientation(OrientedPoint({0, 0.7f, 0}, engine::Quat::IDENTITY));
  sphere->Reset();
  Step(30);
  // The ball started 0.2 above its resting height of 0.5, so ending below 0.6 means it covered at
  // least half the gap.
  EXPECT_LT(body->GetPosition().y, 0.6f);
  // Far off: nothing pulls.
  sphere->SetToPositionAndOrientation(OrientedPoint({0, 3, 0}, engine::Quat::IDENTITY));
  sphere->Reset();
  Step(30);
  // Without gravity or a pull, nothing moves the ball from where it was put.
  EXPECT_NEAR(body->GetPosition().y, 3, 0.01f);
}

TEST_F(Powerups, TheBombRidesAboveItsHolderOrSitsOnIt) {
  engine::GameObject* holderObject = engine::GameObject::Create("holder");
  auto* holder = holderObject->AddComponent<VantuTarget>();
  holder->position = {3, 1, 2};
  engine::GameObject* bombObject = engine::GameObject::Create("bomb");
  auto* trigger = bombObject->AddComponent<engine::SphereCollider>();
  trigger->SetIsTrigger(true);
  engine::GameObject* model = engine::GameObject::Create("model");
  // The model is a child of the bomb, so its spin can be measured separately from the bomb's own
  // movement.
  model->GetTransform()->SetParent(bombObject->GetTransform(), false);
  auto* bomb = bombObject->AddComponent<PowerBomb>();
  bomb->bomb = model;
  bomb->collider = trigger;

  bomb->SetCollectable();
  EXPECT_TRUE(bomb->isCollectable());
  EXPECT_TRUE(trigger->IsEnabled());
  EXPECT_EQ(bombObject->GetTransform()->GetLocalScale(), Vector3(0.8f, 0.8f, 0.8f));
  Step();
  EXPECT_EQ(bombObject->GetTransform()->GetPosition(), Vec3::ZERO) << "a lying bomb stays put";

  bomb->SetCollected(holder);
  EXPECT_FALSE(bomb->isCollectable());
  EXPECT_FALSE(trigger->IsEnabled());
  EXPECT_EQ(bombObject->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  const engine::Quaternion before = model->GetTransform()->GetRotation();
  Step(30);
  // The holder is at height 1 and the carried bomb floats 0.75 above it, giving 1.75.
  EXPECT_NEAR(Vec3::Distance(bombObject->GetTransform()->GetPosition(), {3, 1.75f, 2}), 0, 1e-5f);
  // 45 degrees in 30 frames is a spin of 90 degrees per second.
  EXPECT_NEAR(engine::Quat::Angle(before, model->GetTransform()->GetRotation()), 45, 0.5f);

  bomb->SetKilled(holder);
  Step();
  EXPECT_EQ(bomb->state, PowerBomb::State::Kill);
  EXPECT_EQ(bombObject->GetTransform()->GetLocalScale(), Vector3(1, 1, 1));
  // In the Kill state the lift is gone: the bomb sits exactly at the holder's position.
  EXPECT_NEAR(Vec3::Distance(bombObject->GetTransform()->GetPosition(), {3, 1, 2}), 0, 1e-5f);
}

}  // namespace
}  // namespace game
