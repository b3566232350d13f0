// The campaign's lives over real parts: a fall with a life and without, the developer's
// multipass, a fall after the finish, the lives button, the out-of-lives window's refill by
// ticket, fake ads, rewarded ad and no ad (with its steps on the clocks they run on), the
// refill that finds the lives already full, and the restart.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameEvents.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "tests/states/CampaignFlowsFixture.h"

namespace game::testing {
namespace {

// Tests call the lives directly and judge them by the economy's count, the icon strip, the run
// state and the number of fall events raised. The count of falls is kept apart from the count of
// lives, because a fall can raise the event without costing a life and can also end before the
// event.
class CampaignLives : public CampaignFlowsTest {
 protected:
  void SetUp() override {
    CampaignFlowsTest::SetUp();
    // Added after the base SetUp, so falls raised while the fixture is built aren't counted and a
    // test starts from 0.
    fallToken = GameEvents::OnFall().Add([this](GameType) { ++falls; });
  }
  void TearDown() override {
    // The handler captures this, so it has to be off the event before the fixture goes away; a
    // later fall would otherwise call into a destroyed object.
    GameEvents::OnFall().Remove(fallToken);
    CampaignFlowsTest::TearDown();
  }
  size_t Icons() const { return lives().lives.size(); }
  // Out of lives, with the window open and time stopped.
  void RunOutOfLives() {
    // The run has to be in progress, because a fall while suspended only deactivates the ball. A
    // test that calls this a second time starts from the suspended state its first refill left,
    // and without this line the second fall would never open the window.
    state->gameState = StateGameBase::GameState::runInProgress;
    economy.SetLives(0);
    lives().CheckLives();
    lives().Gameplay_OnSphereDeath();
    // A failed ASSERT in a helper ends only the helper; the calling test goes on from there.
    ASSERT_EQ(state->gameState, StateGameBase::GameState::runSuspended);
    // The fall itself sent messages and may have set a placement. Both are wiped so that later
    // expectations can be met only by what the refill or restart does.
    ClearSent();
    state->currentAdPlacement = AdPlacement::None;
  }

