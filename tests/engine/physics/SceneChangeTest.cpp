// The world follows what the game changes on live objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/base/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// The tests place objects with the inherited Box, Ball, MeshFloor and Grid, advance the world with
// Step, then change a live object and read back where things end up.
class SceneChanges : public testing::PhysicsScene {};

// Sits on the object under test and tallies its callbacks, so a repeated enter shows as a count
// above one instead of passing unseen.
class TriggerCount : public Component {
 public:
  int enters = 0, exits = 0;
  void OnTriggerEnter(Collider*) override { ++enters; }
  void OnTriggerExit(Collider*) override { ++exits; }
};

// The floor's top is at y = 0, so each rest height is how far the object's origin ends above its
// lowest point. Shapes drop from y = 3 and get 120 steps to settle.
TEST_F(SceneChanges, ShapesRestAtTheirSize) {
  Box({0, -0.5f, 0}, {40, 1, 40}, "floor");
  struct Case {
    const char* what;
    Collider* (*make)(GameObject*);
    float restHeight;
  };
  const Case cases[] = {
      {"capsule along y",
       [](GameObject* go) -> Collider* {
         auto* c = go->AddComponent<CapsuleCollider>();
         c->SetRadius(0.3f);
         // The height includes the round caps: 2 in all, so the upright capsule rests at 1.0, not
         // at 1.0 plus the radius.
         c->SetHeight(2);
         return c;
       },
       1.0f},
      {"capsule along x",
       [](GameObject* go) -> Collider* {
         auto* c = go->AddComponent<CapsuleCollider>();
         c->SetRadius(0.3f);
         c->SetHeight(2);
         // Direction 0 lays the capsule along x. Only the radius is then below the centre, hence
         // 0.3.
         c->SetDirection(0);
         return c;
       },
       0.3f},
      {"scaled box",
       [](GameObject* go) -> Collider* {
         // The scale, not the box size, sets the half height here: 0.5 / 2 = 0.25.
         go->GetTransform()->SetLocalScale({2, 0.5f, 2});
         return go->AddComponent<BoxCollider>();
       },
       0.25f},
      {"mesh on a dynamic body (as its hull)",
       [](GameObject* go) -> Collider* {
         auto* c = go->AddComponent<MeshCollider>();
         // A tent whose lowest vertices are its corners: at |x| = |z| = 0.5 the height is 0.4 -
         // 0.2 * 1 = 0.2. They lie above the origin, so at rest the origin is below the floor's
         // surface, at about -0.19.
         c->SetSharedMesh(PhysicsScene::Grid(
             2, 0.5f, [](float x, float z) { return 0.4f - 0.2f * (std::abs(x) + std::abs(z)); }));
         return c;
       },
       -0.2f + 0.01f},  // lowest vertex on the floor, plus the hull's margin
  };
  float x = -15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* go = GameObject::Create(c.what);
    // Finished shapes stay in the scene, so each case gets its own spot, at x = -9, -3, 3 and 9.
    // The floor reaches to 20 either way.
    go->GetTransform()->SetPosition({x += 6, 3, 0});
    c.make(go);
    // With free rotation the upright capsule could topple and rest at its radius instead of its
    // half height.
    go->AddComponent<Rigidbody>()->SetConstraints(FREEZE_ROTATION);
    Step(120);
    EXPECT_NEAR(go->GetTransform()->GetPosition().y, c.restHeight, 0.015f);
  }
}

TEST_F(SceneChanges, SettingsAndPosesTakeEffectAtTheNextStep) {
  GameObject* floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  Rigidbody* ball = Ball({0, 0.5f, 0});
  Step(20);
  // Resizing the floor lifts the ball.
  floor->GetComponent<BoxCollider>()->SetSize({10, 2, 10});
  // The floor's centre stays at -0.5, so a height of 2 puts its top at 0.5 and the ball's centre
  // at 0.5 + 0.5 = 1.
  Step(60);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 1, 0.01f);
  // Moving the floor's transform teleports it; the ball falls after it.
  floor->GetTransform()->SetPosition({0, -3, 0});
  Step(60);
  // The floor keeps its height of 2: centre -3, top -2, ball at -1.5.
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, -1.5f, 0.01f);
  // Teleporting the dynamic ball through its transform.
  ball->GetTransform()->SetPosition({2, 5, 2});
  Step();
  EXPECT_NEAR(ball->GetTransform()->GetPosition().x, 2, 1e-4f);
  // One step of falling from rest costs only about 3 mm, so a height above 4.9 shows the teleport
  // was taken and not overwritten by the old pose.
  EXPECT_GT(ball->GetTransform()->GetPosition().y, 4.9f);
  // A layer the floor no longer collides with.
  Physics::IgnoreLayerCollision(0, 7);
  floor->SetLayer(7);
  Step(90);
  // Still colliding, the ball would stop at -1.5. In 90 steps it falls about 11 m from y = 5, far
  // past the limit of -3.
  EXPECT_LT(ball->GetTransform()->GetPosition().y, -3);
}

