// The play-state base under a mode stand-in that replaces nothing, in the game started over the
// campaign fixtures: the hit effects by intensity (threshold strict, haptic bands, only in a run
// in progress), the one "PlaytimeTimer" with its logging ("_15plus" from level 15) and reset, the
// interstitial attempt under the fake-ads flag, the plain checkpoint activation and going to the
// background and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/GameTimer.h"
#include "src/services/upper/AdController.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/UI.h"
#include "tests/states/CampaignFixture.h"

namespace game {
namespace {

using GameState = StateGameBase::GameState;

// A mode state that keeps every base operation.
class StateGameStandIn : public StateGameBase {
 public:
  using StateGameBase::StateGameBase;
  // The listeners are switched on last, so an event finds the game type, run state and target
  // already set. GameType::Normal is what puts "Normal" into the analytics keys the tests count.
  // Without a gameplay object the target is null.
  void Enter() override {
    StateGameBase::Enter();
    gameType = GameType::Normal;
    gameState = GameState::runNotStarted;
    currentVantuTarget = shared->gameplay ? shared->gameplay->mainVantuTarget.Get() : nullptr;
    SetActiveListeners(true);
  }
  // Undoes Enter in reverse: the listeners go first, so no event reaches the mode while the base
  // is leaving.
  void Exit() override {
    SetActiveListeners(false);
    StateGameBase::Exit();
  }
};

class StateGameBaseTest : public testing::CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    auto owned = std::make_unique<StateGameStandIn>(*Machine(), Shared());
    // The machine takes ownership in AddState, so the plain pointer is taken before the move and
    // is valid only while the machine keeps the state.
    mode = owned.get();
    Machine()->AddState(std::move(owned));
    Machine()->ChangeState<StateGameStandIn>();
    mode->currentLevel = Window()->currentLevel();
    body = engine::GameObject::Create("Hit body")->AddComponent<engine::Rigidbody>();
    // Without gravity the body gains no falling speed in the frames that run, so its velocity is
    // the one Hit gives it.
    body->SetUseGravity(false);
    // The play-time timer's start applies in a late update.
    Frames(2);
  }
  void TearDown() override {
    // The flag is static and would outlive the test. Clearing it here also covers a test that
    // stopped before clearing it itself.
    AdController::debugYESADS = false;
    CampaignFixture::TearDown();
  }

  // A hit of that intensity: the ball's velocity alone makes it.
  void Hit(float intensity) {
    // Inverts intensity = 0.005 * speed squared: 0.02 needs a speed of 2, and 0.5 a speed of 10.
    // The collision passed on is empty, and the handler is called at once, so no physics step is
    // needed.
    body->SetVelocity({std::sqrt(intensity / 0.005f), 0, 0});
    mode->Gameplay_OnSphereCollision(engine::Collision{}, body);
  }
  bool Shaking() const { return Hub()->GetCameraOperator()->shaking; }

  StateGameStandIn* mode = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(StateGameBaseTest, HitsShakeAndBuzzByIntensityAboveAStrictThresholdInARunOnly) {
  struct Case {
    float intensity;
    bool shakes;
    std::vector<std::string> haptics;
  };
  // In these cases r is the intensity less the threshold of 0.02, so 0.3 gives 0.28 and 2.02 gives
  // 2. The haptic grows with r, while the shake needs only an r above 0.
  const std::vector<Case> cases = {
      {0.02f, false, {}},              // exactly the threshold: nothing at all
      {0.025f, true, {}},              // r = 0.005: a shake, no haptic
      {0.3f, true, {"ImpactLight"}},   // r = 0.28
      {0.5f, true, {"ImpactMedium"}},  // r = 0.48
      {0.8f, true, {"ImpactHeavy"}},   // r = 0.78
      {2.02f, true, {"ImpactHeavy"}},  // full shake
  };
  mode->gameState = GameState::runInProgress;
  for (const Case& hit : cases) {
    SCOPED_TRACE(hit.intensity);
    // Ends the shake of the previous case, so Shaking() tells of this hit alone.
    Hub()->GetCameraOperator()->StopShake();
    // The haptics pile up over the whole test. Remembering the count lets the check compare just
    // the entries this hit added, which also catches an extra one.
    const size_t before = Haptics().size();
    Hit(hit.intensity);
    EXPECT_EQ(Shaking(), hit.shakes);
    const std::vector<std::string> all = Haptics();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              hit.haptics);
  }
  // Before the first touch, after the finish, out of lives: no effect at all.
  for (GameState state : {GameState::runNotStarted, GameState::runFinished, GameState::runSuspended,
                          GameState::preparing}) {
    SCOPED_TRACE(std::string(StateGameBase::GameStateName(state)));
    mode->gameState = state;
    Hub()->GetCameraOperator()->StopShake();
    const size_t before = Haptics().size();
    // The strongest hit of the table above, so its silence comes from the run state and not from
    // the threshold.
    Hit(2.02f);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(Haptics().size(), before);
  }
}

