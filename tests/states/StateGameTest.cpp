// The campaign's play state in the game started over the campaign fixtures: a fresh entry (the
// push, "GO!", the level's title, camera gameStart), a bonus level's entry, a resumed entry (no
// push, camera straight to game, back where the level was left, falls to the resume checkpoint),
// the run starting a frame or more after the first touch, the rewarded routing by the state's own
// placement and flag, the background while a station's ad shows, the exit and the "campaign"
// report key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/RunReport.h"
#include "src/services/AdViewInfo.h"
#include "src/services/sound/SphereSoundController.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/LevelProgressDisplay.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/UI.h"
#include "tests/states/CampaignFixture.h"

namespace game {
namespace {

using GameState = StateGameBase::GameState;
using Mode = CameraOperatorMode;

// The helpers read live state at the moment of the call and cache nothing, so a test that wants a
// difference has to store the earlier value itself before acting.
class StateGameTest : public testing::CampaignFixture {
 protected:
  void SetUp() override { CampaignFixture::SetUp(); }

  std::string Notice() const { return Interface()->inGameNotificationLabel->label->GetText(); }
  std::string Title() const { return Interface()->levelProgressDisplay->text->GetText(); }
  Mode CameraMode() const { return Hub()->GetCameraOperator()->currentMode; }
  float BallSpeed() const { return Hub()->GetSphereSpeed(); }
  // Counts by message prefix, so the level number that follows doesn't matter. Contains can't tell
  // one start from two, which is why the run tests need this number as well.
  static long RunStarts(const engine::LogCapture& log) {
    const std::vector<engine::LogEntry> entries = log.Entries();
    return std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
      return entry.message.starts_with("Run started on level");
    });
  }
  // Compares whole event names, so the caller passes the complete string and an event with a
  // further suffix is not counted.
  long Count(const std::string& event) const {
    const std::vector<std::string> events = DesignEvents();
    return std::count(events.begin(), events.end(), event);
  }
};

TEST_F(StateGameTest, AFreshEntryPushesTheBallAndShowsGoUnderTheLevelsTitle) {
  // Capture has to begin before Play, because the entry message checked at the end is logged while
  // the state is being entered.
  engine::LogCapture log;
  Play();
  StateGame* game = Game();
  EXPECT_EQ(game->currentLevelID, 1);
  EXPECT_EQ(game->gameType, GameType::Normal);
  EXPECT_EQ(game->gameState, GameState::runNotStarted);
  EXPECT_EQ(game->runStartSource, StateGameBase::RunStartSource::Menu);
  EXPECT_EQ(game->currentSpawnpointNumber, 0);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelPlay);
  EXPECT_EQ(CameraMode(), Mode::gameStart);
  EXPECT_EQ(Notice(), "GO!");
  EXPECT_EQ(Title(), "LEVEL 1");
  EXPECT_EQ(SphereSoundController::pitchScale, 1);
  EXPECT_TRUE(game->showingProgress);
  EXPECT_TRUE(Hub()->isActivated);
  // The checks above hold as soon as Play returns, while the push needs some physics frames before
  // it shows as speed. The limit of 1 is the same one the resume test uses from the other side.
  Frames(3);
  EXPECT_GT(BallSpeed(), 1) << "pushed forward with 400";
  EXPECT_TRUE(log.Contains("entered level 1"));
}

TEST_F(StateGameTest, ABonusLevelIsTitledInYellowAndPitchedUp) {
  // Three advances from level 1 give 2, 3 and then 4, the fixture's bonus level. The assertion
  // below stops the test if the order of the levels changes.
  for (int i = 0; i < 3; ++i) Window()->AdvanceCurrentLevel();
  ASSERT_EQ(Window()->currentLevel()->id, 4);
  Play();
  EXPECT_EQ(Title(), "BONUS LEVEL");
  EXPECT_EQ(Notice(), "BONUS LEVEL");
  const engine::Color colour = Interface()->inGameNotificationLabel->label->GetColor();
  // Colour channels run from 0 to 1, so 235 of 255 is about 0.922 and 4 of 255 about 0.016.
  EXPECT_NEAR(colour.g, 235 / 255.0f, 1e-4);
  EXPECT_NEAR(colour.b, 4 / 255.0f, 1e-4);
  EXPECT_FLOAT_EQ(SphereSoundController::pitchScale, 1.2f);
}

