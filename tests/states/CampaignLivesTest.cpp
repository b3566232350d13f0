// The campaign's lives over real parts: a fall with a life and without, the developer's
// multipass, a fall after the finish, the lives button, the out-of-lives window's refill by
// ticket, fake ads, rewarded ad and no ad (with its steps on the clocks they run on), the
// refill that finds the lives already full, and the restart.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "src/ball/PhysicalSphere.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameEvents.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "tests/states/CampaignFlowsFixture.h"

namespace game::testing {
namespace {

class CampaignLives : public CampaignFlowsTest {
 protected:
  void SetUp() override {
    CampaignFlowsTest::SetUp();
    fallToken = GameEvents::OnFall().Add([this](GameType) { ++falls; });
  }
  void TearDown() override {
    GameEvents::OnFall().Remove(fallToken);
    CampaignFlowsTest::TearDown();
  }
  size_t Icons() const { return flows->lives.lives.size(); }
  // Out of lives, with the window open and time stopped.
  void RunOutOfLives() {
    economy.SetLives(0);
    flows->lives.CheckLives();
    flows->lives.Gameplay_OnSphereDeath();
    ASSERT_EQ(run->state, RecordingRun::State::suspended);
    ClearSent();
    run->calls.clear();
  }

  engine::EventToken fallToken{};
  int falls = 0;
};

TEST_F(CampaignLives, AFallWithLivesLeftSpendsTheLastIconAndKeepsTheRunGoing) {
  ASSERT_EQ(Icons(), 3u);
  run->spawnpointNumber = 1;
  flows->lives.Gameplay_OnSphereDeath();

  EXPECT_EQ(economy.GetLives(), 2);
  EXPECT_EQ(Icons(), 2u) << "the icon of slot 2 flew into the game";
  EXPECT_EQ(CrossedSlots(), 3) << "slots 2 to 4 crossed out";
  EXPECT_TRUE(Visible(registry->buttonGameSpheres.Get()));
  EXPECT_EQ(run->state, RecordingRun::State::inProgress);
  EXPECT_FALSE(run->sphereStarted);
  EXPECT_EQ(run->spawnpointDeaths, 1);
  EXPECT_EQ(economy.GetDeathCount(), 1);
  EXPECT_TRUE(Called("Interstitial Int_BallFall"));
  EXPECT_TRUE(Sent("LevelFall:Normal:0012:SP_01:Deaths_01")) << ::testing::PrintToString(Ids());
  EXPECT_EQ(falls, 1);
  EXPECT_TRUE(Visible(registry->buttonSkip.Get())) << "level 7 with a next checkpoint";

  // The skip button ignores presses while the ball respawns.
  EXPECT_TRUE(flows->skip.skipBlocked);
  Seconds(0.6);
  EXPECT_TRUE(flows->skip.skipBlocked);
  Seconds(0.1);
  EXPECT_FALSE(flows->skip.skipBlocked);
}

TEST_F(CampaignLives, TheThirdFallWithNoSkipEverShowsTheSkipHelpAndNoInterstitial) {
  run->spawnpointNumber = 1;
  for (int fall = 1; fall <= 3; ++fall) {
    run->calls.clear();
    flows->lives.Gameplay_OnSphereDeath();
    EXPECT_EQ(Called("Interstitial Int_BallFall"), fall < 3) << "fall " << fall;
  }
  EXPECT_TRUE(Visible(registry->screenSkipForwardHelp.Get()));
  EXPECT_EQ(economy.GetLives(), 0);
}

TEST_F(CampaignLives, AFallWithNoLifeLeftSuspendsTheRunAndOpensTheWindow) {
  economy.SetLives(0);
  flows->lives.CheckLives();
  flows->lives.Gameplay_OnSphereDeath();

  EXPECT_EQ(run->state, RecordingRun::State::suspended);
  EXPECT_EQ(run->calls, (std::vector<std::string>{"SuspendRun", "Pause true"}));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_TRUE(Sent("NoSpheres:Open:Lvl0007")) << ::testing::PrintToString(Ids());
  ASSERT_FALSE(publisher->levelNotices.empty());
  EXPECT_EQ(publisher->levelNotices.back().kind, "failed");
  EXPECT_EQ(publisher->levelNotices.back().levelId, 7);
  EXPECT_EQ(falls, 1) << "the fall is still raised";
  EXPECT_EQ(economy.GetLives(), 0);

  // Another fall while suspended only deactivates the ball.
  flows->lives.Gameplay_OnSphereDeath();
  EXPECT_FALSE(hub->isActivated);
  EXPECT_EQ(falls, 1);
}

TEST_F(CampaignLives, MultipassRespawnsWithoutSpendingALife) {
  DebugControls::Get().multipass = true;
  flows->lives.Gameplay_OnSphereDeath();
  EXPECT_EQ(economy.GetLives(), 3);
  EXPECT_EQ(Icons(), 3u);
  EXPECT_FALSE(SentStartingWith("LevelFall:")) << "no fall logged";
  EXPECT_EQ(run->spawnpointDeaths, 1);
  EXPECT_EQ(falls, 1);
}

TEST_F(CampaignLives, AFallAfterTheFinishOnlyDeactivatesTheBall) {
  run->state = RecordingRun::State::finished;
  flows->lives.Gameplay_OnSphereDeath();
  EXPECT_FALSE(hub->isActivated);
  EXPECT_EQ(economy.GetLives(), 3);
  EXPECT_EQ(run->spawnpointDeaths, 0);
  EXPECT_EQ(falls, 0);
}

TEST_F(CampaignLives, TheLivesButtonCostsALifeOnlyDuringARollingRun) {
  const struct {
    const char* name;
    RecordingRun::State state;
    bool started;
    int lives;
    int livesAfter;
  } cases[] = {
      {"before the first touch", RecordingRun::State::notStarted, false, 3, 3},
      {"with no lives", RecordingRun::State::inProgress, true, 0, 0},
      {"while suspended", RecordingRun::State::suspended, true, 3, 3},
      {"rolling", RecordingRun::State::inProgress, true, 3, 2},
  };
  for (const auto& c : cases) {
    run->state = c.state;
    run->sphereStarted = c.started;
    economy.SetLives(c.lives);
    flows->lives.CheckLives();
    ClearSent();
    flows->lives.GameUI_OnRespawn();
    EXPECT_EQ(economy.GetLives(), c.livesAfter) << c.name;
    EXPECT_EQ(SentStartingWith("LevelUIRespawn:"), c.livesAfter != c.lives) << c.name;
    EXPECT_FALSE(flows->lives.userUsedUIRespawnButton) << c.name << ": cleared after the fall";
  }
}

TEST_F(CampaignLives, ARefillPaidWithATicketShowsNoAdAndAddsTheIconsOneByOne) {
  RunOutOfLives();
  economy.AddRVTickets(1);
  registry->screenNoSpheres->OnRefill();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_EQ(run->currentAdPlacement, AdPlacement::lvl_fail_RV);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the ticket's spend plays first";

  // The hand-over runs on unscaled time; then the first step restores the time scale.
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_TRUE(Sent("NoSpheres:RefillSuccess:Lvl0007"));
  EXPECT_EQ(economy.GetLives(), 5);
  EXPECT_FALSE(hub->physicalSphere->isInteractable());
  const float start = engine::Time::GameTime();
  const size_t seen[] = {0, 1, 2, 3, 4, 5};
  for (int step = 0; step < 6; ++step) {
    GameSeconds(start + 0.1f + 0.2f * static_cast<float>(step) - engine::Time::GameTime());
    EXPECT_EQ(Icons(), seen[step]) << "at " << 0.1 + 0.2 * step << " s";
  }
  GameSeconds(0.2f);
  EXPECT_EQ(economy.GetLives(), 4) << "the last icon flew into the game";
  EXPECT_EQ(Icons(), 4u);
  EXPECT_EQ(CrossedSlots(), 1);
  EXPECT_TRUE(hub->physicalSphere->isInteractable());
  EXPECT_EQ(run->state, RecordingRun::State::suspended) << "the next first touch resumes it";
}

TEST_F(CampaignLives, ARefillByFakeAdsRunsAtOnceAndByAnAdWaitsForTheGrantedResult) {
  RunOutOfLives();
  AdController::debugYESADS = true;
  flows->lives.NoSpheres_OnRefill();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "granted at once";
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_FALSE(Sent("NoSpheres:Refill:Lvl0007")) << "no ad was asked for";
  GameSeconds(1.3f);
  EXPECT_EQ(economy.GetLives(), 4);

  AdController::debugYESADS = false;
  RunOutOfLives();
  ads->rewardedReady = true;
  flows->lives.NoSpheres_OnRefill();
  EXPECT_EQ(ads->shownRewarded, (std::vector<std::string>{"lvl_fail_RV"}));
  EXPECT_TRUE(flows->lives.waitingForRefillBalls);
  EXPECT_TRUE(Sent("NoSpheres:Refill:Lvl0007"));
  EXPECT_TRUE(SentStartingWith("RewardedAd:Start:lvl_fail_RV")) << ::testing::PrintToString(Ids());
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get())) << "open until the grant";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  run->RouteGrantedReward(*flows);
  EXPECT_FALSE(flows->lives.waitingForRefillBalls);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  GameSeconds(1.3f);
  EXPECT_EQ(economy.GetLives(), 4);
}