TEST_F(SceneChanges, BodyRemovedAndAddedAgainLeavesAndTakesItsColliders) {
  Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  GameObject* crate = Box({0, 3, 0}, {1, 1, 1}, "crate");
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  Step(60);
  EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 0.5f, 0.01f);
  // Destroys the component alone: the crate and its box collider live on. The pointer must not be
  // used after this, so the crate is reached through its GameObject from here.
  DestroyImmediate(body);
  crate->GetTransform()->SetPosition({0, 3, 0});
  Step(30);
  // Exact equality is meant: a collider without a body is not integrated, so the height must not
  // change by even a rounding error.
  EXPECT_EQ(crate->GetTransform()->GetPosition().y, 3) << "a static collider now";
  auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  // The ray meets the crate's top at 3.5 before the floor. The null rigidbody checked next shows
  // that the collider has let go of its destroyed body.
  EXPECT_EQ(hit->collider->GetGameObject(), crate);
  EXPECT_EQ(hit->rigidbody, nullptr);
  crate->AddComponent<Rigidbody>();
  Step(60);
  EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 0.5f, 0.01f);
}

TEST_F(SceneChanges, TriggerRidingAKinematicBodyFindsWhatItPasses) {
  GameObject* sweeper = Box({-5, 0.5f, 0}, {1, 1, 1}, "sweeper");
  sweeper->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Rigidbody* body = sweeper->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* count = sweeper->AddComponent<TriggerCount>();
  Box({0, -0.5f, 0}, {20, 1, 4}, "floor");
  Rigidbody* ball = Ball({0, 0.5f, 0});
  Step(10);
  EXPECT_EQ(count->enters, 0) << "the floor is static: no trigger pair";
  for (int i = 1; i <= 120; ++i) {
    // The sweeper goes from -5 to 7 in steps of 0.1. Box and ball both reach 0.5 from their
    // centres, so they overlap while its x is between -1 and 1, about steps 40 to 60: one enter,
    // one exit.
    body->MovePosition({-5 + i * 0.1f, 0.5f, 0});
    Step();
  }
  EXPECT_EQ(count->enters, 1);
  EXPECT_EQ(count->exits, 1);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().x, 0, 1e-3f) << "triggers do not push";
}

TEST_F(SceneChanges, SleepingBodiesWakeWhenTouched) {
  Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  Rigidbody* ball = Ball({0, 0.5f, 0});
  Step(10);
  // Sends the ball to sleep by hand. The ten steps that follow show that stepping and resting
  // contact alone do not wake it.
  ball->Sleep();
  EXPECT_TRUE(ball->IsSleeping());
  Step(10);
  EXPECT_TRUE(ball->IsSleeping());
  ball->AddForce({0, 0, 100}, ForceMode::Impulse);
  Step();
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_GT(ball->GetVelocity().z, 10);
}