  engine::EventToken fallToken{};
  int falls = 0;
};

// The fixture starts with three lives, so one fall leaves two. The strip has five slots: two icons
// remain and 5 - 2 = 3 slots are crossed out.
TEST_F(CampaignLives, AFallWithLivesLeftSpendsTheLastIconAndKeepsTheRunGoing) {
  ASSERT_EQ(Icons(), 3u);
  // Checkpoint 1 gives the SP_01 part of the logged message and leaves a further checkpoint for
  // the skip button to aim at.
  state->currentSpawnpointNumber = 1;
  lives().Gameplay_OnSphereDeath();

  EXPECT_EQ(economy.GetLives(), 2);
  EXPECT_EQ(Icons(), 2u) << "the icon of slot 2 flew into the game";
  EXPECT_EQ(CrossedSlots(), 3) << "slots 2 to 4 crossed out";
  EXPECT_TRUE(Visible(registry->buttonGameSpheres.Get()));
  EXPECT_EQ(state->gameState, StateGameBase::GameState::runInProgress);
  EXPECT_FALSE(state->sphereStarted);
  EXPECT_EQ(state->currentSpawnpointDeaths, 1);
  EXPECT_EQ(economy.GetDeathCount(), 1);
  EXPECT_TRUE((state->currentAdPlacement == AdPlacement::Int_BallFall));
  EXPECT_TRUE(Sent("LevelFall:Normal:0012:SP_01:Deaths_01")) << ::testing::PrintToString(Ids());
  EXPECT_EQ(falls, 1);
  EXPECT_TRUE(Visible(registry->buttonSkip.Get())) << "level 7 with a next checkpoint";

  // The skip button ignores presses while the ball respawns.
  EXPECT_TRUE(checkpoints().skipBlocked);
  // The two samples bracket the end of the block: it must still hold at 0.6 s and be gone by 0.7
  // s.
  Seconds(0.6);
  EXPECT_TRUE(checkpoints().skipBlocked);
  Seconds(0.1);
  EXPECT_FALSE(checkpoints().skipBlocked);
}

TEST_F(CampaignLives, TheHubsFallReachesTheLivesOnlyWhileTheStateListens) {
  // The fall comes in through the hub here rather than by a direct call, so the listener is what
  // is tested. A subscription left behind by SetActiveListeners(false) would show as 1 life and 2
  // falls.
  state->SetActiveListeners(true);
  hub->SphereIsFallingForQuiteSomeTime();
  EXPECT_EQ(economy.GetLives(), 2);
  state->SetActiveListeners(false);
  hub->SphereIsFallingForQuiteSomeTime();
  EXPECT_EQ(economy.GetLives(), 2);
  EXPECT_EQ(falls, 1);
}

TEST_F(CampaignLives, TheThirdFallWithNoSkipEverShowsTheSkipHelpAndNoInterstitial) {
  state->currentSpawnpointNumber = 1;
  // Three lives allow exactly three falls, 3 to 0, without reaching the out-of-lives window. Falls
  // 1 and 2 set the interstitial placement; on fall 3 the help window takes its place.
  for (int fall = 1; fall <= 3; ++fall) {
    // Cleared before each fall, or the placement from fall 2 would still be there on fall 3 and
    // look like a new request.
    state->currentAdPlacement = AdPlacement::None;
    lives().Gameplay_OnSphereDeath();
    EXPECT_EQ((state->currentAdPlacement == AdPlacement::Int_BallFall), fall < 3)
        << "fall " << fall;
  }
  EXPECT_TRUE(Visible(registry->screenSkipForwardHelp.Get()));
  EXPECT_EQ(economy.GetLives(), 0);
}

TEST_F(CampaignLives, AFallWithNoLifeLeftSuspendsTheRunAndOpensTheWindow) {
  economy.SetLives(0);
  lives().CheckLives();
  lives().Gameplay_OnSphereDeath();

  EXPECT_EQ(state->gameState, StateGameBase::GameState::runSuspended);
  EXPECT_FALSE(state->currentAdPlacement == AdPlacement::Int_BallFall) << "no interstitial";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_TRUE(Sent("NoSpheres:Open:Lvl0007")) << ::testing::PrintToString(Ids());
  // Fatal on purpose: back() on an empty list is undefined, so the test stops here if no notice
  // was sent.
  ASSERT_FALSE(publisher->levelNotices.empty());
  EXPECT_EQ(publisher->levelNotices.back().kind, "failed");
  EXPECT_EQ(publisher->levelNotices.back().levelId, 7);
  EXPECT_EQ(falls, 1) << "the fall is still raised";
  EXPECT_EQ(economy.GetLives(), 0);

  // Another fall while suspended only deactivates the ball.
  lives().Gameplay_OnSphereDeath();
  // The count of falls staying at 1 shows that a suspended fall ends before the event is raised,
  // so listeners don't hear of it twice.
  EXPECT_FALSE(hub->isActivated);
  EXPECT_EQ(falls, 1);
}

TEST_F(CampaignLives, MultipassRespawnsWithoutSpendingALife) {
  DeveloperFlags::Get().multipass = true;
  // Multipass leaves out the life, the icon and the log entry, but the fall still counts as a
  // death at this checkpoint and still raises the event.
  lives().Gameplay_OnSphereDeath();
  EXPECT_EQ(economy.GetLives(), 3);
  EXPECT_EQ(Icons(), 3u);
  EXPECT_FALSE(SentStartingWith("LevelFall:")) << "no fall logged";
  EXPECT_EQ(state->currentSpawnpointDeaths, 1);
  EXPECT_EQ(falls, 1);
}

TEST_F(CampaignLives, AFallAfterTheFinishOnlyDeactivatesTheBall) {
  // A finished run leaves by the same short way as a suspended one: the ball is switched off, and
  // neither the checkpoint's deaths nor the event move.
  state->gameState = StateGameBase::GameState::runFinished;
  lives().Gameplay_OnSphereDeath();
  EXPECT_FALSE(hub->isActivated);
  EXPECT_EQ(economy.GetLives(), 3);
  EXPECT_EQ(state->currentSpawnpointDeaths, 0);
  EXPECT_EQ(falls, 0);
}

// The last row is the one that pays. The others differ from it in the run state and the started
// flag, in the lives, or in the run state alone, so a dropped condition shows up under its row's
// name.
TEST_F(CampaignLives, TheLivesButtonCostsALifeOnlyDuringARollingRun) {
  const struct {
    const char* name;
    StateGameBase::GameState state;
    bool started;
    int lives;
    int livesAfter;
  } cases[] = {
      {"before the first touch", StateGameBase::GameState::runNotStarted, false, 3, 3},
      {"with no lives", StateGameBase::GameState::runInProgress, true, 0, 0},
      {"while suspended", StateGameBase::GameState::runSuspended, true, 3, 3},
      {"rolling", StateGameBase::GameState::runInProgress, true, 3, 2},
  };
  for (const auto& c : cases) {
    state->gameState = c.state;
    state->sphereStarted = c.started;
    // State, started flag and lives are set anew for each row, so no row depends on what the one
    // before it spent.
    economy.SetLives(c.lives);
    lives().CheckLives();
    ClearSent();
    lives().GameUI_OnRespawn();
    EXPECT_EQ(economy.GetLives(), c.livesAfter) << c.name;
    // The message is expected exactly when a life was spent: 3 to 2 sends it, 3 to 3 and 0 to 0
    // don't.
    EXPECT_EQ(SentStartingWith("LevelUIRespawn:"), c.livesAfter != c.lives) << c.name;
    // The flag must be down after refused presses too; left up, it would mark a later ordinary
    // fall as one made by the button.
    EXPECT_FALSE(lives().userUsedUIRespawnButton) << c.name << ": cleared after the fall";
  }
}

TEST_F(CampaignLives, ARefillPaidWithATicketShowsNoAdAndAddsTheIconsOneByOne) {
  RunOutOfLives();
  // With a single ticket in hand, a balance of 0 after the press proves that the ticket paid.
  economy.AddRVTickets(1);
  registry->screenNoSpheres->OnRefill();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_EQ(state->currentAdPlacement, AdPlacement::lvl_fail_RV);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the ticket's spend plays first";

  // The hand-over runs on unscaled time; then the first step restores the time scale.
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_TRUE(Sent("NoSpheres:RefillSuccess:Lvl0007"));
  // The economy jumps to 5 in the first step while the strip is still empty; the icons catch up
  // over the following second.
  EXPECT_EQ(economy.GetLives(), 5);
  EXPECT_FALSE(hub->physicalSphere->isInteractable());
  const float start = engine::Time::GameTime();
  const size_t seen[] = {0, 1, 2, 3, 4, 5};
  for (int step = 0; step < 6; ++step) {
    // The wait is worked out from the fixed start and not from the previous sample, so frame
    // overshoot doesn't add up. For step 3 the target is start + 0.1 + 0.6 = 0.7 s, where three
    // icons must be in.
    GameSeconds(start + 0.1f + 0.2f * static_cast<float>(step) - engine::Time::GameTime());
    EXPECT_EQ(Icons(), seen[step]) << "at " << 0.1 + 0.2 * step << " s";
  }
  // This brings the clock to about 1.3 s, the point where the steps are over: 5 lives less the one
  // put in play leave 4. Other refill tests wait the same 1.3 s in one go.
  GameSeconds(0.2f);
  EXPECT_EQ(economy.GetLives(), 4) << "the last icon flew into the game";
  EXPECT_EQ(Icons(), 4u);
  EXPECT_EQ(CrossedSlots(), 1);
  EXPECT_TRUE(hub->physicalSphere->isInteractable());
  EXPECT_EQ(state->gameState, StateGameBase::GameState::runSuspended)
      << "the next first touch resumes it";
}

// The refill gives five balls: the one it puts in play and four spare. The strip then shows four,
// which reads as one missing but is not: it takes five more falls to empty the lives again.
TEST_F(CampaignLives, ARefillGivesFiveBallsTheOneInPlayAndFourSpare) {
  RunOutOfLives();
  economy.AddRVTickets(1);
  registry->screenNoSpheres->OnRefill();
  Seconds(UI::CONSUME_RV_TICKET_DELAY + 0.05);
  GameSeconds(1.3f);
  ASSERT_EQ(economy.GetLives(), 4);
  ASSERT_EQ(Icons(), 4u);
  // RunOutOfLives has already raised a fall of its own, so the five are counted from here.
  const int fallsBefore = falls;
  for (int spare = 3; spare >= 0; --spare) {
    // The refill leaves the run suspended until the first touch. Setting the state by hand stands
    // in for that touch; without it the fall would only deactivate the ball.
    state->gameState = StateGameBase::GameState::runInProgress;
    lives().Gameplay_OnSphereDeath();
    EXPECT_EQ(economy.GetLives(), spare);
    EXPECT_EQ(Icons(), static_cast<size_t>(spare));
    EXPECT_EQ(state->gameState, StateGameBase::GameState::runInProgress) << spare << " left";
    EXPECT_FALSE(Visible(registry->screenNoSpheres.Get())) << spare << " left";
  }
  state->gameState = StateGameBase::GameState::runInProgress;
  lives().Gameplay_OnSphereDeath();
  EXPECT_EQ(falls - fallsBefore, 5);
  EXPECT_EQ(state->gameState, StateGameBase::GameState::runSuspended);
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get())) << "the fifth fall empties them";
}