TEST_F(CampaignLives, ARefillWithNoAdToShowChangesNothing) {
  RunOutOfLives();
  ads->rewardedReady = false;
  flows->lives.NoSpheres_OnRefill();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_FALSE(flows->lives.waitingForRefillBalls);
  EXPECT_TRUE(Sent("NoSpheres:Refill:Lvl0007"));
  EXPECT_FALSE(SentStartingWith("RewardedAd:Start"));
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(economy.GetLives(), 0);
}

// A grant that finds the lives full (a waiting ball collected while the ad showed) still runs
// the steps: otherwise time would stay stopped and the ball hidden.
TEST_F(CampaignLives, ARefillWithNothingToFillStillRestartsTimeAndTheBall) {
  RunOutOfLives();
  economy.SetLives(5);
  flows->lives.OnRewardedSuccess_RefillBalls();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  GameSeconds(1.3f);
  EXPECT_EQ(economy.GetLives(), 4);
  EXPECT_EQ(Icons(), 4u);
  EXPECT_TRUE(hub->physicalSphere->isInteractable());
  EXPECT_TRUE(Sent("NoSpheres:RefillSuccess:Lvl0007"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already full"));
}

TEST_F(CampaignLives, RestartFromTheWindowStartsTheLevelAgainWithNoSpareLives) {
  RunOutOfLives();
  flows->lives.waitingForRefillBalls = true;
  registry->screenNoSpheres->OnButtonRestart();
  EXPECT_FALSE(flows->lives.waitingForRefillBalls);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_EQ(run->calls,
            (std::vector<std::string>{"RestartAfterDeath", "Interstitial Int_LevelRestart"}));
  EXPECT_TRUE(Sent("NoSpheres:Restart:Lvl0007"));
  EXPECT_EQ(economy.GetLives(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  shared.currentLevel = nullptr;
  run->levelID = 0;
  flows->lives.NoSpheres_OnRestart();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSpheres_OnRestart : no current level"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSpheres_OnRestart : no current level id"));
}

}  // namespace
}  // namespace game::testing
