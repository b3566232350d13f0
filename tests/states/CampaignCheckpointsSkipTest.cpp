// The skip forward over real parts: when the button shows (level gate, deaths, targets n + 1,
// n + 2 or behind the finish), where a skip carries the ball, how it is paid (first skip free,
// then a free skip, a skip ticket, fake ads or an ad), that "SkipsCount" only grows, the block
// after a respawn, and a skip whose target vanished while the player paid.

#include <gtest/gtest.h>

#include <string>

#include "src/economy/UserPrefs.h"
#include "src/foundation/GameEvents.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "tests/states/CampaignFlowsFixture.h"

namespace game::testing {
namespace {

// Counts the skip events the game raises next to the stored count, so a test can tell a skip that
// was carried out from one that was only pressed or paid for. The helpers set up the inputs a skip
// depends on: which checkpoints are active, and how many skips the player has already made.
class CampaignCheckpointsSkip : public CampaignFlowsTest {
 protected:
  void SetUp() override {
    CampaignFlowsTest::SetUp();
    // The handler captures this fixture, so TearDown has to remove it before the base takes the
    // parts down. Left in place, it would write into a destroyed object when a later test skips.
    skipToken = GameEvents::OnSkipCheckpoint().Add([this](GameType) { ++skips; });
  }
  void TearDown() override {
    GameEvents::OnSkipCheckpoint().Remove(skipToken);
    CampaignFlowsTest::TearDown();
  }
  // Availability is the active flag of the checkpoint's object, so switching objects off makes a
  // skip look further ahead. The three arguments match CHECKPOINTS; a larger constant would read
  // past the array.
  void Checkpoints(bool first, bool second, bool third) {
    const bool active[] = {first, second, third};
    for (int i = 0; i < CHECKPOINTS; ++i) {
      level->spawnpoints[static_cast<size_t>(i)]->GetGameObject()->SetActive(active[i]);
    }
  }
  // Writes the stored counter directly, without a skip and without raising its event. A value of 1
  // takes away both the free first skip and the help window.
  void SkipsMade(int count) {
    UserPrefs::SetInt(::game::CampaignCheckpoints::SKIPS_COUNT_KEY, count);
  }
  int SkipsCount() const { return checkpoints().GetUserSkipsCount(); }
  // Where the next ball would be placed, read from the hub's spawn point rather than from a
  // rolling body.
  engine::Vector3 Ball() const { return hub->GetSpawnPoint().position; }

