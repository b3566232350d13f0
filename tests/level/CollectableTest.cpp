// Pickups and keys in a level: the coin's flight onto a moving ball as the camera sees it, a
// reset during the flight, instant collects, the bomb and the banana, the key's rise.
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableGroupsHelper.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// SetUp writes a small level, prepares its groups and keys, waits for loading and starts play. The
// tests then find a pickup by type or a key by difficulty and collect it by hand. The ball here is
// a bare transform without collider or body, so it takes nothing by itself and serves as the
// target of the flight.
class CollectableTest : public LevelScene {
 public:
  Level* level = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* ball = nullptr;

  // One pickup of each group 0..2 at z = 10, 12, 14, and keys 0 and 1, played in the owner's
  // order with group 0 as coins, 1 as bananas and 2 as bombs.
  void SetUp() override {
    WriteLevel("pickups",
               {{"pointStart", Pose({0, 0, 0})},
                {"pointFinish", Pose({0, 0, 40})},
                {"collectableKeys", {Ref("K0"), Ref("K1")}},
                {"collectableContainers", {Ref("Coin"), Ref("Banana"), Ref("Bomb")}}},
               {Container("Coin", 11, 0, {0, 1, 10}), Container("Banana", 12, 1, {0, 1, 12}),
                Container("Bomb", 13, 2, {0, 1, 14}), Key("K0", 0, 21, {0, 1, 20}),
                Key("K1", 1, 22, {0, 1, 22})});
    // The level data gives a container its group number, and the pairing of group and type is made
    // here. Pickup searches by that type, so a changed pairing changes what the tests find.
    level = LoadAndInit("pickups", [](Level& l) {
      l.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
      l.PrepareActiveCollectableGroup(CollectableGroups::Group1, CollectableTypes::banana);
      l.PrepareActiveCollectableGroup(CollectableGroups::Group2, CollectableTypes::bomb);
      l.PrepareActiveCollectableKey(0, -1);
      l.PrepareActiveCollectableKey(1, -1);
    });
    ASSERT_NE(level, nullptr);
    // Loading takes frames, and the lookups below read the level's lists of current pickups and
    // keys, so it has to end before play starts.
    ASSERT_TRUE(RunUntilLoaded(*level));
    PlayOwnersOrder(*level);
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->GetTransform()->SetPositionAndRotation({0, 5, -5}, engine::Quat::Euler(30, 0, 0));
    camera = view->AddComponent<engine::Camera>();
    ball = engine::GameObject::Create("Target");
    ball->GetTransform()->SetPosition({0, 0.5f, 8});
  }

  // Returns the first match, which is enough because each type is prepared for a single container.
  // It gives null when there is none, so callers assert before use.
  Collectable* Pickup(CollectableTypes type) const {
    for (const auto& [trigger, pickup] : level->currentCollectables) {
      if (pickup->type == type) return pickup.Get();
    }
    return nullptr;
  }
  // The two keys have difficulties 0 and 1, so the number picks out one key; any other number
  // gives null.
  CollectableKey* KeyOf(int difficulty) const {
    for (const auto& [trigger, key] : level->currentCollectableKeys) {
      if (key->difficulty == difficulty) return key.Get();
    }
    return nullptr;
  }
  // Goes through the level with the pickup's trigger, the way a ball's contact is reported, and
  // returns the type the level found for that trigger.
  CollectableTypes Collect(Collectable* pickup) {
    return level->CollectCollectable(pickup->trigger.Get(), camera, ball->GetTransform());
  }
};