TEST_F(StateGameBaseTest, OnePlaytimeTimerIsSharedRestartedOnEntryAndLoggedAndResetOnExit) {
  GameTimer* timer = StateGameBase::PlaytimeTimer();
  ASSERT_NE(timer, nullptr);
  // The scene may hold other GameTimers, so the total is compared before and after instead of
  // being expected to be 1.
  const size_t timers = engine::GameObject::FindObjectsOfType<GameTimer>(true).size();
  EXPECT_EQ(timer->GetGameObject()->GetName(), StateGameBase::PLAYTIME_TIMER_NAME);
  // A later play state shares it.
  StateGameStandIn later(*Machine(), Shared());
  EXPECT_EQ(StateGameBase::PlaytimeTimer(), timer);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameTimer>(true).size(), timers)
      << "no second timer";

  // Below level 15 the campaign logs its play time once, under its game type.
  ASSERT_TRUE(RunUntil([timer] { return timer->GetTime(0) >= 2; }, 400));
  Machine()->ChangeState<StateMenu>();
  std::vector<std::string> events = DesignEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Playtime:GameType:Normal"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Playtime:GameType:Normal_15plus"), 0);
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::reset);
  EXPECT_EQ(timer->GetTime(0), 0);

  // From level 15 also under "Normal_15plus".
  for (int i = Wallet()->GetLastUnlockedLevel(); i < 15; ++i) Wallet()->UnlockNextLevel();
  Machine()->ChangeState<StateGameStandIn>();
  // The timer's start takes effect in a late update, so it is not yet running straight after the
  // change of state.
  Frames(3);
  EXPECT_EQ(timer->GetState(), GameTimer::TimerState::running);
  Machine()->ChangeState<StateMenu>();
  events = DesignEvents();
  // The events are counted from the start of the test: this second exit adds one more plain entry
  // and the first "_15plus" entry.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Playtime:GameType:Normal"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Playtime:GameType:Normal_15plus"), 1);
}

TEST_F(StateGameBaseTest, TheFakeAdsFlagShowsNoInterstitialAndLogsNothing) {
  engine::LogCapture log;
  AdController::debugYESADS = true;
  // A known starting value, so a refused attempt that still recorded its placement would show.
  mode->currentAdPlacement = AdPlacement::None;
  EXPECT_FALSE(mode->TryShowInterstitialAd(AdPlacement::Int_BallFall));
  EXPECT_EQ(mode->currentAdPlacement, AdPlacement::None) << "refused before it is recorded";
  EXPECT_FALSE(log.Contains("TRY show interstitial ad"));
  AdController::debugYESADS = false;
  // The result is left unchecked: with the flag off, what matters here is that the attempt gets as
  // far as recording its placement and logging.
  mode->TryShowInterstitialAd(AdPlacement::Int_BallFall);
  EXPECT_EQ(mode->currentAdPlacement, AdPlacement::Int_BallFall);
  EXPECT_TRUE(log.Contains("StateGameStandIn - TRY show interstitial ad @StateGameStandIn"));
}