TEST_F(CampaignLives, ARefillByFakeAdsRunsAtOnceAndByAnAdWaitsForTheGrantedResult) {
  RunOutOfLives();
  AdController::debugYESADS = true;
  lives().NoSpheres_OnRefill();
  // Unlike a ticket, fake ads have no spend to play first, so time runs again as soon as the call
  // returns.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "granted at once";
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_FALSE(Sent("NoSpheres:Refill:Lvl0007")) << "no ad was asked for";
  GameSeconds(1.3f);
  EXPECT_EQ(economy.GetLives(), 4);

  // Switched off before the second half, or the refill would again be granted without asking for
  // an ad.
  AdController::debugYESADS = false;
  RunOutOfLives();
  ads->rewardedReady = true;
  lives().NoSpheres_OnRefill();
  EXPECT_EQ(ads->shownRewarded, (std::vector<std::string>{"lvl_fail_RV"}));
  EXPECT_TRUE(lives().waitingForRefillBalls);
  EXPECT_TRUE(Sent("NoSpheres:Refill:Lvl0007"));
  EXPECT_TRUE(SentStartingWith("RewardedAd:Start:lvl_fail_RV")) << ::testing::PrintToString(Ids());
  EXPECT_TRUE(Visible(registry->screenNoSpheres.Get())) << "open until the grant";
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // The request alone changes neither the time scale nor the window; the granted result is what
  // clears the wait and starts the same steps as the other two ways of paying.
  GrantRewarded();
  EXPECT_FALSE(lives().waitingForRefillBalls);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  GameSeconds(1.3f);
  EXPECT_EQ(economy.GetLives(), 4);
}

