#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Records every contact callback on its object.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider* other) override { Note("trigger enter", other); }
  void OnTriggerStay(Collider* other) override { Note("trigger stay", other); }
  void OnTriggerExit(Collider* other) override { Note("trigger exit", other); }
  void OnCollisionEnter(const Collision& c) override { Keep("collision enter", c); }
  void OnCollisionStay(const Collision& c) override { Keep("collision stay", c); }
  void OnCollisionExit(const Collision& c) override { Keep("collision exit", c); }

  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

 private:
  void Note(const std::string& what, Collider* other) {
    events.push_back(what);
    EXPECT_NE(other, nullptr);
  }
  void Keep(const std::string& what, const Collision& c) {
    events.push_back(what);
    collisions.push_back(c);
  }
};

class Contacts : public testing::PhysicsScene {};

TEST_F(Contacts, CollisionNormalsPointOutOfTheSurfaceTouched) {
  GameObject* floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  auto* floorLog = floor->AddComponent<ContactLog>();
  Rigidbody* ball = Ball({0, 1, 0});
  auto* ballLog = ball->GetGameObject()->AddComponent<ContactLog>();
  Step(60);
  ASSERT_EQ(ballLog->Count("collision enter"), 1);
  EXPECT_EQ(floorLog->Count("collision enter"), 1);
  EXPECT_GT(ballLog->Count("collision stay"), 10);
  // At rest the floor holds the ball's weight: m g dt of impulse per step, pushing it up.
  EXPECT_NEAR(ballLog->collisions.back().GetImpulse().y, 5 * 9.81f * DT, 0.02f);
  // The first contact record seen by the ball names the floor and points up, out of it.
  const Collision& hit = ballLog->collisions.front();
  EXPECT_EQ(hit.GetCollider(), floor->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.GetGameObject(), floor);
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
  ASSERT_GT(hit.GetContactCount(), 0);
  EXPECT_NEAR(hit.GetContacts()[0].normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.GetContacts()[0].point.y, 0, 0.01f);
  // Other body's velocity minus the ball's at impact: the floor rests, the ball fell.
  EXPECT_GT(hit.GetRelativeVelocity().y, 1);
  const Collision& seenByFloor = floorLog->collisions.front();
  EXPECT_EQ(seenByFloor.GetRigidbody(), ball);
  EXPECT_NEAR(seenByFloor.GetContacts()[0].normal.y, -1, 1e-3f);

  // A side wall: the normal seen by the ball points away from the wall toward it.
  GameObject* wall = Box({2, 1, 0}, {1, 2, 4}, "wall");
  ballLog->collisions.clear();
  ball->SetVelocity({4, 0, 0});
  Step(30);
  bool sawWall = false;
  for (const Collision& c : ballLog->collisions) {
    if (c.GetGameObject() != wall) continue;
    sawWall = true;
    EXPECT_NEAR(c.GetContacts()[0].normal.x, -1, 1e-3f);
  }
  EXPECT_TRUE(sawWall);
}

// A handler may come from a base class; a component without any hears nothing and costs nothing.
class InheritedLog : public ContactLog {};

TEST_F(Contacts, InheritedHandlersHearContacts) {
  Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  Rigidbody* ball = Ball({0, 1, 0});
  auto* log = ball->GetGameObject()->AddComponent<InheritedLog>();
  Step(60);
  EXPECT_EQ(log->Count("collision enter"), 1);
  EXPECT_GT(log->Count("collision stay"), 30);
}

TEST_F(Contacts, RecordsStaySafeAfterTheOtherSideIsDestroyed) {
  GameObject* floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  Rigidbody* ball = Ball({0, 0.6f, 0});
  auto* log = ball->GetGameObject()->AddComponent<ContactLog>();
  Step(10);
  ASSERT_FALSE(log->collisions.empty());
  Collision kept = log->collisions.front();
  Destroy(floor);
  Step(2);
  EXPECT_EQ(kept.GetCollider(), nullptr);
  EXPECT_EQ(kept.GetGameObject(), nullptr);
  EXPECT_EQ(log->Count("collision exit"), 1);
}