  engine::EventToken skipToken{};
  int skips = 0;
};

// Each row rebuilds the inputs from scratch, so the rows do not depend on their order. With n = 0
// and only checkpoint 3 active, checkpoints 1 and 2 are off and 0 is not the last available one,
// so there is no target. The row with n = 100 uses level 9 to keep the level gate out of the
// result.
TEST_F(CampaignCheckpointsSkip, TheButtonShowsFromLevelFiveAfterAFallWithATarget) {
  const struct {
    const char* name;
    int levelID, n, deaths;
    bool first, second, third;
    bool shows;
  } cases[] = {
      {"level 4, whatever the deaths", 4, 1, 5, true, true, true, false},
      {"level 5, one fall, next checkpoint", 5, 1, 1, true, true, true, true},
      {"no fall yet", 5, 1, 0, true, true, true, false},
      {"n + 2 when n + 1 is off", 5, 1, 1, true, false, true, true},
      {"the last checkpoint: behind the finish", 5, 3, 1, true, true, true, true},
      {"n is the last available one", 5, 1, 1, true, false, false, true},
      {"neither n + 1, n + 2 nor the last", 5, 0, 1, false, false, true, false},
      {"beyond the last checkpoint", 9, 100, 1, true, true, true, false},
  };
  for (const auto& c : cases) {
    state->currentLevelID = c.levelID;
    state->currentSpawnpointNumber = c.n;
    state->currentSpawnpointDeaths = c.deaths;
    Checkpoints(c.first, c.second, c.third);
    SkipsMade(1);
    // The return value tells whether the help opened, not whether the button shows. One recorded
    // skip keeps it false in each row.
    EXPECT_FALSE(checkpoints().RefreshSkipForwardButton(true)) << c.name;
    EXPECT_EQ(Visible(registry->buttonSkip.Get()), c.shows) << c.name;
  }
}

TEST_F(CampaignCheckpointsSkip, TheHelpOpensOnTheThirdFallOnlyBeforeTheFirstSkipEver) {
  state->currentSpawnpointNumber = 1;
  state->currentSpawnpointDeaths = 3;
  EXPECT_TRUE(checkpoints().RefreshSkipForwardButton(true));
  EXPECT_TRUE(Visible(registry->screenSkipForwardHelp.Get()));
  // The falls stay at three, so the recorded skip is the one thing that changed. The second
  // refresh also has to hide the window that the first one opened.
  SkipsMade(1);
  EXPECT_FALSE(checkpoints().RefreshSkipForwardButton(true));
  EXPECT_FALSE(Visible(registry->screenSkipForwardHelp.Get()));
}

TEST_F(CampaignCheckpointsSkip, ASkipCarriesTheBallToTheNextAvailableCheckpointOrBeforeTheFinish) {
  state->currentSpawnpointNumber = 1;
  state->currentSpawnpointDeaths = 1;
  // No skip is recorded yet, so this press is free and moves the ball at once. The later moves
  // call the reward handler directly, which leaves payment out of the test.
  checkpoints().OnSkipForward();
  ExpectNear(Ball(), CheckpointPose(2).position, "n + 1");
  EXPECT_EQ(state->currentSpawnpointNumber, 1) << "the checkpoint is reached by rolling on";
  EXPECT_FALSE(state->sphereStarted);

  // The run is still at checkpoint 1 after the first skip. With 2 switched off, the next target is
  // 3.
  Checkpoints(true, false, true);
  checkpoints().OnRewardedSuccess_SkipForward();
  ExpectNear(Ball(), CheckpointPose(3).position, "n + 2");

  state->currentSpawnpointNumber = 3;
  state->currentSpawnpointDeaths = 2;
  checkpoints().OnRewardedSuccess_SkipForward();
  // The finish stands at local z = 40, so 6 back along its own axis is z = 34, lifted by 0.5. The
  // two checks state the same point through the level's pose and through the finish's pose.
  const OrientedPoint finish = level->GetPointFinish(engine::Space::World);
  ExpectNear(Ball(), PLACE + TURN * engine::Vector3(0, 0.5f, 34), "6 back and 0.5 up");
  ExpectNear(Ball(), finish.TransformPoint({0, 0.5f, -6}), "in the finish's axes");
  // After a skip to the finish the run holds number 100, which lies beyond the real checkpoints
  // and offers no further target.
  EXPECT_EQ(state->currentSpawnpointNumber, 100);
  EXPECT_EQ(state->currentSpawnpointDeaths, 0);
  EXPECT_FALSE(Visible(registry->buttonSkip.Get())) << "no deaths at checkpoint 100";
  EXPECT_EQ(skips, 3);
  EXPECT_EQ(SkipsCount(), 3);
}

// One press per kind of payment, in the order the game prefers them. A free skip, a ticket and an
// ad are ready from the start, so each check also shows that the later kinds were left untouched.
TEST_F(CampaignCheckpointsSkip, TheFirstSkipIsFreeThenAFreeSkipThenATicketThenAnAd) {
  state->currentSpawnpointNumber = 1;
  state->currentSpawnpointDeaths = 1;
  economy.AddFreeSkips(1);
  economy.AddRVTickets(1);
  ads->rewardedReady = true;

  checkpoints().OnSkipForward();
  EXPECT_EQ(SkipsCount(), 1) << "first skip ever";
  EXPECT_EQ(economy.GetFreeSkips(), 1);
  EXPECT_TRUE(Sent("SkipForward:Game0007:SP01")) << ::testing::PrintToString(Ids());
  // The event carries the count from before this skip, so the first one reports 000 although the
  // stored count is already 1.
  EXPECT_TRUE(Sent("SkipForward:TotalSkips000"));

  checkpoints().OnSkipForward();
  EXPECT_EQ(SkipsCount(), 2);
  EXPECT_EQ(economy.GetFreeSkips(), 0);
  EXPECT_EQ(economy.GetRVTickets(), 1);

  // The ticket leaves the purse on the press, but the ball moves only after the spend animation's
  // delay.
  checkpoints().OnSkipForward();
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_EQ(state->currentAdPlacement, AdPlacement::skip_RV);
  EXPECT_EQ(SkipsCount(), 2) << "the ticket's spend plays first";
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  EXPECT_EQ(SkipsCount(), 3);
  EXPECT_TRUE(ads->shownRewarded.empty());

  checkpoints().OnSkipForward();
  EXPECT_EQ(ads->shownRewarded, (std::vector<std::string>{"skip_RV"}));
  // The ad was started but not yet rewarded. The count stays at 3 until the granted result
  // arrives.
  EXPECT_TRUE(checkpoints().waitingForLeapForward);
  EXPECT_TRUE(SentStartingWith("RewardedAd:Start:skip_RV"));
  EXPECT_EQ(SkipsCount(), 3);
  GrantRewarded();
  EXPECT_EQ(SkipsCount(), 4);
  EXPECT_EQ(skips, 4);

  // No ad to show: nothing happens and the button stays.
  ads->rewardedReady = false;
  // Emptied so that the next check sees only what the following press shows.
  ads->shownRewarded.clear();
  state->currentSpawnpointDeaths = 1;
  checkpoints().OnSkipForward();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_EQ(SkipsCount(), 4);

  // Fake ads grant at once.
  AdController::debugYESADS = true;
  checkpoints().OnSkipForward();
  EXPECT_EQ(SkipsCount(), 5);
}

TEST_F(CampaignCheckpointsSkip, PressesDuringTheBlockAreIgnored) {
  state->currentSpawnpointNumber = 1;
  state->currentSpawnpointDeaths = 1;
  checkpoints().BlockSkip(0.666f);
  // A press during the block must not be queued either: after 0.7 seconds the count goes to 1
  // through the second press, not to 2.
  checkpoints().OnSkipForward();
  EXPECT_EQ(SkipsCount(), 0);
  EXPECT_FALSE(SentStartingWith("SkipForward:"));
  Seconds(0.7);
  checkpoints().OnSkipForward();
  EXPECT_EQ(SkipsCount(), 1);

  // A reset clears a pending block at once.
  checkpoints().BlockSkip(5);
  checkpoints().CancelSkipBlock();
  EXPECT_FALSE(checkpoints().skipBlocked);
}

// The level can lose the target while the ticket's spend or the ad plays (the checkpoints went
// off): the player gets the payment back and nothing counts.
TEST_F(CampaignCheckpointsSkip, ASkipWhoseTargetVanishedIsRefundedAndNotCounted) {
  // With a skip already recorded the press is not free, so it has to take the ticket that the
  // refund is checked on.
  SkipsMade(1);
  state->currentSpawnpointNumber = 1;
  state->currentSpawnpointDeaths = 1;
  economy.AddRVTickets(1);
  const engine::Vector3 before = Ball();
  checkpoints().OnSkipForward();
  EXPECT_EQ(economy.GetRVTickets(), 0);
  // Switched off between the payment and the move. Checkpoint 1 is inactive as well, so it no
  // longer counts as the last available one, and the way to the finish is closed too.
  Checkpoints(false, false, false);
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  EXPECT_EQ(economy.GetRVTickets(), 1) << "the ticket came back";
  EXPECT_EQ(SkipsCount(), 1);
  EXPECT_EQ(skips, 0);
  ExpectNear(Ball(), before, "not moved");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no skip target"));
  EXPECT_FALSE(Visible(registry->buttonSkip.Get()));

  // A press that finds no target (the button not yet refreshed) gives its free skip back.
  economy.AddFreeSkips(1);
  state->currentSpawnpointDeaths = 1;
  checkpoints().OnSkipForward();
  EXPECT_EQ(economy.GetFreeSkips(), 1);
  EXPECT_EQ(SkipsCount(), 1);
  EXPECT_EQ(skips, 0);
}

}  // namespace
}  // namespace game::testing
