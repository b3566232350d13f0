/*
 * Checks how the player's ball turns physics contacts into a ground record and into events. Tests
 * lay out floors, slopes, walls, platforms or triggers around one ball, step the scene and compare
 * the VantuTarget record with the ball's own properties and contact count. The first tests cover
 * which contact counts as ground; later ones cover triggers by tag, the beginning of a collision,
 * and terrain that moves or vanishes. Loops over slopes or strips destroy the ball and its terrain
 * after each round, so contacts do not carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collision.h"
#include "src/ball/body/TemporaryTerrainEvents.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector3;
using testing::BallScene;

using PhysicalSphereContacts = BallScene;

TEST_F(PhysicalSphereContacts, AWallBesideTheFloorLeavesTheFloorAsGround) {
  Floor();
  Box({1.0f, 2, 0}, {1, 4, 10});  // its face at x = 0.5
  MakeBall({0, 0.5f, 0});
  Settle();
  body->SetVelocity({2, 0, 0});
  Step(10);
  ASSERT_EQ(sphere->activeCollisions().GetCollisionsCount(), 2) << "touching floor and wall";
  EXPECT_NEAR(Vec3::Distance(target->groundNormal, Vec3::UP), 0, 1e-3f);
  EXPECT_EQ(sphere->properties().groundNormal, target->groundNormal);
  EXPECT_EQ(target->groundType, VantuTarget::GroundType::TERRAIN);
}

TEST_F(PhysicalSphereContacts, ATiltedFloorGivesItsNormalUnlessItIsAPipe) {
  for (const char* tag : {"Untagged", "Pipe"}) {
    engine::GameObject* slope = Box({0, -0.5f, 0}, {20, 1, 20}, Layers::TerrainStatic, tag);
    slope->GetTransform()->SetEulerAngles({0, 0, 20});
    MakeBall({0, 0.7f, 0});
    Step(20);
    ASSERT_GT(sphere->activeCollisions().GetCollisionsCount(), 0) << tag;
    // Up of a box turned 20 degrees about z is (-0.34, 0.94, 0), about 0.35 away from straight up,
    // so the 1e-3 tolerance clearly separates a tilted normal from a flat one.
    const Vector3 tilted = slope->GetTransform()->Up();
    if (std::string(tag) == "Pipe") {
      EXPECT_EQ(target->groundNormal, Vec3::UP) << "pipes report a flat floor";
      EXPECT_EQ(target->groundType, VantuTarget::GroundType::PIPE);
    } else {
      EXPECT_NEAR(Vec3::Distance(target->groundNormal, tilted), 0, 1e-3f);
      EXPECT_EQ(target->groundType, VantuTarget::GroundType::TERRAIN);
    }
    engine::DestroyImmediate(slope);
    engine::DestroyImmediate(sphere->GetGameObject());
  }
}

TEST_F(PhysicalSphereContacts, LeavingEveryContactReportsFlatTerrain) {
  engine::GameObject* slope = Box({0, -0.5f, 0}, {3, 1, 3}, Layers::TerrainStatic, "Pipe");
  slope->GetTransform()->SetEulerAngles({0, 0, 10});
  MakeBall({0, 0.6f, 0});
  Step(20);
  // A pipe reports a flat normal even while it is touched, so the change of ground type is what
  // shows that losing the contact resets the record.
  ASSERT_EQ(target->groundType, VantuTarget::GroundType::PIPE);
  body->SetVelocity({0, 8, 0});
  Step(15);
  EXPECT_EQ(sphere->activeCollisions().GetCollisionsCount(), 0);
  EXPECT_EQ(target->groundNormal, Vec3::UP);
  EXPECT_EQ(target->groundType, VantuTarget::GroundType::TERRAIN);
}

TEST_F(PhysicalSphereContacts, ContactsOffTheGroundLayersChangeNothing) {
  engine::GameObject* slope = Box({0, -0.5f, 0}, {20, 1, 20});
  slope->GetTransform()->SetEulerAngles({0, 0, 15});
  MakeBall({0, 0.6f, 0});
  Step(20);
  const Vector3 before = target->groundNormal;
  ASSERT_GT(before.x * before.x, 0.01f);
  // The layer changes under a ball that keeps touching the slope: the contact still counts, but
  // the normal stays as last recorded. A 15 degree tilt gives an x squared of about 0.067, so the
  // check above rules out a flat starting normal.
  slope->SetLayer(Layers::Default);
  Step(3);
  ASSERT_GT(sphere->activeCollisions().GetCollisionsCount(), 0);
  EXPECT_EQ(target->groundNormal, before);
}

TEST_F(PhysicalSphereContacts, TheTutorialRuleSlowsTheBallByItsSpeed) {
  engine::Physics::SetGravity({0, 0, 0});
  auto ice = std::make_shared<engine::PhysicsMaterial>();
  ice->dynamicFriction = ice->staticFriction = 0;
  // Minimum picks the smaller of the two frictions, here zero, so the strip itself takes no speed
  // and the loss measured is the rule's.
  ice->frictionCombine = engine::PhysicsCombine::Minimum;
  struct Case {
    float speed;
    float keep;
  };
  // The share kept falls evenly with speed and stops falling at 22: the rows fit 1 - 0.7 x speed /
  // 22, so 11 keeps 0.65, while 22 and 30 both keep 0.3. The spin keeps 0.2 whatever the speed of
  // the row.
  for (const Case& c : {Case{11, 0.65f}, Case{22, 0.3f}, Case{30, 0.3f}}) {
    engine::GameObject* strip = Box({0, -0.5f, 0}, {400, 1, 4}, Layers::TerrainStatic, "Tutorial");
    strip->GetComponent<engine::BoxCollider>()->SetSharedMaterial(ice);
    MakeBall({-150, 0.52f, 0});
    body->SetVelocity({c.speed, 0, 0});
    body->SetAngularVelocity({0, 0, -10});
    // The speed of the step's start is what the rule reads: the touch comes a step later.
    Vector3 atTouch{0, 0, 0};
    sphere->OnSphereCollision.Add(
        [&](const engine::Collision&, engine::Rigidbody*) { atTouch = body->GetVelocity(); });
    // The speed is set again before every step so that the touch happens at the speed of the case.
    // The loop ends once the listener has stored a velocity, or after 30 steps, and the assertion
    // then catches a ball that did not touch.
    for (int i = 0; i < 30 && atTouch == Vec3::ZERO; ++i) {
      body->SetVelocity({c.speed, 0, 0});
      Step();
    }
    ASSERT_NE(atTouch, Vec3::ZERO) << c.speed;
    // The listener sees the velocity before the slowdown, so the result is compared with that
    // reading: at 11, about 7.15 is expected with 0.22 of slack.
    EXPECT_NEAR(body->GetVelocity().x, atTouch.x * c.keep, 0.02f * c.speed) << c.speed;
    EXPECT_NEAR(body->GetAngularVelocity().z, -10 * 0.2f, 0.5f) << c.speed;
    engine::DestroyImmediate(strip);
    engine::DestroyImmediate(sphere->GetGameObject());
  }
}

TEST_F(PhysicalSphereContacts, TriggersRaiseTheEventOfTheirTagOnEnterAndLeave) {
  engine::Physics::SetGravity({0, 0, 0});
  MakeBall({0, 0, 0});
  struct Case {
    const char* tag;
    engine::OwnedEvent<PhysicalSphere, engine::Collider*>* enter;
    engine::OwnedEvent<PhysicalSphere, engine::Collider*>* exit;
  };
  // The table holds addresses of the ball's members, so it has to be built after MakeBall. A null
  // exit means that leaving must raise nothing.
  const Case cases[] = {
      {"Spawnpoint", &sphere->OnSpawnpointTriggerEnter, nullptr},
      {"Finish", &sphere->OnFinishTriggerEnter, nullptr},
      {"Collectable", &sphere->OnCollectableTriggerEnter, nullptr},
      {"LevelKey", &sphere->OnKeyTriggerEnter, nullptr},
      {"BonusLevel", &sphere->OnBonusLevelTriggerEnter, nullptr},
      {"CoinChestTarget", &sphere->OnCoinChestTargetReached, nullptr},
      {"Start", &sphere->OnStartTriggerEnter, nullptr},
      {"RVTicket", &sphere->OnRVTicketTriggerEnter, nullptr},
      {"CoinPot", &sphere->OnCoinPotTriggerEnter, &sphere->OnCoinPotTriggerExit},
      {"SlotMachine", &sphere->OnSlotMachineTriggerEnter, &sphere->OnSlotMachineTriggerExit},
      {"SeasonItem", &sphere->OnSeasonCollectItemEnter, nullptr},
      {"SeasonPack", &sphere->OnSeasonCollectPackEnter, &sphere->OnSeasonCollectPackExit},
      {"PickGameCards", &sphere->OnPickGameCardsTriggerEnter, &sphere->OnPickGameCardsTriggerExit},
  };
  // Every event the ball has, to prove one contact raises exactly its own.
  std::vector<engine::OwnedEvent<PhysicalSphere, engine::Collider*>*> all = {
      &sphere->OnFinishTriggerEnter,       &sphere->OnStartTriggerEnter,
      &sphere->OnCheckpointV2TriggerEnter, &sphere->OnCheckpointTriggerEnter,
      &sphere->OnSpawnpointTriggerEnter,   &sphere->OnKeyTriggerEnter,
      &sphere->OnCollectableTriggerEnter,  &sphere->OnTutorialTriggerEnter,
      &sphere->OnRVTicketTriggerEnter,     &sphere->OnPickGameCardsTriggerEnter,
      &sphere->OnPickGameCardsTriggerExit, &sphere->OnCoinPotTriggerEnter,
      &sphere->OnCoinPotTriggerExit,       &sphere->OnSlotMachineTriggerEnter,
      &sphere->OnSlotMachineTriggerExit,   &sphere->OnSeasonCollectItemEnter,
      &sphere->OnSeasonCollectPackEnter,   &sphere->OnSeasonCollectPackExit,
      &sphere->OnBonusLevelTriggerEnter,   &sphere->OnCoinChestTargetReached,
      &PhysicalSphere::OnPowerBombReached};
  std::vector<std::pair<engine::OwnedEvent<PhysicalSphere, engine::Collider*>*, engine::Collider*>>
      raised;
  for (auto* event : all) {
    // The event pointer is captured by value because the loop variable moves on, while raised is
    // shared by the listeners. An entry pairs the event with the collider it passed.
    event->Add(sphere, [&raised, event](engine::Collider* c) { raised.emplace_back(event, c); });
  }
  float x = 10;
  for (const Case& c : cases) {
    engine::GameObject* trigger = Trigger({x, 0, 0}, c.tag);
    auto* collider = trigger->GetComponent<engine::BoxCollider>();
    raised.clear();
    // A new capture per case, so the line logged for Start cannot satisfy the check of a later
    // tag.
    engine::LogCapture log;
    sphere->SetToPositionAndOrientation(OrientedPoint({x, 0, 0}, engine::Quat::IDENTITY));
    Step(2);
    ASSERT_EQ(raised.size(), 1u) << c.tag;
    EXPECT_EQ(raised[0].first, c.enter) << c.tag;
    EXPECT_EQ(raised[0].second, collider) << c.tag;
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Start Reached"),
              std::string(c.tag) == "Start");
    raised.clear();
    sphere->SetToPositionAndOrientation(OrientedPoint({x, 20, 0}, engine::Quat::IDENTITY));
    Step(2);
    if (c.exit) {
      ASSERT_EQ(raised.size(), 1u) << c.tag;
      EXPECT_EQ(raised[0].first, c.exit) << c.tag;
    } else {
      EXPECT_TRUE(raised.empty()) << c.tag;
    }
    x += 10;
  }
  // Tags the ball does not know, and the opponents' bomb, raise nothing.
  for (const char* tag : {"PowerBomb", "Checkpoint", "Untagged"}) {
    Trigger({x, 0, 0}, tag);
    raised.clear();
    sphere->SetToPositionAndOrientation(OrientedPoint({x, 0, 0}, engine::Quat::IDENTITY));
    Step(2);
    EXPECT_TRUE(raised.empty()) << tag;
    x += 10;
  }
}

TEST_F(PhysicalSphereContacts, StartIsLoggedEvenWithoutListeners) {
  engine::Physics::SetGravity({0, 0, 0});
  MakeBall({0, 0, 0});
  // The trigger is put where the ball already is, so an overlap without an approach has to count
  // as entering.
  Trigger({0, 0, 0}, "Start");
  engine::LogCapture log;
  Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Start Reached"));
}

TEST_F(PhysicalSphereContacts, EveryCollisionBeginIsReportedWithTheBallsBody) {
  Floor();
  MakeBall({0, 1.5f, 0});
  int collisions = 0;
  sphere->OnSphereCollision.Add([&](const engine::Collision& c, engine::Rigidbody* rb) {
    ++collisions;
    EXPECT_EQ(rb, body);
    EXPECT_EQ(c.GetGameObject()->GetName(), "floor");
  });
  // Sixty steps cover the drop and some rest on the floor; a contact that broke and formed again
  // would raise the count to 2.
  Step(60);
  EXPECT_EQ(collisions, 1) << "resting keeps the contact: one begin";
}

TEST_F(PhysicalSphereContacts, VanishingTemporaryTerrainDropsItsContactAtOnce) {
  engine::GameObject* tile = Floor();
  Box({0, -0.5f, 30}, {10, 1, 10});
  MakeBall({0, 0.5f, 0});
  Settle();
  ASSERT_EQ(sphere->activeCollisions().GetCollisionsCount(), 1);
  auto* collider = tile->GetComponent<engine::BoxCollider>();
  // The tile is still there and no step follows before the checks, so the event alone has to
  // remove the contact and flatten the ground.
  TemporaryTerrainEvents::FireOnTemporaryTerrainDisappeared(collider);
  EXPECT_EQ(sphere->activeCollisions().GetCollisionsCount(), 0);
  EXPECT_EQ(target->groundNormal, Vec3::UP);
  // Destroyed balls are no longer listening.
  const size_t listening = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Count();
  engine::DestroyImmediate(sphere->GetGameObject());
  EXPECT_EQ(TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Count(), listening - 1);
}

TEST_F(PhysicalSphereContacts, RidingAMovingPlatformMeasuresSpeedOverIt) {
  engine::GameObject* platform =
      Box({0, -0.5f, 0}, {6, 1, 200}, Layers::TerrainDynamic, nullptr, "platform");
  // Held as a Ref because the body is destroyed later in the test while the probe keeps running:
  // its null check then stops the moves.
  engine::Ref<engine::Rigidbody> carrier = platform->AddComponent<engine::Rigidbody>();
  carrier->SetIsKinematic(true);
  // Made before the ball, so the ball's step sees the platform and the ball at the same speed.
  float z = 0;
  bool carry = true;
  Probe(
      [&] {
        z += 3 * DT;
        if (carrier) carrier->MovePosition({0, -0.5f, z});
        if (carry && body) body->SetVelocity({0, 0, 3});
      },
      "mover");
  MakeBall({0, 0.5f, 0});
  Step(30);
  EXPECT_TRUE(target->isOnMovingObject);
  EXPECT_EQ(sphere->relativeMovingBody.Get(), carrier.Get());
  EXPECT_NEAR(target->velocity.z, 3, 0.1f);
  EXPECT_LT(target->relativeVelocityMagnitude, 0.1f);

  // A moving part without a body: no carrier, relative speed is the speed.
  carry = false;
  // The platform stays under the ball but no longer has a body to follow. The probe also stops
  // setting the speed, so the ball coasts and both magnitudes must agree.
  engine::DestroyImmediate(carrier.Get());
  Step(3);
  EXPECT_FALSE(target->isOnMovingObject);
  EXPECT_GT(target->velocityMagnitude, 1);
  EXPECT_FLOAT_EQ(target->relativeVelocityMagnitude, target->velocityMagnitude);
}

TEST_F(PhysicalSphereContacts, SlipperyContactsAreFlaggedInTheRecord) {
  Floor("Slippery");
  MakeBall({0, 0.5f, 0});
  Settle();
  EXPECT_TRUE(sphere->properties().isOnSlippery);
  EXPECT_TRUE(target->isOnSlippery);
}

}  // namespace
}  // namespace game
