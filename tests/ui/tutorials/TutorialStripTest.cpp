// The tutorial strip as shipped, loaded with every component it holds: the level's own contract
// (the level programme cannot load it: its tutorials are interface components), one zone per
// tutorial with its trigger, the guided ones' snap poses, the left-right paths, and the coins
// the swipe-turn and swipe-down zones find with their own queries.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Light.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/level/CollectableContainer.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/TutorialZone.h"
#include "src/ui/tutorials/TutorialCollectableMover.h"
#include "src/ui/tutorials/TutorialLeftRight.h"
#include "src/ui/tutorials/TutorialStrip.h"
#include "src/ui/tutorials/TutorialSwipeDown.h"
#include "src/ui/tutorials/TutorialSwipeTurn.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// The strip is loaded afresh for each test. A failed load leaves the level null, which is why the
// tests assert it before anything else.
class TutorialStripTest : public ::testing::Test {
 protected:
  // The harness is a member, so it is built before the constructor body registers components and
  // loads templates.
  testing::UiHarness ui;
  Level* level = nullptr;

  TutorialStripTest() {
    // Layers and component types come first: the template names them, and loading resolves those
    // names.
    Layers::RegisterNames();
    engine::PhysicsComponents::Register();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::Resources::RegisterComponent<engine::Skybox>();
    LevelComponents::Register();
    testing::RegisterInterfaceTemplateComponents();
    const std::string name(TutorialStrip::LEVEL_TEMPLATE);
    const engine::GameObject* blueprint =
        engine::Resources::LoadTemplate("LevelPrefabs/" + name + "/" + name);
    // A constructor cannot use the ASSERT macros, as they return a value from the function. The
    // failure is recorded here, and the plain return below avoids instantiating null.
    EXPECT_NE(blueprint, nullptr);
    if (!blueprint) return;
    level = engine::Instantiate(blueprint)->GetComponent<Level>();
    ui.Frames(1);
  }
};

TEST_F(TutorialStripTest, HoldsTheLevelContract) {
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->pointStart.isNone());
  EXPECT_FALSE(level->pointFinish.isNone());
  EXPECT_TRUE(level->hasSpawnPointStart);
  EXPECT_NE(level->levelTheme, nullptr);
  // Passing true includes inactive objects, so a part that is switched off in the template must
  // still know its level.
  for (LevelPart* part : level->GetGameObject()->GetComponentsInChildren<LevelPart>(true)) {
    EXPECT_EQ(part->GetLevel(), level) << part->GetGameObject()->GetName();
  }
  // Coin containers and the key share one set of ids. An insert whose second is false means the id
  // was already taken, by either kind.
  std::set<int64_t> ids;
  for (const auto& container : level->collectableContainers) {
    ASSERT_TRUE(container);
    EXPECT_TRUE(ids.insert(container->uniqueID).second) << container->uniqueID;
  }
  ASSERT_EQ(level->collectableKeys.size(), 1u);
  EXPECT_TRUE(ids.insert(level->collectableKeys[0]->uniqueID).second);
  // VerifyKeys answers with text, and an empty string means it found nothing to report.
  EXPECT_EQ(level->VerifyKeys(), "");
  ASSERT_FALSE(level->staticColliders.empty());
  for (const auto& collider : level->staticColliders) {
    ASSERT_TRUE(collider);
    // These colliders are the solid course. A trigger among them would let the ball pass through.
    EXPECT_FALSE(collider->IsTrigger());
  }
  EXPECT_FALSE(level->cameraPaths.empty());
}

TEST_F(TutorialStripTest, HasOneZoneForEveryTutorialInTheTargetsOrder) {
  ASSERT_NE(level, nullptr);
  // The tutorials are compared with the target's names index by index, so their order in the
  // hierarchy is part of the contract. Moving one in the template means moving its name too.
  std::vector<TutorialBase*> tutorials =
      level->GetGameObject()->GetComponentsInChildren<TutorialBase>(true);
  // The sizes must agree before the loop indexes the names, and before the left-right tutorial is
  // taken at index 1.
  ASSERT_EQ(tutorials.size(), TutorialStrip::Names().size());
  // The start lies far below any zone, so the first one passes the spacing check wherever the
  // strip begins.
  float lastZ = -1e9f;
  for (size_t i = 0; i < tutorials.size(); ++i) {
    TutorialBase* tutorial = tutorials[i];
    const std::string name(tutorial->TutorialName());
    // The target's names leave out the prefix: SwipeTurnBack stands for TutorialSwipeTurnBack.
    EXPECT_EQ(name, "Tutorial" + TutorialStrip::Names()[i]);
    EXPECT_EQ(tutorial->level.Get(), level) << name;
    auto* zone = tutorial->GetGameObject()->GetComponent<TutorialZone>();
    ASSERT_NE(zone, nullptr) << name;
    EXPECT_EQ(zone->GetTutorialBehaviour(), tutorial) << name;
    ASSERT_TRUE(tutorial->tutorialZoneTrigger) << name;
    const auto* volume =
        tutorial->tutorialZoneTrigger->GetGameObject()->GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr) << name;
    EXPECT_TRUE(volume->IsTrigger()) << name;
    const float z = tutorial->GetTransform()->GetPosition().z;
    EXPECT_GT(z, lastZ + 10) << name << ": zones apart, along the strip";
    lastZ = z;
    // Only guided tutorials take the ball over, so only they are required to have a snap location.
    if (dynamic_cast<TutorialGuided*>(tutorial)) {
      EXPECT_TRUE(tutorial->ballSnapLocation) << name;
    }
  }
  auto* leftRight = dynamic_cast<TutorialLeftRight*>(tutorials[1]);
  ASSERT_NE(leftRight, nullptr);
  ASSERT_EQ(leftRight->curveMovers.size(), 2u);
  for (const auto& mover : leftRight->curveMovers) {
    ASSERT_TRUE(mover);
    EXPECT_NE(mover->curve(), nullptr);
  }
}

TEST_F(TutorialStripTest, TheCoinZonesFindTheirOwnCoins) {
  ASSERT_NE(level, nullptr);
  // The template holds containers, and the coins are loaded into them here. This comes before the
  // level start below, where the zones look for their coins.
  for (const auto& container : level->collectableContainers) {
    container->LoadCollectable(CollectableTypes::coin);
  }
  ui.Frames(1);
  auto* turn = level->GetGameObject()->GetComponentInChildren<TutorialSwipeTurn>(true);
  auto* down = level->GetGameObject()->GetComponentInChildren<TutorialSwipeDown>(true);
  ASSERT_TRUE(turn && down);
  turn->OnLevelStart();
  EXPECT_EQ(turn->collectableContainers.size(), 3u);
  // A container counts as uncollected while its coin is still there, so the count starts equal to
  // the number of containers found.
  EXPECT_EQ(turn->UncollectedCount(), 3);
  down->OnLevelStart();
  int swaying = 0;
  for (const auto& container : level->collectableContainers) {
    // The swipe-down tutorial puts a mover on each coin it claims. Counting movers over the whole
    // level also catches a query that reaches into a neighbouring zone.
    if (container->GetGameObject()->GetComponent<TutorialCollectableMover>()) ++swaying;
  }
  EXPECT_EQ(swaying, 2) << "the swipe-down zone's two coins, none of the others";
}

}  // namespace
}  // namespace game