TEST_F(CollectableTest, ACoinFliesOntoTheMovingBallAndHidesAtHalfScale) {
  Collectable* coin = Pickup(CollectableTypes::coin);
  ASSERT_NE(coin, nullptr);
  engine::Transform* body = coin->container->GetTransform();
  EXPECT_EQ(Collect(coin), CollectableTypes::coin);
  EXPECT_TRUE(coin->isCollected());
  EXPECT_FALSE(coin->trigger->IsEnabled()) << "taken once";
  EXPECT_EQ(level->CollectCollectable(coin->trigger.Get(), camera, ball->GetTransform()),
            CollectableTypes::coin)
      << "the level still knows it; the trigger keeps the ball from taking it again";

  // The ball rolls on during the flight: the coin follows it, rising over it first.
  float highest = 0;
  int frames = 0;
  // The flight ends by hiding the body. The limit of 120 frames stops the loop if that never
  // happens, and the check on the time then fails.
  while (body->GetGameObject()->IsActiveSelf() && frames < 120) {
    // The ball moves at 6 m/s and before the step, so each frame of the flight can see the ball's
    // newest place and the last distance is measured against that same place.
    ball->GetTransform()->Translate({0, 0, 6 * DT}, engine::Space::World);
    Step();
    ++frames;
    // The height is taken relative to the ball. The coin is placed at y = 1 and the ball at 0.5, a
    // lead of 0.5 m, so more than 1.0 m can come from nothing but a rise.
    highest = std::max(highest, body->GetPosition().y - ball->GetTransform()->GetPosition().y);
  }
  // Time is counted in whole frames here, so a couple of frames of slack are allowed at the ends.
  EXPECT_NEAR(frames * DT, Collectable::FLIGHT_SECONDS, 2.5f * DT);
  EXPECT_FALSE(body->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(engine::Vec3::Distance(body->GetPosition(), ball->GetTransform()->GetPosition()), 0,
              0.15f)
      << "ends inside the ball where it is now, not where it was";
  EXPECT_GT(highest, 1.0f) << "passes over the ball on the way";
  EXPECT_NEAR(body->GetLocalScale().x, 0.5f, 1e-3f);
}

TEST_F(CollectableTest, AResetDuringTheFlightKillsItAndBringsThePickupBack) {
  Collectable* coin = Pickup(CollectableTypes::coin);
  ASSERT_NE(coin, nullptr);
  engine::Transform* body = coin->container->GetTransform();
  // Both are copied before the collect, since the flight changes the position and the scale of
  // this very transform.
  const Vector3 start = body->GetPosition();
  const Vector3 scale = body->GetLocalScale();
  Collect(coin);
  Step(15);
  // Makes sure the flight is really under way; a reset of a coin that had not moved would prove
  // nothing.
  ASSERT_GT(engine::Vec3::Distance(body->GetPosition(), start), 0.1f);
  level->ResetLevel();
  EXPECT_FALSE(coin->isCollected());
  EXPECT_TRUE(coin->trigger->IsEnabled());
  // These frames give a flight that survived the reset the chance to move or hide the body again.
  Step(60);
  EXPECT_TRUE(body->GetGameObject()->IsActiveSelf()) << "the killed flight hides nothing";
  EXPECT_NEAR(engine::Vec3::Distance(body->GetPosition(), start), 0, 1e-4f);
  EXPECT_NEAR(body->GetLocalScale().x, scale.x, 1e-5f);
}

TEST_F(CollectableTest, InstantCollectsHideAtOnceAndPhysicsSwitchesTheTriggers) {
  Collectable* coin = Pickup(CollectableTypes::coin);
  CollectableKey* key = KeyOf(0);
  ASSERT_TRUE(coin && key);
  // With true the pickup needs no camera and no target, and it is hidden before any frame runs.
  coin->Collect(true);
  key->Collect(true);
  EXPECT_FALSE(coin->container->IsActiveSelf());
  EXPECT_FALSE(key->key->IsActiveSelf());
  level->ResetLevel();
  EXPECT_TRUE(coin->container->IsActiveSelf());
  EXPECT_TRUE(key->key->IsActiveSelf());
  // After the reset neither is collected, so switching physics off and on has to take both
  // triggers down and bring both back.
  level->SetEnablePhysics(false);
  EXPECT_FALSE(coin->trigger->IsEnabled());
  EXPECT_FALSE(key->triggerCollider->IsEnabled());
  level->SetEnablePhysics(true);
  EXPECT_TRUE(coin->trigger->IsEnabled());
  EXPECT_TRUE(key->triggerCollider->IsEnabled());
}

TEST_F(CollectableTest, TheBombVanishesAtOnceAndSpinsAboutAnAxisDrawnAtInit) {
  // The cast also checks that preparing the group as bombs produced the bomb's own class; a plain
  // pickup would give null.
  auto* bomb = dynamic_cast<CollectableBomb*>(Pickup(CollectableTypes::bomb));
  ASSERT_NE(bomb, nullptr);
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis has its own speed, in either direction, of at least 10 and below 60. The sign is
    // dropped so that both directions fit one range.
    const float speed = std::abs(bomb->rotateAxis[axis]);
    EXPECT_GE(speed, 10) << axis;
    EXPECT_LT(speed, 60) << axis;
  }
  EXPECT_NE(bomb->proximityTrigger.Get(), nullptr) << "the template's wider trigger";
  // The same call with camera and target that sends a coin flying hides the bomb before any step.
  EXPECT_EQ(Collect(bomb), CollectableTypes::bomb);
  EXPECT_FALSE(bomb->container->IsActiveSelf()) << "no flight for a bomb";
  EXPECT_TRUE(log.Contains("BOOM!"));
}

