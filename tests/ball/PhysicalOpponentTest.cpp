/*
 * Drives the AI-controlled ball through a stepped physics scene and checks what comes back:
 * events, velocities, contacts and the ground record kept in its VantuTarget. A test spawns a
 * ball, writes a push into its processor, places it in a trigger or moves the terrain under it,
 * then advances fixed steps and reads the result. The fixture remembers the first ball spawned, so
 * a test that destroys that ball and spawns again has to clear the pointer. Listeners on the
 * static events capture locals by reference and are removed by token at the end of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallScene.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Vec3.h"
#include "src/ball/body/PhysicalOpponent.h"
#include "src/ball/body/TemporaryTerrainEvents.h"
#include "src/ball/input/AIInputProcessor.h"

namespace game {
namespace {

using engine::Vec3;
using engine::Vector3;

// Stands in for the AI: tests write vantuInput by hand, and Reset counts the call without running
// the base version.
class CountingProcessor : public AIInputProcessor {
 public:
  int resets = 0;
  void Reset() override { ++resets; }
};

class PhysicalOpponentTest : public testing::BallScene {
 protected:
  PhysicalOpponent* opponent = nullptr;
  CountingProcessor* brain = nullptr;

  // The processor is attached before Reset, so the spawn itself counts as one reset in the brain.
  // The ball becomes active and interactable after it has been placed.
  PhysicalOpponent* Spawn(const std::string& name, const Vector3& at) {
    PhysicalOpponent* o = PhysicalOpponent::Create(name);
    auto* processor = o->GetGameObject()->AddComponent<CountingProcessor>();
    o->inputProcessor = processor;
    o->Reset();
    o->SetToPositionAndOrientation(OrientedPoint(at, engine::Quat::IDENTITY));
    o->SetActive(true);
    o->SetInteractable(true);
    // A second spawn is reachable through the return value alone. The pointers stay on the first
    // ball until a test sets opponent back to null, after which the next spawn takes over.
    if (!opponent) {
      opponent = o;
      brain = processor;
    }
    return o;
  }
};

TEST_F(PhysicalOpponentTest, CreateBuildsABallThatWaitsInactive) {
  PhysicalOpponent* o = PhysicalOpponent::Create("Ann");
  engine::GameObject* go = o->GetGameObject();
  EXPECT_EQ(go->GetName(), "[PhysicalOpponent] Ann");
  EXPECT_EQ(go->GetLayer(), Layers::VantuSphere);
  ASSERT_NE(o->vantuTarget.Get(), nullptr);
  EXPECT_EQ(o->vantuTarget->physicalOpponent.Get(), o);
  EXPECT_FLOAT_EQ(o->properties().theCollider->GetRadius(), 0.5f);
  EXPECT_FLOAT_EQ(o->properties().rigidBody->GetMass(), 5);
  EXPECT_FLOAT_EQ(o->properties().rigidBody->GetAngularDrag(), 0.6f);
  EXPECT_FLOAT_EQ(o->properties().rigidBody->GetMaxAngularVelocity(), 53);
  EXPECT_FALSE(o->isActive);
  EXPECT_FALSE(o->isInteractable);
  o->SetActive(false);
  EXPECT_FALSE(o->properties().theCollider->IsEnabled()) << "an inactive opponent touches nothing";
  o->SetActive(true);
  EXPECT_TRUE(o->properties().theCollider->IsEnabled());
}

TEST_F(PhysicalOpponentTest, PushesRaiseTheFirstTouchOncePerReset) {
  Floor();
  Spawn("Bo", {0, 0.5f, 0});
  int touches = 0;
  opponent->OnSphereFirstTouch.Add([&] { ++touches; });
  Step(10);
  brain->vantuInput = {0, 0, 20};
  Step();
  EXPECT_EQ(touches, 1);
  EXPECT_GT(opponent->properties().rigidBody->GetVelocity().z, 0.1f);
  // A new push is written before this step, so the count staying at 1 shows that the touch was
  // already spent, not that the input was missing.
  brain->vantuInput = {0, 0, 20};
  Step();
  EXPECT_EQ(touches, 1);
  opponent->Reset();
  EXPECT_EQ(brain->resets, 2) << "once at spawn, once now";
  EXPECT_NEAR(opponent->properties().forceLimitAir, 600 * 0.4f / 3.5f, 1e-3f);
  // Small but not zero, with the touch armed again by Reset: the event has to depend on the size
  // of the push, not on an exact comparison with zero.
  brain->vantuInput = {1e-6f, 0, 0};
  Step();
  EXPECT_EQ(touches, 1) << "a negligible push is no touch";
  brain->vantuInput = {0, 0, 20};
  Step();
  EXPECT_EQ(touches, 2);
}

TEST_F(PhysicalOpponentTest, TriggersDispatchByTagAndTheFinishKicksFirst) {
  engine::Physics::SetGravity({0, 0, 0});
  Spawn("Cy", {0, 0, 0});
  std::vector<std::string> order;
  opponent->OnSpawnpointTriggerEnter.Add([&](engine::Collider*) { order.push_back("Spawnpoint"); });
  opponent->OnCollectableTriggerEnter.Add(
      [&](engine::Collider*) { order.push_back("Collectable"); });
  opponent->OnKeyTriggerEnter.Add([&](engine::Collider*) { order.push_back("LevelKey"); });
  auto bombToken =
      PhysicalOpponent::OnPowerBombReached.Add([&](PhysicalOpponent* who, engine::Collider*) {
        EXPECT_EQ(who, opponent);
        order.push_back("PowerBomb");
      });
  opponent->OnCheckpointTriggerEnter.Add([&](engine::Collider*) { order.push_back("Checkpoint"); });
  // Capture starts before the ball reaches the finish, and the listener looks into it while
  // running, so the log line has to be written before the event is raised.
  engine::LogCapture log;
  opponent->OnFinishTriggerEnter.Add([&](engine::Collider*) {
    order.push_back("Finish");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PhysicalSphere] Finish Reached"));
  });

  float x = 10;
  for (const char* tag :
       {"Spawnpoint", "Collectable", "LevelKey", "PowerBomb", "Checkpoint", "Start", "Finish"}) {
    Trigger({x, 0, 0}, tag);
    opponent->SetToPositionAndOrientation(OrientedPoint({x, 0, 0}, engine::Quat::IDENTITY));
    if (std::string(tag) == "Finish") opponent->properties().rigidBody->SetVelocity({0, 0, 10});
    Step();
    x += 10;
  }
  const std::vector<std::string> expected = {"Spawnpoint", "Collectable", "LevelKey", "PowerBomb",
                                             "Finish"};
  EXPECT_EQ(order, expected);
  // The kick: 10 x 500 = 5000 N on 5 kg over one step, on top of the speed it entered with.
  const float before = opponent->properties().rigidBody->GetVelocity().z;
  // The speed is read after the trigger step because the force added there acts in the following
  // one: 5000 N on 5 kg is 1000 per second squared, or about 16.7 of added speed in a sixtieth of
  // a second.
  Step();
  EXPECT_NEAR(opponent->properties().rigidBody->GetVelocity().z - before, 5000 / 5.0f * DT, 0.5f);
  PhysicalOpponent::OnPowerBombReached.Remove(bombToken);
}

TEST_F(PhysicalOpponentTest, AFallIsReportedAtOnceNamingTheOpponent) {
  struct Case {
    float speed;
    float allowance;
  };
  std::vector<PhysicalOpponent*> dead;
  auto token = PhysicalOpponent::OnSphereDeath.Add([&](PhysicalOpponent* o) { dead.push_back(o); });
  // The allowed drop grows with the speed at the start of the fall: the rows fit 5 + 0.4 x speed,
  // so 0 gives 5, 10 gives 9 and 20 gives 13.
  for (const Case& c : {Case{0, 5}, Case{20, 13}, Case{10, 9}}) {
    engine::Physics::SetGravity({0, 0, 0});
    PhysicalOpponent* faller = Spawn("Dee", {0, 100, 0});
    PhysicalOpponent* bystander = Spawn("Eve", {50, 100, 0});
    Step(8);
    ASSERT_NE(faller->vantuTarget->stateAir, VantuTarget::StatesAir::GROUND);
    faller->vantuTarget->velocity = {c.speed, 0, 0};
    faller->properties().rigidBody->SetVelocity({c.speed, 0, 0});
    // Clearing the flag makes the next step record the start of the fall again, now with the speed
    // set above.
    faller->startFallYSet = false;
    Step();
    ASSERT_TRUE(faller->startFallYSet);
    // The ball is stopped after the start was recorded, yet the allowed drop still follows the
    // starting speed. With speed 20 it stays silent at 12.8 below the start and is reported at
    // 13.2.
    faller->properties().rigidBody->SetVelocity({0, 0, 0});
    dead.clear();
    const float start = faller->startFallY;
    faller->SetToPositionAndOrientation(OrientedPoint({0, start - c.allowance + 0.2f, 0}, {}));
    Step();
    EXPECT_TRUE(dead.empty()) << c.speed;
    faller->SetToPositionAndOrientation(OrientedPoint({0, start - c.allowance - 0.2f, 0}, {}));
    Step();
    ASSERT_EQ(dead.size(), 1u) << c.speed;
    EXPECT_EQ(dead[0], faller);
    engine::DestroyImmediate(faller->GetGameObject());
    engine::DestroyImmediate(bystander->GetGameObject());
    opponent = nullptr;
  }
  PhysicalOpponent::OnSphereDeath.Remove(token);
}

TEST_F(PhysicalOpponentTest, AnInactiveOpponentDoesNotWatchForFalls) {
  Spawn("Fay", {0, 100, 0});
  int deaths = 0;
  auto token = PhysicalOpponent::OnSphereDeath.Add([&](PhysicalOpponent*) { ++deaths; });
  opponent->SetActive(false);
  // A descending state is forced into the record, so that inactivity is what has to stop the
  // 100-unit drop from being tracked.
  opponent->vantuTarget->stateAir = VantuTarget::StatesAir::AIR_DESCENDING;
  Step(5);
  opponent->GetTransform()->SetPosition({0, 0, 0});
  Step(5);
  EXPECT_EQ(deaths, 0);
  EXPECT_FALSE(opponent->startFallYSet);
  PhysicalOpponent::OnSphereDeath.Remove(token);
}

TEST_F(PhysicalOpponentTest, ItsForwardPushFadesWithItsSpeedOverTheGround) {
  // Carried by a platform at top speed, the opponent still pushes forward at full strength,
  // while the player's model (fading with the absolute speed) pushes nothing.
  PhysicalSphereProperties carried;
  carried.topSpeed = 22;
  carried.velocity = {0, 0, 22};
  carried.velocityMagnitude = 22;
  carried.relativeVelocity = {0, 0, 0.5f};
  carried.relativeVelocityMagnitude = 0.5f;
  const Vector3 swipe{0, 0, 10};
  EXPECT_NEAR(Vec3::Magnitude(PhysicalSphere::GetConstrainedForceGround(swipe, carried)), 0, 1e-3f);
  const Vector3 opponentPush = PhysicalSphere::ConstrainForce(
      swipe, GameConfig::FORCE_POWER_GROUND(), carried.relativeVelocity, 0.5f,
      PhysicalSphere::ForceAttenuator(0.5f, 22));
  EXPECT_GT(opponentPush.z, 10 * GameConfig::FORCE_POWER_GROUND() * 0.99f);

  // And on a real platform moving at the opponent's own speed.
  engine::GameObject* platform =
      Box({0, -0.5f, 0}, {6, 1, 400}, Layers::TerrainDynamic, nullptr, "platform");
  auto* carrier = platform->AddComponent<engine::Rigidbody>();
  carrier->SetIsKinematic(true);
  float z = 0;
  Vector3 lastVelocity{0, 0, 0};
  // The velocity is read before it is overwritten, so lastVelocity holds what the previous step
  // made of the 20 set then. The carrier moves 20 x DT per step, the same speed as the ball, which
  // keeps the relative speed near zero.
  Probe([&] {
    z += 20 * DT;
    carrier->MovePosition({0, -0.5f, z});
    if (!opponent) return;
    lastVelocity = opponent->properties().rigidBody->GetVelocity();
    opponent->properties().rigidBody->SetVelocity({0, 0, 20});
  });
  Spawn("Gus", {0, 0.5f, 0});
  opponent->properties().topSpeed = 20;
  Step(10);
  ASSERT_TRUE(opponent->vantuTarget->isOnMovingObject);
  Step();
  const float coasting = lastVelocity.z;
  brain->vantuInput = {0, 0, 50};
  // Two steps: the first applies the push, and the probe reads its result in the second.
  Step(2);
  EXPECT_GT(lastVelocity.z - coasting, 0.3f)
      << "the push was not faded away at the platform's speed";
}

TEST_F(PhysicalOpponentTest, ADestroyedOpponentNeverHearsTheTerrainAgain) {
  Floor();
  const size_t before = TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Count();
  PhysicalOpponent* a = Spawn("Hal", {0, 0.5f, 0});
  PhysicalOpponent* b = Spawn("Ida", {3, 0.5f, 0});
  EXPECT_EQ(TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Count(), before + 2);
  Step(10);
  ASSERT_EQ(b->activeCollisions().GetCollisionsCount(), 1);
  engine::DestroyImmediate(a->GetGameObject());
  opponent = nullptr;
  EXPECT_EQ(TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Count(), before + 1);
  // A vanishing tile still reaches the live ball (and nothing touches the destroyed one).
  auto* floorCollider = engine::GameObject::Find("floor")->GetComponent<engine::BoxCollider>();
  // The floor itself stays in the scene and no step runs before the checks, so the contact is
  // dropped by the event and not by the physics.
  TemporaryTerrainEvents::FireOnTemporaryTerrainDisappeared(floorCollider);
  EXPECT_EQ(b->activeCollisions().GetCollisionsCount(), 0);
  EXPECT_EQ(b->vantuTarget->groundNormal, Vec3::UP);
}

}  // namespace
}  // namespace game