TEST_F(StateGameTest, AResumeDoesNotPushGoesStraightToGameAndFallsBackToTheResumeCheckpoint) {
  Level* level = Window()->currentLevel();
  // Checkpoint 1 is looked up next, in both spaces, so the test can't go on without it.
  ASSERT_FALSE(level->spawnpoints.empty()) << "the fixture's level 1 has a checkpoint";
  SharedData* shared = Shared();
  // Left a metre above checkpoint 1 for a side game, with two coins taken.
  const OrientedPoint checkpoint = level->GetSpawnpointByNumber(1, engine::Space::World);
  // The whole resume record has to be filled in before TryResumeGame, and that call has to succeed
  // before Play for the entry to count as resumed.
  shared->resumeLevelID = 1;
  shared->resumeActivatedSpawnpoints = {1};
  shared->resumeCollectables = {11, 12};
  shared->bonusCollectedCoins = 3;
  // The resume point is built from the checkpoint in the level's own space, while the world-space
  // copy above is kept for comparison with the hub's spawn point at the end.
  OrientedPoint away = level->GetSpawnpointByNumber(1, engine::Space::Self);
  away.position.y += 1;
  shared->resumeSpawnpoint = away;
  ASSERT_TRUE(shared->TryResumeGame());
  // Copied before Play, because entering the state moves the hub's spawn point from the place the
  // level was left back to the checkpoint.
  const engine::Vector3 left = Hub()->GetSpawnPoint().position;

  Play();
  StateGame* game = Game();
  EXPECT_EQ(CameraMode(), Mode::game) << "straight to game";
  EXPECT_EQ(game->currentSpawnpointNumber, 1);
  // The two resumed collectables, 11 and 12, plus the 3 bonus coins make 5.
  EXPECT_EQ(game->runCollectedCoins, 5);
  Frames(3);
  EXPECT_LT(BallSpeed(), 1) << "no push";
  EXPECT_LT(glm::distance(Hub()->GetVantuTarget()->GetTransform()->GetPosition(), left), 2)
      << "back where the level was left";
  EXPECT_EQ(Hub()->GetSpawnPoint().position, checkpoint.position)
      << "later falls return to the resume checkpoint";
}

TEST_F(StateGameTest, TheRunStartsAFrameOrMoreAfterTheFirstTouch) {
  engine::LogCapture log;
  Play();
  StateGame* game = Game();
  // The touch is simulated by calling the handler directly. The flag and the camera change within
  // the call, but the run state only does so in a later frame.
  game->Gameplay_OnSphereStart();
  EXPECT_TRUE(game->sphereStarted);
  EXPECT_EQ(CameraMode(), Mode::game);
  EXPECT_EQ(game->gameState, GameState::runNotStarted) << "the economy's timer runs later";
  // A second touch before that starts nothing twice.
  game->Gameplay_OnSphereStart();
  Frames(3);
  EXPECT_EQ(game->gameState, GameState::runInProgress);
  EXPECT_TRUE(log.Contains("Run started on level"));
  EXPECT_EQ(RunStarts(log), 1);

  // Out of lives the next touch carries the run on with the economy's timer restarted.
  game->gameState = GameState::runSuspended;
  // From the suspended state the handler switches to a run in progress within the call, unlike the
  // first touch, so no frame is run before the check.
  game->Gameplay_OnSphereStart();
  EXPECT_EQ(game->gameState, GameState::runInProgress);
  // A start deferred by the touch would need frames to be logged, so they are run before counting
  // again.
  Frames(2);
  EXPECT_EQ(RunStarts(log), 1) << "no new run";
}

