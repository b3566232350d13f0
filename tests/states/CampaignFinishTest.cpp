// The campaign's return after a finish and its background rule: which levels offer the
// pick-a-game chooser, the side modes a choice leads to (and the refusal of one the game does
// not hold), and going to the background while a reward station shows, which still saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/BaseState.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameMode.h"
#include "src/foundation/StateMachine.h"
#include "src/states/CampaignBackground.h"
#include "src/states/CampaignFinish.h"
#include "src/states/StateGame.h"
#include "tests/events/RewardedFixture.h"

namespace game {
namespace {

// The mode states the chooser leads to, as the machine registers them; entering one is all
// they do here.
class ModeStandIn : public BaseState {
 public:
  using BaseState::BaseState;
  void Enter() override { ++entries; }
  int entries = 0;
};
class StateGameSBL final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};
class StateGameCL final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};
class StateGameRL final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};
class StateGameBanana final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};
class StateGamePortals final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};
class StateGameGoalBall final : public ModeStandIn {
  using ModeStandIn::ModeStandIn;
};

// Runs the finish and background rules on a real StateGame inside a real machine, but without an
// interface. The machine starts with StateGame alone; a test adds the mode states it needs.
class CampaignFinishTest : public testing::RewardedFixture {
 protected:
  void SetUp() override {
    RewardedFixture::SetUp();
    shared.UI = nullptr;
    // The machine owns the state from here on and game is a plain pointer to it, so it must not be
    // used after the machine is gone.
    game =
        static_cast<StateGame*>(&machine.AddState(std::make_unique<StateGame>(machine, &shared)));
  }
  void TearDown() override {
    // The flags are shared by the whole process, so one left on would change the tests that run
    // later.
    DeveloperFlags::Get().multipass = false;
    RewardedFixture::TearDown();
  }
  // The type decides which state the machine can later find, so a mode that is not added here
  // counts as one the game does not hold.
  template <class T>
  void AddMode() {
    machine.AddState(std::make_unique<T>(machine, &shared));
  }
  std::string Current() const {
    // Adding a state does not enter it, so this gives "none" until the first change.
    return machine.CurrentState() ? StateMachine::ClassName(*machine.CurrentState()) : "none";
  }

  StateMachine machine;
  StateGame* game = nullptr;
};

TEST_F(CampaignFinishTest, TheChooserFollowsEveryFifthLevel) {
  // The finish has unlocked the next level when the rule is read.
  for (int lastUnlocked = 2; lastUnlocked <= 22; ++lastUnlocked) {
    // The number read is one above the level just finished: finishing level 5 unlocks 6, and
    // finishing 10 unlocks 11. Levels 5, 10, 15 and 20 therefore give the four values that offer
    // the chooser.
    const bool offered =
        lastUnlocked == 6 || lastUnlocked == 11 || lastUnlocked == 16 || lastUnlocked == 21;
    EXPECT_EQ(CampaignFinish::IsPickGameLevel(lastUnlocked), offered)
        << "last unlocked level " << lastUnlocked;
  }
}

TEST_F(CampaignFinishTest, MultipassNeverOffersTheChooser) {
  // Level 6 would offer the chooser by the rule above, so the flag is the only reason left for the
  // refusal.
  economy.Debug_GetUserInvetory().lastUnlockedLevel = 6;
  DeveloperFlags::Get().multipass = true;
  engine::LogCapture log;
  EXPECT_FALSE(game->Finish().TryShowPickGame());
  // The log shows that the chooser was not even tried, which the return value alone could not
  // prove.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[MediatorPickGame]"));
}

TEST_F(CampaignFinishTest, EachChosenModeLeadsToItsState) {
  AddMode<StateGameSBL>();
  AddMode<StateGameCL>();
  AddMode<StateGameRL>();
  AddMode<StateGameBanana>();
  AddMode<StateGamePortals>();
  AddMode<StateGameGoalBall>();
  const struct {
    GameMode mode;
    const char* state;
  } cases[] = {
      {GameMode::SuperBonus, "StateGameSBL"},    {GameMode::Challenge, "StateGameCL"},
      {GameMode::Race, "StateGameRL"},           {GameMode::BananaFrenzy, "StateGameBanana"},
      {GameMode::PortalRun, "StateGamePortals"}, {GameMode::Football, "StateGameGoalBall"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_EQ(CampaignFinish::ModeStateName(c.mode), c.state);
    // Starts a session with a level on purpose, so that the -1 below can only come from the choice
    // made in between.
    economy.StartSession(12);
    game->Finish().PickGame_OnPlay(c.mode);
    EXPECT_EQ(Current(), c.state);
    EXPECT_EQ(economy.GetSessionLevelID(), -1) << "a session without a level";
  }
  // Any other value does nothing.
  const std::string before = Current();
  game->Finish().PickGame_OnPlay(GameMode::none);
  game->Finish().PickGame_OnPlay(static_cast<GameMode>(9));
  EXPECT_EQ(Current(), before);
  EXPECT_TRUE(CampaignFinish::ModeStateName(GameMode::none).empty());
}

TEST_F(CampaignFinishTest, AModeTheGameDoesNotHoldChangesNothing) {
  engine::LogCapture log;
  // No mode state was added, so the lookup by name fails. The choice has to end in an error entry
  // with the machine still outside a state.
  game->Finish().PickGame_OnPlay(GameMode::Football);
  EXPECT_EQ(Current(), "none") << "never a change to an unregistered state";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no StateGameGoalBall registered"));
}

TEST_F(CampaignFinishTest, BackgroundWhileAStationShowsStillSaves) {
  game->gameType = GameType::Normal;
  game->gameState = StateGameBase::GameState::runInProgress;
  // Goes through the flags by member pointer and sets one at a time. Each is cleared at the end of
  // its pass, so a flag that StationShowing ignores cannot hide behind another.
  for (bool StateGame::*flag :
       {&StateGame::waitingForGoldPot, &StateGame::waitingForPickGameCards,
        &StateGame::waitingForSlotMachine, &StateGame::waitingForSeasonItemsPack,
        &StateGame::waitingForRoadTripItemsPack}) {
    game->*flag = true;
    ASSERT_TRUE(CampaignBackground::StationShowing(*game));
    // A new amount in each pass keeps a save from the pass before from satisfying the check below.
    economy.Debug_GetUserInvetory().coins += 25;
    const int coins = economy.GetCoins();
    analytics->designEvents.clear();
    game->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::LevelPlay);
    EXPECT_TRUE(Sent("Playtime:").empty()) << "the play time is not logged";
    EXPECT_TRUE(Sent("PauseScreen").empty()) << "no pause window";
    // A second economy loads from storage, so it sees the coins only if they were really written.
    // Reading the fixture's own economy would prove nothing.
    Economy stored;
    stored.Init();
    EXPECT_EQ(stored.GetCoins(), coins) << "what the run earned is saved";
    game->*flag = false;
  }
  // Without a station the base's rule: saved and the play time logged.
  analytics->designEvents.clear();
  // The flags are cleared again by now, so the same call takes the ordinary path and logs the play
  // time once.
  game->SessionManager_OnApplicationEnteredBackground(GameSessionStatus::Menu);
  EXPECT_EQ(Sent("Playtime:GameType:Normal").size(), 1u);
}

}  // namespace
}  // namespace game