// A sleeping body is not moved by the step, so each way of taking the support away has to wake the
// ball, or it would hang in the air.
TEST_F(SceneChanges, SleepingBallFallsWhenItsSupportGoes) {
  struct Case {
    const char* what;
    void (*change)(GameObject* floor);
  };
  const Case cases[] = {
      {"disabled", [](GameObject* f) { f->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"destroyed", [](GameObject* f) { DestroyImmediate(f); }},
      {"moved",
       [](GameObject* f) {
         f->GetTransform()->SetPosition({0, -3, 0});
       }},
      {"thinned",
       [](GameObject* f) {
         // The hardest case for the limit below: the top drops only to -0.5 + 0.1 = -0.4, so the
         // ball comes to rest at 0.1, just under 0.2.
         f->GetComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
       }},
      {"ignored", [](GameObject*) { Physics::IgnoreLayerCollision(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Held through a Ref because one case destroys the floor. Get() then gives null, which the
    // cleanup at the end of the loop relies on.
    Ref<GameObject> floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
    Rigidbody* ball = Ball({0, 0.5f, 0});
    Step(200);
    // If the ball were still awake it would fall anyway and the case would prove nothing about
    // waking.
    ASSERT_TRUE(ball->IsSleeping());
    c.change(floor.Get());
    Step(30);
    EXPECT_LT(ball->GetTransform()->GetPosition().y, 0.2f);
    // The layer setting belongs to Physics, not to the objects destroyed here. Left on, it would
    // let the ball of a later case drop through its floor.
    Physics::IgnoreLayerCollision(0, 0, false);
    DestroyImmediate(ball->GetGameObject());
    if (GameObject* left = floor.Get()) DestroyImmediate(left);
  }
}

// Crates on a waved triangle floor settle on their faces and fall asleep; a ball rolling slowly
// on the flat keeps rolling.
TEST_F(SceneChanges, RestingCratesSleepWhileASlowBallRollsOn) {
  MeshFloor(
      Grid(30, 1, [](float x, float z) { return 0.3f * std::sin(x * 0.4f) * std::cos(z * 0.3f); }));
  std::vector<Rigidbody*> crates;
  for (int i = 0; i < 6; ++i) {
    GameObject* crate =
        Box({i * 2.5f - 6, 1.5f + i * 0.3f, (i % 3) * 3.0f - 3}, {1, 1, 1}, "crate");
    crate->GetTransform()->SetEulerAngles({0, i * 25.0f, 0});
    crates.push_back(crate->AddComponent<Rigidbody>());
  }
  // Lies well away from the waved floor, so crates and ball cannot meet. At 0.3 m/s the ball
  // covers 1.8 m in 6 s and stays on it.
  Box({0, -0.5f, 40}, {20, 1, 20}, "flat");
  Rigidbody* ball = Ball({-5, 0.5f, 40});
  ball->SetAngularDrag(0);
  Step(30);
  ball->SetVelocity({0.3f, 0, 0});
  // Rolling without slipping: 0.3 / 0.5 = 0.6 rad/s, about -z for travel along +x. A mismatched
  // spin would let friction change the speed checked at the end.
  ball->SetAngularVelocity({0, 0, -0.6f});
  Step(360);  // 6 s
  for (size_t i = 0; i < crates.size(); ++i) {
    EXPECT_TRUE(crates[i]->IsSleeping()) << "crate " << i;
  }
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_NEAR(ball->GetVelocity().x, 0.3f, 0.01f);
}

// Each body sleeps by its own speeds: a ball creeping at 0.3 m/s on the flat stops with a crate's
// and rolls on with a ball's.
TEST_F(SceneChanges, EachBodySleepsBelowItsOwnSpeeds) {
  struct Case {
    const char* what;
    Rigidbody::SleepSpeeds speeds;
    bool asleep;
  };
  const Case cases[] = {
      {"settling, the default", Rigidbody().GetSleepSpeeds(), true},
      {"rolling", Rigidbody::ROLLING, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* floor = Box({0, -0.5f, 0}, {40, 1, 40}, "flat");
    Rigidbody* ball = Ball({-5, 0.5f, 0});
    // Replaces the ROLLING speeds that Ball() gives its bodies, so the cases differ in this
    // setting alone.
    ball->SetSleepSpeeds(c.speeds);
    ball->SetAngularDrag(0);
    Step(30);
    ball->SetVelocity({0.3f, 0, 0});
    ball->SetAngularVelocity({0, 0, -0.6f});
    Step(240);  // 4 s
    EXPECT_EQ(ball->IsSleeping(), c.asleep);
    // A body that fell asleep must also report no speed, not the 0.3 m/s it was creeping at.
    EXPECT_NEAR(ball->GetVelocity().x, c.asleep ? 0 : 0.3f, 0.01f);
    DestroyImmediate(ball->GetGameObject());
    // Both cases build at the same place, so floor and ball have to go before the next pair is
    // made.
    DestroyImmediate(floor);
  }
}

TEST_F(SceneChanges, SleepSpeedsRefuseWhatNoBodyCouldUse) {
  Rigidbody* ball = Ball({0, 0.5f, 0});
  LogCapture log;
  const float nan = std::nanf("");
  // Each pair has one usable half, yet is refused whole. NaN compares false with everything, so a
  // plain test for negative values would let it through.
  for (Rigidbody::SleepSpeeds bad : {Rigidbody::SleepSpeeds{-1, 1}, Rigidbody::SleepSpeeds{1, nan},
                                     Rigidbody::SleepSpeeds{INFINITY, 1}}) {
    ball->SetSleepSpeeds(bad);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  // No valid speeds were set in this test, so what must survive is the pair the ball was created
  // with.
  EXPECT_EQ(ball->GetSleepSpeeds().linear, Rigidbody::ROLLING.linear);
  EXPECT_EQ(ball->GetSleepSpeeds().angular, Rigidbody::ROLLING.angular);
}

// A crate on a kinematic platform rides it while it moves, however slowly, and never hangs in
// the air where it was; on a platform that holds still (moved to where it is, or not moved at
// all) it falls asleep and stays asleep.
TEST_F(SceneChanges, CrateRidesAMovingPlatformAndSleepsOnAStillOne) {
  struct Case {
    const char* what;
    Vector3 perStep;  // the platform's move while it moves
    bool movedWhileStill;
  };
  const Case cases[] = {
      {"sideways, left alone", {0.005f, 0, 0}, false},
      {"sideways, moved to where it is", {0.005f, 0, 0}, true},
      {"down, left alone", {0, -0.003f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* platformObject = Box({0, 0, 0}, {6, 0.5f, 6}, "platform");
    Rigidbody* platform = platformObject->AddComponent<Rigidbody>();
    platform->SetIsKinematic(true);
    // Starts 0.05 above its rest height: platform top 0.25 plus half a crate gives 0.75.
    GameObject* crateObject = Box({0, 0.8f, 0}, {1, 1, 1}, "crate");
    Rigidbody* crate = crateObject->AddComponent<Rigidbody>();
    Vector3 at(0, 0, 0);
    int wokenSteps = 0;
    // Steps with the platform at rest and counts the steps after which the crate is awake. It
    // reads the target by reference, so after the ride it holds the platform where it arrived, not
    // at the origin.
    auto holdStill = [&](int steps) {
      // Cleared per call, so the steps spent settling in the first call do not count against the
      // second.
      wokenSteps = 0;
      for (int i = 0; i < steps; ++i) {
        if (c.movedWhileStill) platform->MovePosition(at);
        Step();
        wokenSteps += crate->IsSleeping() ? 0 : 1;
      }
    };
    holdStill(240);
    ASSERT_TRUE(crate->IsSleeping()) << "on the still platform";
    EXPECT_TRUE(platform->IsSleeping());
    holdStill(120);
    EXPECT_EQ(wokenSteps, 0) << "woken while nothing moved";

    int asleepSteps = 0;
    for (int i = 0; i < 360; ++i) {  // 6 s at 0.3 m/s or 0.18 m/s, below a crate's sleep speed
      at += c.perStep;
      platform->MovePosition(at);
      Step();
      asleepSteps += crate->IsSleeping() ? 1 : 0;
    }
    // The crate starts this ride asleep, so zero means that the platform's very first small move
    // already woke it.
    EXPECT_EQ(asleepSteps, 0) << "asleep on the moving platform";
    Vector3 offset = crate->GetPosition() - at;
    EXPECT_NEAR(offset.x, 0, 0.05f) << "left behind";
    EXPECT_NEAR(offset.y, 0.75f, 0.02f) << "not resting on the platform";

    holdStill(240);
    EXPECT_TRUE(crate->IsSleeping()) << "once the platform stopped";
    DestroyImmediate(crateObject);
    DestroyImmediate(platformObject);
  }
}

// Moves the game makes are taken in even where nothing is awake to notice them.
TEST_F(SceneChanges, QueriesFindSleepersAndStaticCollidersWhereTheGameMovedThem) {
  GameObject* floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  Rigidbody* ball = Ball({0, 0.5f, 0});
  GameObject* post = Box({3, 1, 3}, {0.5f, 2, 0.5f}, "post");
  Step(200);
  ASSERT_TRUE(ball->IsSleeping());
  ball->GetTransform()->SetPosition({-3, 0.5f, -3});
  post->GetTransform()->SetPosition({3, 1, -3});
  // Looks straight down from y = 10 and names the topmost collider at that spot.
  auto below = [](float x, float z) {
    auto hit = Physics::Raycast({x, 10, z}, {0, -1, 0});
    return hit ? hit->collider->GetGameObject()->GetName() : std::string("nothing");
  };
  // No step has run since the moves, so the raycast itself has to take in the new poses. The old
  // places are probed too: a collider left behind there would be named instead of the floor.
  EXPECT_EQ(below(-3, -3), "ball");
  EXPECT_EQ(below(0, 0), "floor");
  EXPECT_EQ(below(3, -3), "post");
  EXPECT_EQ(below(3, 3), "floor");
  Step(30);
  EXPECT_EQ(below(-3, -3), "ball") << "it rests where it was put";
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.01f);
  (void)floor;
}

// The world takes in only what moved: whatever the way a collider was moved, it is found there.
TEST_F(SceneChanges, CollidersFollowEveryWayTheGameMovesThem) {
  auto topAt = [](float x, float z) {
    auto hit = Physics::Raycast({x, 10, z}, {0, -1, 0});
    // A miss gives a height far from those expected, so it fails the check instead of passing as a
    // floor at 0.
    return hit ? hit->point.y : -100.0f;
  };
  // A box two levels below a moved root.
  GameObject* level = GameObject::Create("level");
  GameObject* section = GameObject::Create("section");
  section->GetTransform()->SetParent(level->GetTransform());
  GameObject* box = Box({0, 0.5f, 0}, {1, 1, 1}, "box");
  box->GetTransform()->SetParent(section->GetTransform());
  // A compound part moved within its (kinematic) body.
  GameObject* root = GameObject::Create("compound");
  root->GetTransform()->SetPosition({10, 0, 0});
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* part = Box({10, 0.5f, 0}, {1, 1, 1}, "part");
  // Parenting keeps the world pose: the part stays at x = 10 instead of moving to 20, as the first
  // probe there confirms.
  part->GetTransform()->SetParent(root->GetTransform());
  Box({10, 0.5f, 5}, {1, 1, 1}, "other part")->GetTransform()->SetParent(root->GetTransform());
  // A triangle floor whose mesh is edited.
  std::shared_ptr<Mesh> grid = Grid(4, 1);
  MeshFloor(grid)->GetTransform()->SetPosition({20, 0, 0});
  // A ball that is scaled up.
  Box({30, -0.5f, 0}, {4, 1, 4}, "pad");
  Rigidbody* ball = Ball({30, 0.5f, 0});
  Step(30);
  // These probes fix the heights before the edits, after the world has already built its shapes,
  // so the later differences can come only from the edits.
  ASSERT_NEAR(topAt(0, 0), 1, 1e-3f);
  ASSERT_NEAR(topAt(10, 0), 1, 1e-3f);
  ASSERT_NEAR(topAt(20, 0), 0, 1e-3f);

  level->GetTransform()->SetPosition({0, 2, 0});
  // Local to the root at (10, 0, 0): the part's centre goes to 1.5 and its top to 2, while the
  // body itself does not move.
  part->GetTransform()->SetLocalPosition({0, 1.5f, 0});
  std::vector<Vector3> raised = grid->GetVertices();
  for (Vector3& v : raised) v.y += 0.25f;
  // The collider keeps the same shared mesh and is not told of the edit, so the world has to
  // notice the changed vertices by itself.
  grid->SetVertices(raised);
  // The radius grows to 1 while the centre is still at 0.5, so the ball starts half a metre deep
  // in the pad and must be pushed up to rest at 1.
  ball->GetTransform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(topAt(0, 0), 3, 1e-3f) << "moved with its root";
  EXPECT_NEAR(topAt(10, 0), 2, 1e-3f) << "moved within its body";
  EXPECT_NEAR(topAt(20, 0), 0.25f, 1e-3f) << "edited mesh";
  Step(60);
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 1, 0.01f) << "rests at its new size";
}

}  // namespace
}  // namespace engine
