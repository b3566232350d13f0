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

class CampaignSkipForward : public CampaignFlowsTest {
 protected:
  void SetUp() override {
    CampaignFlowsTest::SetUp();
    skipToken = GameEvents::OnSkipCheckpoint().Add([this](GameType) { ++skips; });
  }
  void TearDown() override {
    GameEvents::OnSkipCheckpoint().Remove(skipToken);
    CampaignFlowsTest::TearDown();
  }
  void Checkpoints(bool first, bool second, bool third) {
    const bool active[] = {first, second, third};
    for (int i = 0; i < CHECKPOINTS; ++i) {
      level->spawnpoints[static_cast<size_t>(i)]->GetGameObject()->SetActive(active[i]);
    }
  }
  void SkipsMade(int count) {
    UserPrefs::SetInt(::game::CampaignSkipForward::SKIPS_COUNT_KEY, count);
  }
  int SkipsCount() const { return ::game::CampaignSkipForward::GetUserSkipsCount(); }
  engine::Vector3 Ball() const { return hub->GetSpawnPoint().position; }

  engine::EventToken skipToken{};
  int skips = 0;
};

TEST_F(CampaignSkipForward, TheButtonShowsFromLevelFiveAfterAFallWithATarget) {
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
    run->levelID = c.levelID;
    run->spawnpointNumber = c.n;
    run->spawnpointDeaths = c.deaths;
    Checkpoints(c.first, c.second, c.third);
    SkipsMade(1);
    EXPECT_FALSE(flows->skip.RefreshSkipForwardButton(true)) << c.name;
    EXPECT_EQ(Visible(registry->buttonSkip.Get()), c.shows) << c.name;
  }
}

TEST_F(CampaignSkipForward, TheHelpOpensOnTheThirdFallOnlyBeforeTheFirstSkipEver) {
  run->spawnpointNumber = 1;
  run->spawnpointDeaths = 3;
  EXPECT_TRUE(flows->skip.RefreshSkipForwardButton(true));
  EXPECT_TRUE(Visible(registry->screenSkipForwardHelp.Get()));
  SkipsMade(1);
  EXPECT_FALSE(flows->skip.RefreshSkipForwardButton(true));
  EXPECT_FALSE(Visible(registry->screenSkipForwardHelp.Get()));
}

TEST_F(CampaignSkipForward, ASkipCarriesTheBallToTheNextAvailableCheckpointOrBeforeTheFinish) {
  run->spawnpointNumber = 1;
  run->spawnpointDeaths = 1;
  flows->skip.OnSkipForward();
  ExpectNear(Ball(), CheckpointPose(2).position, "n + 1");
  EXPECT_EQ(run->spawnpointNumber, 1) << "the checkpoint is reached by rolling on";
  EXPECT_FALSE(run->sphereStarted);

  Checkpoints(true, false, true);
  flows->skip.OnRewardedSuccess_SkipForward();
  ExpectNear(Ball(), CheckpointPose(3).position, "n + 2");

  run->spawnpointNumber = 3;
  run->spawnpointDeaths = 2;
  flows->skip.OnRewardedSuccess_SkipForward();
  const OrientedPoint finish = level->GetPointFinish(engine::Space::World);
  ExpectNear(Ball(), PLACE + TURN * engine::Vector3(0, 0.5f, 34), "6 back and 0.5 up");
  ExpectNear(Ball(), finish.TransformPoint({0, 0.5f, -6}), "in the finish's axes");
  EXPECT_EQ(run->spawnpointNumber, 100);
  EXPECT_EQ(run->spawnpointDeaths, 0);
  EXPECT_FALSE(Visible(registry->buttonSkip.Get())) << "no deaths at checkpoint 100";
  EXPECT_EQ(skips, 3);
  EXPECT_EQ(SkipsCount(), 3);
}

TEST_F(CampaignSkipForward, TheFirstSkipIsFreeThenAFreeSkipThenATicketThenAnAd) {
  run->spawnpointNumber = 1;
  run->spawnpointDeaths = 1;
  economy.AddFreeSkips(1);
  economy.AddRVTickets(1);
  ads->rewardedReady = true;

  flows->skip.OnSkipForward();
  EXPECT_EQ(SkipsCount(), 1) << "first skip ever";
  EXPECT_EQ(economy.GetFreeSkips(), 1);
  EXPECT_TRUE(Sent("SkipForward:Game0007:SP01")) << ::testing::PrintToString(Ids());
  EXPECT_TRUE(Sent("SkipForward:TotalSkips000"));

  flows->skip.OnSkipForward();
  EXPECT_EQ(SkipsCount(), 2);
  EXPECT_EQ(economy.GetFreeSkips(), 0);
  EXPECT_EQ(economy.GetRVTickets(), 1);

  flows->skip.OnSkipForward();
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_EQ(run->currentAdPlacement, AdPlacement::skip_RV);
  EXPECT_EQ(SkipsCount(), 2) << "the ticket's spend plays first";
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  EXPECT_EQ(SkipsCount(), 3);
  EXPECT_TRUE(ads->shownRewarded.empty());

  flows->skip.OnSkipForward();
  EXPECT_EQ(ads->shownRewarded, (std::vector<std::string>{"skip_RV"}));
  EXPECT_TRUE(flows->skip.waitingForLeapForward);
  EXPECT_TRUE(SentStartingWith("RewardedAd:Start:skip_RV"));
  EXPECT_EQ(SkipsCount(), 3);
  run->RouteGrantedReward(*flows);
  EXPECT_EQ(SkipsCount(), 4);
  EXPECT_EQ(skips, 4);

  // No ad to show: nothing happens and the button stays.
  ads->rewardedReady = false;
  ads->shownRewarded.clear();
  run->spawnpointDeaths = 1;
  flows->skip.OnSkipForward();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_EQ(SkipsCount(), 4);

  // Fake ads grant at once.
  AdController::debugYESADS = true;
  flows->skip.OnSkipForward();
  EXPECT_EQ(SkipsCount(), 5);
}

TEST_F(CampaignSkipForward, PressesDuringTheBlockAreIgnored) {
  run->spawnpointNumber = 1;
  run->spawnpointDeaths = 1;
  flows->skip.BlockSkip(0.666f);
  flows->skip.OnSkipForward();
  EXPECT_EQ(SkipsCount(), 0);
  EXPECT_FALSE(SentStartingWith("SkipForward:"));
  Seconds(0.7);
  flows->skip.OnSkipForward();
  EXPECT_EQ(SkipsCount(), 1);

  // A reset clears a pending block at once.
  flows->skip.BlockSkip(5);
  flows->skip.ResetBlock();
  EXPECT_FALSE(flows->skip.skipBlocked);
}

// The level can lose the target while the ticket's spend or the ad plays (the checkpoints went
// off): the player gets the payment back and nothing counts.
TEST_F(CampaignSkipForward, ASkipWhoseTargetVanishedIsRefundedAndNotCounted) {
  SkipsMade(1);
  run->spawnpointNumber = 1;
  run->spawnpointDeaths = 1;
  economy.AddRVTickets(1);
  const engine::Vector3 before = Ball();
  flows->skip.OnSkipForward();
  EXPECT_EQ(economy.GetRVTickets(), 0);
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
  run->spawnpointDeaths = 1;
  flows->skip.OnSkipForward();
  EXPECT_EQ(economy.GetFreeSkips(), 1);
  EXPECT_EQ(SkipsCount(), 1);
  EXPECT_EQ(skips, 0);
}

}  // namespace
}  // namespace game::testing