TEST_F(Contacts, TriggerEnterAndExitFireOnceEach) {
  enum class Leave { ByMoving, ByDisablingTheTrigger, ByDestroyingIt, ByDeactivatingTheBall };
  for (Leave leave : {Leave::ByMoving, Leave::ByDisablingTheTrigger, Leave::ByDestroyingIt,
                      Leave::ByDeactivatingTheBall}) {
    SCOPED_TRACE(static_cast<int>(leave));
    GameObject* zone = Box({0, 0, 5}, {4, 4, 2}, "zone");
    Ref<GameObject> zoneRef = zone;
    auto* trigger = zone->GetComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody* ball = Ball({0, 0, 0});
    ball->SetUseGravity(false);
    auto* ballLog = ball->GetGameObject()->AddComponent<ContactLog>();
    ball->SetVelocity({0, 0, 5});
    Step(60);  // through 5 m: inside from about 0.6 s
    ASSERT_EQ(ballLog->Count("trigger enter"), 1);
    EXPECT_EQ(zoneLog->Count("trigger enter"), 1);
    EXPECT_EQ(ballLog->Count("trigger exit"), 0);
    EXPECT_EQ(ballLog->Count("collision enter"), 0) << "triggers never push";
    EXPECT_NEAR(ball->GetVelocity().z, 5, 1e-4f);
    ball->SetVelocity({0, 0, 0});
    Step(5);
    EXPECT_GT(ballLog->Count("trigger stay"), 3);
    switch (leave) {
      case Leave::ByMoving:
        ball->SetVelocity({0, 0, 10});
        break;
      case Leave::ByDisablingTheTrigger:
        trigger->SetEnabled(false);
        break;
      case Leave::ByDestroyingIt:
        Destroy(zone);
        break;
      case Leave::ByDeactivatingTheBall:
        ball->GetGameObject()->SetActive(false);
        break;
    }
    Step(40);
    EXPECT_EQ(ballLog->Count("trigger enter"), 1);
    if (leave != Leave::ByDeactivatingTheBall) {
      EXPECT_EQ(ballLog->Count("trigger exit"), 1);
    }
    if (leave != Leave::ByDestroyingIt) {
      EXPECT_EQ(zoneLog->Count("trigger exit"), 1);
      EXPECT_EQ(zoneLog->Count("trigger enter"), 1);
    }
    DestroyImmediate(ball->GetGameObject());
    if (GameObject* left = zoneRef.Get()) DestroyImmediate(left);
  }
}

// Pickups vanish from inside the callbacks that found them, and handlers ask the world questions.
class Picker : public Component {
 public:
  int picked = 0;
  int exits = 0;
  void OnTriggerEnter(Collider* other) override {
    ++picked;
    other->GetGameObject()->SetActive(false);
    DestroyImmediate(other->GetGameObject());
    EXPECT_TRUE(Physics::Raycast(GetTransform()->GetPosition(), {0, -1, 0}));
  }
  void OnTriggerExit(Collider*) override { ++exits; }
};

TEST_F(Contacts, CallbacksMayRemoveWhatTheyTouch) {
  Box({0, -5, 0}, {10, 1, 40}, "floor");
  for (int i = 0; i < 3; ++i) {
    // Two overlapping pickups per place, so one callback removes a pair still to be reported.
    for (float dx : {0.0f, 0.3f}) {
      GameObject* coin = Box({dx, 0.5f, 2.0f + i * 2}, {1, 1, 0.2f}, "coin");
      coin->GetComponent<BoxCollider>()->SetIsTrigger(true);
    }
  }
  Rigidbody* ball = Ball({0, 0.5f, 0});
  auto* picker = ball->GetGameObject()->AddComponent<Picker>();
  ball->SetUseGravity(false);
  ball->SetVelocity({0, 0, 6});
  Step(120);
  EXPECT_EQ(picker->picked, 6);
  EXPECT_EQ(picker->exits, 6) << "each removed pickup also leaves";
}

// Takes another pickup away from inside an enter or exit callback, before that pickup's own
// event of the same step is told.
class GreedyPicker : public Component {
 public:
  GameObject* takeOnEnter = nullptr;
  GameObject* takeOnExit = nullptr;
  int enters = 0, exits = 0;
  void OnTriggerEnter(Collider*) override {
    ++enters;
    Take(takeOnEnter);
  }
  void OnTriggerExit(Collider*) override {
    ++exits;
    Take(takeOnExit);
  }

 private:
  static void Take(GameObject*& go) {
    if (go) DestroyImmediate(go);
    go = nullptr;
  }
};

TEST_F(Contacts, PickupsRemovedMidDispatchKeepEnterAndExitPaired) {
  GameObject* first = Box({0, 0, 0}, {2, 2, 2}, "first");
  GameObject* second = Box({0, 0, 0}, {2, 2, 2}, "second");
  GameObject* third = Box({0, 0, 0}, {2, 2, 2}, "third");
  for (GameObject* go : {first, second, third}) {
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
  }
  Rigidbody* ball = Ball({0, 0, 0});
  ball->SetUseGravity(false);
  auto* picker = ball->GetGameObject()->AddComponent<GreedyPicker>();
  picker->takeOnEnter = second;
  Step(3);
  EXPECT_EQ(picker->enters, 2) << "first and third";
  EXPECT_EQ(picker->exits, 0) << "second was never entered";
  // Leaving both at once: the first exit takes the third away before its exit is told.
  picker->takeOnExit = third;
  ball->SetPosition({0, 0, 10});
  Step();
  EXPECT_EQ(picker->exits, 2);
}

std::shared_ptr<PhysicsMaterial> Material(float friction, float bounce, PhysicsCombine combine) {
  auto material = std::make_shared<PhysicsMaterial>();
  material->dynamicFriction = friction;
  material->bounciness = bounce;
  material->frictionCombine = combine;
  material->bounceCombine = combine;
  return material;
}