TEST_F(StateGameTest, ARewardedGrantCountsOnlyForTheStatesOwnPlacementWithItsFlagSet) {
  Play();
  StateGame* game = Game();
  AdViewInfo granted;
  granted.result = AdResult::RewardedFinished_GiveReward;
  granted.adLocation = "GoldPot";  // the result's own placement decides nothing
  const std::string success = "RewardedAd:Success:skip_RV";

  // Placement and flag are set separately so that each condition is tried alone: here the
  // placement matches and the flag does not.
  game->currentAdPlacement = AdPlacement::skip_RV;
  game->Checkpoints().waitingForLeapForward = false;
  game->OnRewardedAdResult(granted);
  EXPECT_EQ(Count(success), 0) << "the flag is clear: nothing granted";

  game->Checkpoints().waitingForLeapForward = true;
  // A copy of the granted result with one field changed, so the outcome can be the only cause of
  // the difference.
  AdViewInfo declined = granted;
  declined.result = AdResult::RewardedFinished_NoReward;
  game->OnRewardedAdResult(declined);
  EXPECT_TRUE(game->Checkpoints().waitingForLeapForward) << "a result without reward grants none";

  game->OnRewardedAdResult(granted);
  // The grant clears the flag, and that is what makes the same result delivered again below count
  // for nothing: the total stays at 1.
  EXPECT_FALSE(game->Checkpoints().waitingForLeapForward);
  EXPECT_EQ(Count(success), 1);
  game->OnRewardedAdResult(granted);
  EXPECT_EQ(Count(success), 1) << "granted once";

  // A station's grant goes to its hook.
  AdPlacement heard = AdPlacement::None;
  // The variable starts as None, so finding GoldPot in it afterwards proves both that the hook ran
  // and which placement it was given.
  CampaignHooks::Get().onStationRewarded = [&heard](StateGame&, AdPlacement placement) {
    heard = placement;
  };
  game->currentAdPlacement = AdPlacement::GoldPot;
  game->waitingForGoldPot = true;
  game->OnRewardedAdResult(granted);
  EXPECT_EQ(heard, AdPlacement::GoldPot);
  EXPECT_FALSE(game->waitingForGoldPot);
}

// The HUD has a pause button, and on a desktop Escape or P press it: the pause window opens and
// time stops. Without the button on screen (the menu, the window already open) the keys do nothing.
TEST_F(StateGameTest, ThePauseButtonAndItsKeysOpenThePauseWindow) {
  ASSERT_NE(Interface()->buttonGamePause.Get(), nullptr) << "the HUD binds a pause button";
  ASSERT_NE(Interface()->ingameTickets.Get(), nullptr) << "and the in-level tickets display";
  // Runs frames until the script has played out, then one more so that the last key event has
  // taken effect before the caller checks anything.
  auto playInput = [this](const std::string& json) {
    auto script = engine::InputScript::Parse(json);
    // A fatal assertion inside a lambda leaves only the lambda; the test body carries on with the
    // failure recorded.
    ASSERT_TRUE(script) << json;
    engine::Input::System().PlayScript(*script);
    while (engine::Input::System().IsPlayingScript()) Frames(1);
    Frames(1);
  };
  // Each key gets its own entry into the level, since the previous round ends in the menu.
  for (const char* key : {"Escape", "P"}) {
    Play();
    Frames(2);
    UIButton* pause = Interface()->buttonGamePause.Get();
    ASSERT_TRUE(pause->GetGameObject()->IsActiveInHierarchy() && pause->isVisible) << key;
    EXPECT_FALSE(Interface()->screenPause->isVisible) << key;
    const std::string press = std::string(R"([{"frame": 0, "type": "keyDown", "key": ")") + key +
                              R"("}, {"frame": 1, "type": "keyUp", "key": ")" + key + R"("}])";
    playInput(press);
    EXPECT_TRUE(Interface()->screenPause->isVisible) << key;
    EXPECT_EQ(engine::Time::TimeScale(), 0) << key;
    EXPECT_FALSE(pause->isVisible) << key << ": the button hides while the window shows";
    // Pressed again with the window open: nothing more happens.
    const long opened = Count("PauseScreen:Source:PauseButton");
    // The comparison is with the count taken just before this press, so events left from the
    // previous key's round don't disturb it.
    playInput(press);
    EXPECT_EQ(Count("PauseScreen:Source:PauseButton"), opened) << key;
    // Resuming through the window's own button brings the time scale back from 0 to 1 before the
    // state changes, so the menu part runs at normal speed.
    Interface()->screenPause->OnButtonResume();
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << key;
    Machine()->ChangeState<StateMenu>();
    Frames(2);
    playInput(press);
    EXPECT_FALSE(Interface()->screenPause->isVisible) << key << ": not from the menu";
  }
}