TEST_F(StateGameBaseTest, APlainCheckpointIsActivatedLabelledAndBecomesTheRespawnPose) {
  Level* level = mode->currentLevel.Get();
  ASSERT_FALSE(level->spawnpoints.empty()) << "the fixture's level 1 has checkpoints";
  engine::Collider* trigger = level->spawnpoints.front()->triggerCollider.Get();
  ASSERT_NE(trigger, nullptr);
  // Stands for the ball entering the checkpoint's trigger. The handler gets only the collider, and
  // the level finds the checkpoint's number and pose from it.
  mode->Gameplay_OnSpawnpointReached(trigger);
  EXPECT_EQ(mode->currentSpawnpointNumber, level->GetSpawnpointNumber(trigger));
  EXPECT_EQ(mode->currentSpawnpointDeaths, 0);
  EXPECT_EQ(Hub()->GetSpawnPoint().position,
            level->GetSpawnpoint(trigger, engine::Space::World).position);
  EXPECT_EQ(Interface()->inGameNotificationLabel->label->GetText(), "CHECKPOINT");
  EXPECT_EQ(Haptics().back(), "ImpactMedium");

  // Any other collider is ignored.
  const int32_t number = mode->currentSpawnpointNumber;
  // A new box on the hit body belongs to none of the level's checkpoints, so the number must stay
  // as it was.
  mode->Gameplay_OnSpawnpointReached(body->GetGameObject()->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(mode->currentSpawnpointNumber, number);
}

TEST_F(StateGameBaseTest, TheBackgroundPausesALiveRunSavesAndLogsThePlayTimeAndResumeRestartsIt) {
  struct Case {
    GameState state;
    bool pauses;
  };
  // A run that has not started counts as live and pauses; a finished or suspended one does not.
  // The pausing case comes first, so the later ones also show that its pause was undone.
  for (const Case& c : {Case{GameState::runNotStarted, true}, Case{GameState::runFinished, false},
                        Case{GameState::runSuspended, false}}) {
    SCOPED_TRACE(std::string(StateGameBase::GameStateName(c.state)));
    // Closes whatever the last case left open, since an open pause window changes what is logged,
    // as the end of this test shows.
    Interface()->screenPause->Hide(true);
    mode->gameState = c.state;
    const auto playtimes = [this] {
      const std::vector<std::string> events = DesignEvents();
      return std::count(events.begin(), events.end(), "Playtime:GameType:Normal");
    };
    const auto pauseScreens = [this] {
      const std::vector<std::string> events = DesignEvents();
      return std::count(events.begin(), events.end(), "PauseScreen:Source:PauseButton:Normal");
    };
    // Both counts include the earlier cases, so the checks below look at the increase and not the
    // total.
    const long logged = playtimes();
    const long paused = pauseScreens();
    // Changes the balance in each case, so the balance stored by an earlier case cannot satisfy
    // the check of the saved inventory.
    Wallet()->AddCoins(7);
    mode->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::LevelPlay);
    Frames(2);
    EXPECT_EQ(Interface()->screenPause->isVisible, c.pauses);
    EXPECT_EQ(pauseScreens(), paused + (c.pauses ? 1 : 0));
    EXPECT_EQ(engine::Time::TimeScale() == 0, c.pauses);
    EXPECT_EQ(playtimes(), logged + 1) << "always logged";
    EXPECT_NE(engine::Prefs::GetString("UserInventory")
                  .find("\"coins\":" + std::to_string(Wallet()->GetCoins())),
              std::string::npos)
        << "always saved";
    EXPECT_EQ(StateGameBase::PlaytimeTimer()->GetState(), GameTimer::TimerState::reset);

    mode->SessionManager_OnApplicationResumed(GameSessionStatus::LevelPlay);
    // Two frames for the timer's restart, which applies in a late update.
    Frames(2);
    EXPECT_EQ(StateGameBase::PlaytimeTimer()->GetState(), GameTimer::TimerState::running);
    // Ends the pause before the next case, which expects a time scale other than 0.
    mode->PauseContinue(false);
  }
  // With the pause window already open no pause screen is logged, but the run still pauses.
  mode->gameState = GameState::runInProgress;
  Interface()->screenPause->Show(true);
  // Read after the window is shown, so anything logged by opening it is not taken for an event of
  // going to the background.
  const std::vector<std::string> before = DesignEvents();
  mode->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::LevelPlay);
  Frames(3);
  const std::vector<std::string> after = DesignEvents();
  EXPECT_EQ(std::count(after.begin(), after.end(), "PauseScreen:Source:PauseButton:Normal"),
            std::count(before.begin(), before.end(), "PauseScreen:Source:PauseButton:Normal"));
  EXPECT_EQ(engine::Time::TimeScale(), 0);
}

}  // namespace
}  // namespace game
