// The campaign's checkpoints over real parts: waiting balls below five lives and tickets at five,
// what reaching a checkpoint gives at four and at five lives, the respawn pose carried through
// the level's place, the resume lists, colliders of no checkpoint, and keys and coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "src/ball/views/VisualSphereSpawnpointController.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/GameEvents.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableKey.h"
#include "src/level/TicketView.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/TicketsDisplay.h"
#include "tests/states/CampaignFlowsFixture.h"

namespace game::testing {
namespace {

// Calls the checkpoint handlers directly with a trigger collider instead of rolling a ball into
// it, then reads the purse, the resume lists, the caption and the waiting views.
class CampaignCheckpoints : public CampaignFlowsTest {
 protected:
  // The order matters: the purse is set first, CheckLives brings the shown lives in line with it,
  // and the reset then decides from the new count whether balls or tickets wait.
  void Lives(int count) {
    economy.SetLives(count);
    lives().CheckLives();
    checkpoints().ResetSpawnpointSpheres();
  }
  std::string Caption() const { return registry->inGameNotificationLabel->label->GetText(); }
  // Which of the waiting balls and tickets show, by checkpoint.
  std::vector<int> ShownBalls() const {
    std::vector<int> shown;
    for (const auto& [n, ball] : checkpoints().spawnpointSpheres) {
      // An entry in the map is not enough, because balls and tickets are both kept per checkpoint
      // and the active flag of the view tells which kind shows. The result follows the map's
      // order, and the tests compare it with ascending lists.
      if (ball && ball->view && ball->view->GetGameObject()->IsActiveSelf()) shown.push_back(n);
    }
    return shown;
  }
  std::vector<int> ShownTickets() const {
    std::vector<int> shown;
    for (const auto& [n, ticket] : checkpoints().spawnpointTickets) {
      if (ticket && ticket->view && ticket->view->GetGameObject()->IsActiveSelf()) {
        shown.push_back(n);
      }
    }
    return shown;
  }
};

// Four lives show the balls and five show the tickets, at the same checkpoints.
TEST_F(CampaignCheckpoints, BallsWaitBelowFiveLivesAndTicketsAtFive) {
  const std::vector<int> all{1, 2, 3};
  Lives(4);
  EXPECT_EQ(ShownBalls(), all);
  EXPECT_TRUE(ShownTickets().empty());

  Lives(5);
  EXPECT_TRUE(ShownBalls().empty());
  EXPECT_EQ(ShownTickets(), all);

  // A checkpoint already reached keeps nothing waiting after a reset.
  level->SetSpawnpointActivated(2, true);
  Lives(3);
  EXPECT_EQ(ShownBalls(), (std::vector<int>{1, 3}));
  // The tickets of checkpoints 1 and 3 still exist while hidden at three lives; checkpoint 2 has
  // none.
  EXPECT_EQ(checkpoints().spawnpointTickets.size(), 2u);
}

// One life below the limit, reaching checkpoint 1 turns its ball into a life. That brings the
// count to five, so the remaining checkpoints change from balls to tickets in the same call.
TEST_F(CampaignCheckpoints, AtFourLivesTheWaitingBallBecomesTheFifthLife) {
  Lives(4);
  state->currentSpawnpointDeaths = 2;
  checkpoints().Gameplay_OnSpawnpointReached(Trigger(1));

  EXPECT_EQ(economy.GetLives(), 5);
  EXPECT_EQ(lives().lives.size(), 5u) << "the ball flies to slot 4";
  EXPECT_EQ(Caption(), "1 BALL");
  // Both entries of the reached checkpoint go, the ball that was given and the hidden ticket that
  // was not.
  EXPECT_FALSE(checkpoints().spawnpointSpheres.contains(1));
  EXPECT_FALSE(checkpoints().spawnpointTickets.contains(1));
  EXPECT_EQ(ShownTickets(), (std::vector<int>{2, 3})) << "five lives now: tickets wait";
  EXPECT_TRUE(level->spawnpoints[0]->isActivated());
  EXPECT_EQ(state->currentSpawnpointNumber, 1);
  // The two falls set above are cleared, since deaths are counted per checkpoint.
  EXPECT_EQ(state->currentSpawnpointDeaths, 0);
  EXPECT_EQ(shared.resumeActivatedSpawnpoints, (std::vector<int32_t>{1}));
  ExpectNear(hub->GetSpawnPoint().position, CheckpointPose(1).position, "respawn pose");
  // Checks the expected pose itself: 0.55 up and 10 along in the level's axes, then turned and
  // moved with the level.
  ExpectNear(CheckpointPose(1).position, PLACE + TURN * engine::Vector3(0, 0.55f, 10), "world");
}

TEST_F(CampaignCheckpoints, AtFiveLivesTheWaitingTicketBecomesARaceTicket) {
  Lives(5);
  // Taken before the call, so the check does not depend on how many tickets a fresh purse holds.
  const int tickets = economy.GetTickets();
  int ticketEvents = 0;
  const auto token = GameEvents::OnTicketReached().Add([&](GameType) { ++ticketEvents; });
  checkpoints().Gameplay_OnSpawnpointReached(Trigger(2));
  // Removed before the checks, because the handler refers to a local counter that ends with this
  // test.
  GameEvents::OnTicketReached().Remove(token);

  EXPECT_EQ(economy.GetTickets(), tickets + 1);
  // Lives stay at the limit; the ticket is given in place of a sixth life.
  EXPECT_EQ(economy.GetLives(), 5);
  EXPECT_EQ(lives().lives.size(), 5u);
  EXPECT_EQ(Caption(), "1 TICKET");
  EXPECT_TRUE(Sent("Resources:Ticket:Earn:InLevelCheckpoint:00007"))
      << ::testing::PrintToString(Ids());
  EXPECT_EQ(ticketEvents, 1);
  EXPECT_FALSE(checkpoints().spawnpointTickets.contains(2));
  EXPECT_EQ(ShownTickets(), (std::vector<int>{1, 3}));
}

TEST_F(CampaignCheckpoints, ACheckpointWithNothingWaitingShowsNoLabel) {
  // Takes away the waiting balls and tickets but leaves the checkpoints themselves, so reaching
  // one still moves the run on.
  checkpoints().ClearSpawnpointSpheres();
  // Emptied first, so that a caption from the setup cannot be mistaken for one shown by this call.
  registry->inGameNotificationLabel->label->SetText("");
  checkpoints().Gameplay_OnSpawnpointReached(Trigger(3));
  EXPECT_EQ(state->currentSpawnpointNumber, 3);
  EXPECT_EQ(Caption(), "") << "no CHECKPOINT caption in the campaign";
  EXPECT_EQ(economy.GetLives(), 3);
}

TEST_F(CampaignCheckpoints, AColliderOfNoCheckpointIsIgnored) {
  // A real collider that belongs to no checkpoint of the level. The handler looks the checkpoint
  // up by its collider, so it has to stop before raising the event or changing the run.
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();
  int reached = 0;
  const auto token = GameEvents::OnSpawnpointReached().Add(
      [&](GameType, int32_t, engine::Collider*) { ++reached; });
  checkpoints().Gameplay_OnSpawnpointReached(stranger);
  GameEvents::OnSpawnpointReached().Remove(token);
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(economy.GetLives(), 3);
  EXPECT_EQ(state->currentSpawnpointNumber, 0);
  EXPECT_TRUE(shared.resumeActivatedSpawnpoints.empty());
  EXPECT_EQ(checkpoints().spawnpointSpheres.size(), 3u);
}

TEST_F(CampaignCheckpoints, KeysAndCoinsCountForTheRunAndTheResumeLists) {
  // Builds a collectable the way the handler expects to find it. The level's map from trigger to
  // collectable is what links a touched collider to its type and id, so the trigger is both the
  // key and the value returned.
  auto pickup = [this](const std::string& name, CollectableTypes type, int64_t id) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(level->GetTransform(), false);
    auto* collectable = object->AddComponent<Collectable>();
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    collectable->trigger = trigger;
    collectable->type = type;
    collectable->uniqueID = id;
    level->currentCollectables.Insert(trigger, collectable);
    return trigger;
  };
  engine::BoxCollider* coin = pickup("Coin", CollectableTypes::coin, 101);
  engine::BoxCollider* banana = pickup("Banana", CollectableTypes::banana, 102);
  engine::GameObject* keyObject = engine::GameObject::Create("Key");
  auto* key = keyObject->AddComponent<CollectableKey>();
  auto* keyTrigger = keyObject->AddComponent<engine::BoxCollider>();
  keyTrigger->SetIsTrigger(true);
  key->triggerCollider = keyTrigger;
  key->uniqueID = 201;
  // Keys live in a map of their own, apart from coins and other collectables.
  level->currentCollectableKeys.Insert(keyTrigger, key);
  int coinEvents = 0;
  int keyEvents = 0;
  const auto coinToken = GameEvents::OnCoinReached().Add([&](GameType) { ++coinEvents; });
  const auto keyToken = GameEvents::OnKeyReached().Add([&](GameType) { ++keyEvents; });