// The floor keeps Average; the mover's mode wins whenever it ranks higher.
TEST_F(Contacts, MaterialsCombineFrictionAndBounce) {
  struct Case {
    PhysicsCombine combine;
    float friction;  // of a mover with 0.2 on a floor with 0.6
    float bounce;    // of a mover with 0.8 on a floor with 0
  };
  const Case cases[] = {{PhysicsCombine::Average, 0.4f, 0.4f},
                        {PhysicsCombine::Minimum, 0.2f, 0},
                        {PhysicsCombine::Multiply, 0.12f, 0},
                        {PhysicsCombine::Maximum, 0.6f, 0.8f}};
  GameObject* floor = Box({0, -0.5f, 0}, {40, 1, 40}, "floor");
  floor->GetComponent<BoxCollider>()->SetSharedMaterial(Material(0.6f, 0, PhysicsCombine::Average));
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.combine));
    // A crate sliding at 5 m/s slows by friction * g.
    GameObject* crate = Box({-10, 0.5f, 0}, {1, 1, 1}, "crate");
    crate->GetComponent<BoxCollider>()->SetSharedMaterial(Material(0.2f, 0, c.combine));
    Rigidbody* slider = crate->AddComponent<Rigidbody>();
    Step(20);
    slider->SetVelocity({5, 0, 0});
    Step(30);
    EXPECT_NEAR(slider->GetVelocity().x, 5 - c.friction * 9.81f * 0.5f, 0.1f);
    DestroyImmediate(crate);
    // A ball dropped onto the floor leaves it with bounce times its impact speed.
    Rigidbody* ball = Ball({10, 2.5f, 0});
    ball->GetGameObject()->GetComponent<SphereCollider>()->SetSharedMaterial(
        Material(0.6f, 0.8f, c.combine));
    float impact = 0, rebound = 0;
    for (int i = 0; i < 60; ++i) {
      float before = ball->GetVelocity().y;
      Step();
      if (impact == 0 && ball->GetVelocity().y > before + 1) {
        impact = -before;
        rebound = ball->GetVelocity().y;
      }
    }
    ASSERT_GT(impact, 5);
    EXPECT_NEAR(rebound / impact, c.bounce, 0.05f);
    DestroyImmediate(ball->GetGameObject());
  }
}

TEST_F(Contacts, LayerMatrixDecidesWhoCollides) {
  LayerMask::SetLayerNames({{8, "Ghost"}, {9, "Terrain"}});
  GameObject* floor = Box({0, -0.5f, 0}, {10, 1, 10}, "floor");
  floor->SetLayer(9);
  Rigidbody* ghost = Ball({-2, 1, 0});
  ghost->GetGameObject()->SetLayer(8);
  Rigidbody* ball = Ball({2, 1, 0});
  ASSERT_TRUE(Physics::SetLayerCollisionTable({{"Ghost", {"Default"}}}));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
  Step(60);
  EXPECT_LT(ghost->GetTransform()->GetPosition().y, -1) << "fell through the terrain";
  EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 0.01f);

  Physics::IgnoreLayerCollision(0, 9);
  Step(30);
  EXPECT_LT(ball->GetTransform()->GetPosition().y, 0) << "existing contacts follow the change";
  EXPECT_FALSE(Physics::SetLayerCollisionTable({{"Ghost", {"NoSuchLayer"}}}));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
  LayerMask::ResetNames();
}

// At 30 m/s a step covers 0.5 m: more than a small ball's diameter, so only continuous
// collision keeps it from stepping over the wall.
TEST_F(Contacts, FastBallDoesNotPassThroughAThinWall) {
  Physics::SetGravity({0, 0, 0});
  Box({0, 0, 10}, {4, 4, 0.05f}, "wall");
  for (float radius : {0.5f, 0.1f}) {
    Rigidbody* ball = Ball({0, 0, 0.37f}, radius);
    ball->SetVelocity({0, 0, 30});
    Step(60);
    EXPECT_LT(ball->GetTransform()->GetPosition().z, 10) << radius;
    DestroyImmediate(ball->GetGameObject());
  }
}

TEST_F(Contacts, BallCrossesATriangleFloorWithoutEdgeBumps) {
  MeshFloor(Grid(100, 0.5f));  // 20,000 triangles
  Rigidbody* ball = Ball({-20, 0.5f, -18});
  ball->SetMaxAngularVelocity(53);
  Step(30);
  ball->SetVelocity({12, 0, 9});
  ball->SetAngularVelocity({9 / 0.5f, 0, -12 / 0.5f});  // already rolling
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 200; ++i) {
    Step();
    float y = ball->GetTransform()->GetPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_GT(ball->GetTransform()->GetPosition().x, 10) << "it crossed the floor";
  EXPECT_LT(high - low, 0.001f);
  EXPECT_NEAR(low, 0.5f, 0.005f);
}

}  // namespace
}  // namespace engine