TEST_F(CollectableTest, TheBallNearABombMakesItShakeAndLeavingSnapsItBack) {
  auto* bomb = dynamic_cast<CollectableBomb*>(Pickup(CollectableTypes::bomb));
  ASSERT_NE(bomb, nullptr);
  engine::Transform* body = bomb->container->GetTransform();
  const Vector3 rest = bomb->initialPosition;
  // A ball hanging inside the wide trigger but outside the collect trigger.
  engine::GameObject* near = Ball({2, 1, 14});
  // Without gravity the ball hangs 2 m to the side of the bomb for all 30 frames instead of
  // falling out of the trigger.
  near->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  Step(30);
  EXPECT_TRUE(bomb->proximityTriggered);
  EXPECT_GT(bomb->rotateScale, 2) << "spins faster";
  EXPECT_GT(engine::Vec3::Distance(body->GetPosition(), rest), 1e-4f) << "shakes";
  // The shake may shift each axis by up to 0.05 m, so the farthest corner is 0.05 * sqrt(3), about
  // 0.087 m from rest. The small extra is for rounding.
  EXPECT_LE(engine::Vec3::Distance(body->GetPosition(), rest), 0.05f * std::sqrt(3.0f) + 1e-4f);

  // Six metres to the side is outside the wide trigger. The two frames after it let the move and
  // the exit be noticed.
  near->GetComponent<engine::Rigidbody>()->MovePosition({6, 1, 14});
  Step(2);
  EXPECT_FALSE(bomb->proximityTriggered);
  EXPECT_NEAR(engine::Vec3::Distance(body->GetPosition(), rest), 0, 1e-5f) << "snaps back";
  Step(60);
  // The position is back at once, while the spin needs time: a second wait is given and the scale
  // only has to be within 0.02 of 1.
  EXPECT_NEAR(bomb->rotateScale, 1, 0.02f) << "the spin eases back";
}

TEST_F(CollectableTest, TheBananaComesBackAfterItsInterval) {
  auto* banana = dynamic_cast<CollectableBanana*>(Pickup(CollectableTypes::banana));
  ASSERT_NE(banana, nullptr);
  // Set before the collect, so the wait that follows uses the short interval. Its end falls
  // between the 25th and the 35th frame, which the two checks enclose.
  banana->respawnInterval = 0.5f;
  banana->Collect(true);
  EXPECT_FALSE(banana->container->IsActiveSelf());
  Step(25);
  EXPECT_FALSE(banana->container->IsActiveSelf()) << "not before its interval";
  Step(10);
  EXPECT_TRUE(banana->container->IsActiveSelf());
  EXPECT_FALSE(banana->isCollected());
  EXPECT_TRUE(banana->trigger->IsEnabled());
  // It grows back from nothing.
  EXPECT_LT(banana->bananaObject->GetTransform()->GetLocalScale().x, banana->initialBananaScale.x);
  // Time for the growth to end; the scale must then be the recorded one and not stop short of it.
  Step(60);
  EXPECT_NEAR(banana->bananaObject->GetTransform()->GetLocalScale().x, banana->initialBananaScale.x,
              1e-4f);
}