  checkpoints().Gameplay_OnCollectableReached(coin);
  // The run counts pieces, not their worth: one coin adds 1 here while the caption says +10.
  EXPECT_EQ(state->runCollectedCoins, 1);
  EXPECT_EQ(Caption(), "+10");
  EXPECT_EQ(shared.resumeCollectables, (std::vector<int64_t>{101}));

  // Cleared so that the coin's caption does not hide one shown for the banana.
  registry->inGameNotificationLabel->label->SetText("");
  checkpoints().Gameplay_OnCollectableReached(banana);
  EXPECT_EQ(state->runCollectedCoins, 1) << "another type counts nothing";
  EXPECT_EQ(Caption(), "") << "and shows no caption";
  // The banana's id 102 was not added, so the list still holds just the coin.
  EXPECT_EQ(shared.resumeCollectables.size(), 1u);

  checkpoints().Gameplay_OnKeyReached(keyTrigger);
  EXPECT_EQ(state->runCollectedKeys, 1);
  EXPECT_EQ(Caption(), "KEY FOUND!");
  EXPECT_EQ(shared.resumeKeys, (std::vector<int64_t>{201}));
  EXPECT_TRUE(key->isCollected);
  // Both handlers refer to local counters, so they must be gone before the test returns.
  GameEvents::OnCoinReached().Remove(coinToken);
  GameEvents::OnKeyReached().Remove(keyToken);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(keyEvents, 1);
}

}  // namespace
}  // namespace game::testing