TEST_F(CampaignLives, ARefillWithNoAdToShowChangesNothing) {
  RunOutOfLives();
  ads->rewardedReady = false;
  lives().NoSpheres_OnRefill();
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_FALSE(lives().waitingForRefillBalls);
  // The refill message records that an ad was asked for, so it goes out even when none can be
  // shown. Only the start message depends on an ad really opening.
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
  // Lives are raised behind the open window, with no refill of the strip, to stand for the ball
  // collected meanwhile.
  economy.SetLives(5);
  lives().OnRewardedSuccess_RefillBalls();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  GameSeconds(1.3f);
  // The steps still put one ball in play, so 5 becomes 4 just as after an ordinary refill.
  EXPECT_EQ(economy.GetLives(), 4);
  EXPECT_EQ(Icons(), 4u);
  EXPECT_TRUE(hub->physicalSphere->isInteractable());
  EXPECT_TRUE(Sent("NoSpheres:RefillSuccess:Lvl0007"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already full"));
}

TEST_F(CampaignLives, RestartFromTheWindowStartsTheLevelAgainWithNoSpareLives) {
  RunOutOfLives();
  // Set by hand as if an ad's result were still awaited, to show that a restart drops the wait.
  lives().waitingForRefillBalls = true;
  registry->screenNoSpheres->OnButtonRestart();
  EXPECT_FALSE(lives().waitingForRefillBalls);
  EXPECT_FALSE(Visible(registry->screenNoSpheres.Get()));
  EXPECT_EQ(state->runStartSource, StateGameBase::RunStartSource::RestartDeath);
  EXPECT_EQ(state->gameState, StateGameBase::GameState::runNotStarted);
  EXPECT_EQ(state->currentSpawnpointNumber, 0);
  EXPECT_TRUE(hub->isActivated) << "the start step ran";
  EXPECT_EQ(state->currentAdPlacement, AdPlacement::Int_LevelRestart);
  EXPECT_TRUE(Sent("NoSpheres:Restart:Lvl0007"));
  EXPECT_EQ(economy.GetLives(), 0);
  // Has to come before the next part, which provokes errors on purpose.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // Level and id are both removed, and two separate errors are expected: the missing level must
  // not end the method before the id is looked at.
  state->currentLevel = nullptr;
  state->currentLevelID = 0;
  lives().NoSpheres_OnRestart();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSpheres_OnRestart : no current level"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSpheres_OnRestart : no current level id"));
}

}  // namespace
}  // namespace game::testing