TEST_F(StateGameTest, TheBackgroundDuringAStationsAdNeitherPausesNorLogs) {
  Play();
  StateGame* game = Game();
  game->waitingForSlotMachine = true;
  const long playtimes = Count("Playtime:GameType:Normal");
  game->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::LevelPlay);
  // Gives a pause window time to open; checked at once, its absence would prove little.
  Frames(2);
  EXPECT_FALSE(Interface()->screenPause->isVisible);
  EXPECT_EQ(Count("Playtime:GameType:Normal"), playtimes);
  EXPECT_EQ(engine::Time::TimeScale(), 1);

  game->waitingForSlotMachine = false;
  // The same call with just the flag cleared now pauses and logs, which shows that the silence
  // above came from the flag.
  game->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::LevelPlay);
  Frames(2);
  EXPECT_TRUE(Interface()->screenPause->isVisible);
  EXPECT_EQ(Count("Playtime:GameType:Normal"), playtimes + 1);
}

TEST_F(StateGameTest, LeavingDropsEveryListenerAndHidesThePlayInterface) {
  Play();
  // Listeners must be present first, or the zeros after leaving would prove nothing.
  EXPECT_GT(Hub()->OnSphereCollision.Count(), 0u);
  EXPECT_GT(Hub()->OnSphereStart.Count(), 0u);
  Machine()->ChangeState<StateMenu>();
  EXPECT_EQ(Hub()->OnSphereCollision.Count(), 0u);
  EXPECT_EQ(Hub()->OnSphereStart.Count(), 0u);
  EXPECT_EQ(Hub()->OnSpawnpointReached.Count(), 0u);
  // Listeners are gone as soon as the state changes, but the displays are given 30 frames to hide.
  Frames(30);
  EXPECT_FALSE(Interface()->levelProgressDisplay->isVisible);
  EXPECT_FALSE(Interface()->buttonGameSpheres->isVisible);
  // And entering again subscribes once.
  Play();
  // A listener left over from the first entry would make this 2.
  EXPECT_EQ(Hub()->OnSphereStart.Count(), 1u);
}

TEST_F(StateGameTest, TheCampaignReportShowsTheEconomyAndTheRun) {
  // The report's registrations are static and outlive a test, so they are cleared before this one
  // registers and again at its end.
  RunReport::Clear();
  StateGame::Register();
  Play();
  // Set after registration and before Collect, so the 4 found below shows that the report reads
  // the run when it is collected.
  Game()->runCollectedCoins = 4;
  const RunReport::Value campaign = RunReport::Collect()["campaign"];
  // Compared with the wallet instead of fixed numbers, so the test holds whatever amounts the
  // fixture starts with.
  EXPECT_EQ(campaign["lastUnlockedLevel"], Wallet()->GetLastUnlockedLevel());
  EXPECT_EQ(campaign["lives"], Wallet()->GetLives());
  EXPECT_EQ(campaign["coins"], Wallet()->GetCoins());
  EXPECT_EQ(campaign["runState"], "runNotStarted");
  EXPECT_EQ(campaign["checkpoint"], 0);
  EXPECT_EQ(campaign["runCoins"], 4);
  EXPECT_EQ(campaign["levelsFinished"], 0);
  // For these keys presence is enough; their values are not checked.
  for (const char* key : {"keys", "rvTickets", "tickets", "runKeys", "skipsCount"}) {
    EXPECT_TRUE(campaign.contains(key)) << key;
  }
  RunReport::Clear();
}

}  // namespace
}  // namespace game