TEST_F(CollectableTest, KeysRiseAndHideAndAResetDuringTheRisePutsThemBack) {
  CollectableKey* key = KeyOf(1);
  ASSERT_NE(key, nullptr);
  engine::Transform* model = key->key->GetTransform();
  const Vector3 start = model->GetPosition();
  level->CollectKey(key->triggerCollider.Get());
  EXPECT_TRUE(key->isCollected);
  EXPECT_FALSE(key->triggerCollider->IsEnabled());
  // Six frames are enough to be more than 1 m up and few enough for the reset to catch the key in
  // mid-rise.
  Step(6);
  EXPECT_GT(model->GetPosition().y, start.y + 1);
  level->ResetLevel();
  // The full rise below is over within the same 20 frames, so a rise that had survived the reset
  // would have hidden the key by now.
  Step(20);
  EXPECT_TRUE(model->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(engine::Vec3::Distance(model->GetPosition(), start), 0, 1e-4f);

  // Collecting the same key again shows that the reset made it collectable, and this time the rise
  // runs to its end.
  level->CollectKey(key->triggerCollider.Get());
  Step(20);
  EXPECT_FALSE(model->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(model->GetPosition().y, start.y + CollectableKey::RISE_METRES, 1e-3f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(CollectableGroupsHelperTest, GroupsDimAndLightTheirOwnMaterialAndOthersTheDefault) {
  // The helper's state is shared by the whole process, so it is cleared before the test and again
  // at its end; otherwise these materials would show up in later tests.
  Singles::ResetForTests();
  auto& state = CollectableGroupsHelper::S();
  CollectableGroupsHelper::Init();
  // Unassigned: nothing to change, nothing to show.
  CollectableGroupsHelper::SetEnabled(CollectableGroups::Group2, false);
  // Neither the group nor the default has a material yet, so the lookup gives null and the
  // SetEnabled before it must cope with that.
  EXPECT_EQ(CollectableGroupsHelper::GetMaterialForGroup(2), nullptr);

  auto group3 = std::make_shared<engine::Material>();
  group3->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 1));
  auto fallback = std::make_shared<engine::Material>();
  fallback->SetColor("_Color", engine::Color(1, 0, 0, 1));
  state.materials[3] = group3;
  state.defaultMaterial = fallback;
  EXPECT_EQ(CollectableGroupsHelper::GetMaterialForGroup(CollectableGroups::Group3), group3);
  // Numbers without a material of their own, negative and very large ones included, get the
  // default and must not read outside the list.
  for (int other : {-1, 5, 999}) {
    EXPECT_EQ(CollectableGroupsHelper::GetMaterialForGroup(other), fallback) << other;
  }
  CollectableGroupsHelper::SetEnabled(3, false);
  // Group 7 has no material, so this call dims the shared default, and with it every group that
  // falls back on it.
  CollectableGroupsHelper::SetEnabled(7, false);
  // Dimming changes the alpha alone, from 1 to 0.2; red, green and blue stay as they were.
  EXPECT_EQ(group3->GetColor("_Color"), engine::Color(0.2f, 0.4f, 0.6f, 0.2f));
  EXPECT_FLOAT_EQ(fallback->GetColor("_Color").a, 0.2f);
  CollectableGroupsHelper::EnableAll();
  EXPECT_EQ(group3->GetColor("_Color"), engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_FLOAT_EQ(fallback->GetColor("_Color").a, 1);
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game::testing
