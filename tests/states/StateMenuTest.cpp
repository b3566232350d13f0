// The menu state over a whole start-up in this process (the campaign fixtures' window around
// level 1): the entry's order and what it leaves on screen, where the menu was entered from and
// what that decides (interstitials, the world on trial, the garage badge), the one rewarded
// button, the races lock, the worlds ring, the cross-promotion's delay, the launch link, the
// listeners over repeated entries, the start and the developer auto-start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Time.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/DeepLinkingHandler.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/GameConfig.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/services/HwCrossPromoInstance.h"
#include "src/services/upper/AdController.h"
#include "src/states/StateGame.h"
#include "src/states/StateGameBase.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/UI.h"
#include "tests/services/ServicesFixture.h"
#include "tests/states/GameRun.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The places the menu is entered from that are built elsewhere, by the names the menu knows them
// by, and two play states.
class StateWorlds : public BaseState {
 public:
  using BaseState::BaseState;
};
// This and StateBallsProgression both count as the garage: a return from either makes
// CameFromGarage and CameFromShopScreen true.
class StateBallsCollection : public BaseState {
 public:
  using BaseState::BaseState;
};
class StateBallsProgression : public BaseState {
 public:
  using BaseState::BaseState;
};
// Somewhere that is none of them.
class StateElsewhere : public BaseState {
 public:
  using BaseState::BaseState;
};
// Deriving from StateGameBase makes a return from it count as play, yet unlike StateGameSomeMode
// it is expected to try no interstitial.
class StateGameRaces : public StateGameBase {
 public:
  using StateGameBase::StateGameBase;
};
class StateGameSomeMode : public StateGameBase {
 public:
  using StateGameBase::StateGameBase;
};

// Nothing runs until a test calls MakeRun or Start, so process-wide flags can be set before the
// menu's first entry. Once the run is up, tests drive the state machine by hand and read results
// from the UI, the recording fakes and the captured log.
class StateMenuTest : public ::testing::Test {
 protected:
  // These switches are static, so they outlive the run; left on, they would change how the next
  // test in the same process behaves.
  void TearDown() override {
    DeveloperFlags::Get().multipass = false;
    StateMenu::autoOpenTournaments = false;
    AdController::debugYESADS = false;
  }

  // The run with a publisher that records, ready at once.
  void MakeRun() {
    run.emplace(folder.Path() / "run");
    run->makePublisher = [this] {
      // The raw pointer is taken before ownership moves to the run, so the test can still read
      // what was recorded. The factory captures this, which holds because the run is a member of
      // the fixture.
      auto owned = std::make_unique<testing::FakePublisher>();
      publisher = owned.get();
      return owned;
    };
    run->makeAnalytics = [this] {
      auto owned = std::make_unique<testing::FakeAnalytics>();
      analytics = owned.get();
      return owned;
    };
  }

  // ChangeState<T> needs T among the machine's states, so these are added during start-up. The
  // vector owns them; the order among them has no meaning for the tests.
  static void AddStandIns(StateMachine& machine, SharedData* shared,
                          std::vector<std::unique_ptr<IState>>& states) {
    states.push_back(std::make_unique<StateWorlds>(machine, shared));
    states.push_back(std::make_unique<StateBallsCollection>(machine, shared));
    states.push_back(std::make_unique<StateBallsProgression>(machine, shared));
    states.push_back(std::make_unique<StateElsewhere>(machine, shared));
    states.push_back(std::make_unique<StateGameRaces>(machine, shared));
    states.push_back(std::make_unique<StateGameSomeMode>(machine, shared));
  }

  // The start-up to the menu with these hooks and the stand-ins above registered.
  void Start(MenuHooks hooks = {}) {
    MakeRun();
    // An ASSERT in a helper ends only the helper, not the test that called it. After a failed
    // start the test body goes on, so the first failure reported here is the one to look at.
    ASSERT_TRUE(run->StartToMenu(std::move(hooks), AddStandIns));
  }

  // Leaves the menu for that state and comes back.
  template <class T>
  void ReturnFrom() {
    // T becomes the previous state for the menu's next entry. No frame runs after the return, so
    // checks that follow directly see what the entry itself did; tests that need an update call
    // Frames themselves.
    run->Machine().ChangeState<T>();
    run->Frames(1);
    run->Machine().ChangeState<StateMenu>();
  }

  void UnlockUpTo(int level) {
    // Levels are only ever raised: asking for one already unlocked changes nothing. Loops over
    // levels therefore have to go upwards, as 14 then 15 does, where the second pass unlocks a
    // single level.
    Economy& economy = *run->Shared().economy;
    while (economy.GetLastUnlockedLevel() < level) economy.UnlockNextLevel();
  }

  // The analytics design events sent so far whose id starts so.
  std::vector<std::string> DesignEvents(const std::string& prefix) const {
    // The ids come back in sending order with repeats kept, so comparing against a whole list also
    // catches an event sent twice.
    std::vector<std::string> found;
    for (const auto& event : analytics->designEvents) {
      if (event.id.starts_with(prefix)) found.push_back(event.id);
    }
    return found;
  }

  static int TryLines(const engine::LogCapture& log) {
    // Counts attempts, not ads shown: the line matched is the one logged when an interstitial is
    // tried. The capture has to exist before the entry being tested, or its lines are missed.
    int count = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.message.starts_with("TRY show interstitial ad @")) ++count;
    }
    return count;
  }

  UI& Ui() const { return *run->Shared().UI; }

  // Declared before the run so that it is destroyed after it: members go in reverse order, and the
  // run works inside this folder.
  engine::testing::TempFolder folder;
  std::optional<testing::GameRun> run;
  // Both fakes belong to the run. The pointers are null until its factories have been called and
  // must not be used after the run is gone.
  testing::FakePublisher* publisher = nullptr;
  testing::FakeAnalytics* analytics = nullptr;
};

TEST_F(StateMenuTest, TheFirstEntryPutsTheBallOnTheLevelStartBehindTheHomeScreen) {
  std::vector<std::string> trace;
  MenuHooks hooks;
  hooks.startWheelIdle = [&trace](StateMenu&) { trace.push_back("wheel idle"); };
  hooks.updateRollingOfferButton = [&trace](StateMenu&) { trace.push_back("rolling offer"); };
  // The hook is handed the rest of the entry as a continuation and calls it at once, which is why
  // the home features come last in the trace. Recording Listening() here pins that the listeners
  // are attached before a popup can run.
  hooks.runPopupChain = [&trace](StateMenu& menu, std::function<void()> continuation) {
    trace.push_back(std::string("popup chain, listening ") + (menu.Listening() ? "yes" : "no"));
    continuation();
  };
  hooks.showHomeFeatures = [&trace](StateMenu&) { trace.push_back("home features"); };
  // Created before the start so that the checks for interstitials and for errors at the end cover
  // the whole start-up, not just the menu's entry.
  engine::LogCapture log;
  Start(std::move(hooks));

  EXPECT_EQ(trace, (std::vector<std::string>{"wheel idle", "rolling offer",
                                             "popup chain, listening yes", "home features"}));
  SharedData& shared = run->Shared();
  Level* level = shared.levelManager->currentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->id, 1);
  EXPECT_EQ(shared.currentLevel.Get(), level);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(GameConfig::NOTHANKSDELAY, 2.0f);
  ASSERT_NE(shared.gameplay, nullptr);
  Gameplay& hub = *shared.gameplay;
  EXPECT_FALSE(hub.isActivated) << "the ball's physics is off behind the menu";
  ASSERT_NE(hub.GetCameraOperator(), nullptr);
  EXPECT_EQ(hub.GetCameraOperator()->currentMode, CameraOperatorMode::menu);
  // The items have different types, so each is cast to the common UIItem to fit one list.
  for (const UIItem* shown :
       {static_cast<UIItem*>(Ui().screenHome.Get()), static_cast<UIItem*>(Ui().buttonStart.Get()),
        static_cast<UIItem*>(Ui().displayCoins.Get()),
        static_cast<UIItem*>(Ui().levelsGroupDisplay.Get())}) {
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible) << shown->GetGameObject()->GetName();
  }
  // The pause button may not exist at this point; it only has to be hidden if it does.
  if (const UIItem* pause = Ui().buttonGamePause.Get()) {
    EXPECT_FALSE(pause->isVisible);
  }
  EXPECT_TRUE(run->Menu().Listening());
  EXPECT_EQ(TryLines(log), 0) << "no interstitial after loading";
  EXPECT_EQ(DesignEvents("HomeScreen:Action:"),
            std::vector<std::string>{"HomeScreen:Action:Enter"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Where the menu was entered from decides its interstitial and its home-screen event.
TEST_F(StateMenuTest, ThePreviousStateDecidesTheInterstitialAndTheEnterEvent) {
  Start();
  StateMenu& menu = run->Menu();
  EXPECT_TRUE(menu.CameFromLoading());
  EXPECT_FALSE(menu.CameFromPlay());
  // The way back is a member function pointer because each row needs another instantiation of
  // ReturnFrom, and a template argument cannot be picked at run time.
  struct Case {
    const char* from;
    void (StateMenuTest::*leave)();
    bool play, garage, shop;
    AdPlacement placement;
  };
  // Play leads to the level-finish placement except after a race, the shop screens (worlds and
  // both garage states) lead to the back-home one, and anything else to none.
  const Case cases[] = {
      {"a mode", &StateMenuTest::ReturnFrom<StateGameSomeMode>, true, false, false,
       AdPlacement::Int_LevelFinish},
      {"a tournament race", &StateMenuTest::ReturnFrom<StateGameRaces>, true, false, false,
       AdPlacement::None},
      {"worlds", &StateMenuTest::ReturnFrom<StateWorlds>, false, false, true,
       AdPlacement::Int_BackHome},
      {"garage", &StateMenuTest::ReturnFrom<StateBallsCollection>, false, true, true,
       AdPlacement::Int_BackHome},
      {"garage progression", &StateMenuTest::ReturnFrom<StateBallsProgression>, false, true, true,
       AdPlacement::Int_BackHome},
      {"elsewhere", &StateMenuTest::ReturnFrom<StateElsewhere>, false, false, false,
       AdPlacement::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // The placement is cleared for each row, since a row that expects None could otherwise read
    // the value of the row before: the race follows a mode that sets Int_LevelFinish.
    menu.currentAdPlacement = AdPlacement::None;
    analytics->designEvents.clear();
    engine::LogCapture log;
    (this->*c.leave)();
    EXPECT_FALSE(menu.CameFromLoading());
    EXPECT_EQ(menu.CameFromPlay(), c.play);
    EXPECT_EQ(menu.CameFromGarage(), c.garage);
    EXPECT_EQ(menu.CameFromShopScreen(), c.shop);
    EXPECT_EQ(TryLines(log), c.placement == AdPlacement::None ? 0 : 1);
    EXPECT_EQ(menu.currentAdPlacement, c.placement);
    // A return from a shop screen sends no Enter event; the other rows send exactly one.
    EXPECT_EQ(DesignEvents("HomeScreen:Action:Enter").size(), c.shop ? 0u : 1u);
  }
  // The last row came from elsewhere, so this can only still be true because the flag outlasts the
  // entry that set it.
  EXPECT_TRUE(menu.visitedGarage) << "kept after the garage";
}

TEST_F(StateMenuTest, TheFakeAdsFlagTriesNoInterstitial) {
  Start();
  // Set as the developer menu sets it: the switch lives in the store, which the menu's controls
  // read back when they start.
  UserPrefs::SetBool("yesads", true);
  AdController::debugYESADS = true;
  engine::LogCapture log;
  // Worlds is used because this return tries one interstitial when the flag is off, so a count of
  // zero is the flag's doing.
  ReturnFrom<StateWorlds>();
  EXPECT_EQ(TryLines(log), 0);
}

TEST_F(StateMenuTest, AWorldOnTrialSurvivesTheWorldsBrowserAndEndsElsewhere) {
  Start();
  SharedData& shared = run->Shared();
  // The same id is carried through all three returns: the first two must leave it alone for the
  // last to have something to end. -1 is the value for no world on trial.
  shared.tryEnvironmentID = 7;
  ReturnFrom<StateWorlds>();
  EXPECT_EQ(shared.tryEnvironmentID, 7) << "kept after the worlds browser";
  ReturnFrom<StateBallsCollection>();
  EXPECT_EQ(shared.tryEnvironmentID, 7) << "kept after the garage";
  ReturnFrom<StateGameSomeMode>();
  EXPECT_EQ(shared.tryEnvironmentID, -1) << "ended by a return from play";
}

TEST_F(StateMenuTest, TheNewBallBadgeNeverShowsAgainOnceTheGarageWasVisited) {
  Start();
  // Level and coins together meet the badge's condition. Neither is changed by the test
  // afterwards, so the later absence of the badge comes from the garage visit alone.
  UnlockUpTo(5);
  run->Shared().economy->AddCoins(1000000);
  ReturnFrom<StateElsewhere>();
  ScreenHome& home = *Ui().screenHome;
  ASSERT_TRUE(home.buttonBallsNotification);
  run->Frames(1);
  EXPECT_TRUE(home.tweenNotification.IsActive()) << "level 5 with coins for a ball";
  ReturnFrom<StateBallsProgression>();
  // The second return is from elsewhere again, the same entry that showed the badge before, so the
  // two checks differ only in the garage visit between them.
  ReturnFrom<StateElsewhere>();
  run->Frames(1);
  EXPECT_FALSE(home.tweenNotification.IsActive());
}

TEST_F(StateMenuTest, TheRacesButtonIsLockedBelowLevelFifteen) {
  Start();
  for (int level : {14, 15}) {
    SCOPED_TRACE(level);
    UnlockUpTo(level);
    // Dropping earlier events leaves only those of the coming entry, so the list compared below
    // must hold exactly one.
    analytics->designEvents.clear();
    ReturnFrom<StateElsewhere>();
    ScreenHome& home = *Ui().screenHome;
    const bool unlocked = level >= 15;
    EXPECT_EQ(home.buttonRaces->interactable(), unlocked);
    EXPECT_EQ(home.buttonRacesLock->IsActiveSelf(), !unlocked);
    EXPECT_EQ(DesignEvents("Races:Interaction:"),
              std::vector<std::string>{unlocked ? "Races:Interaction:ShowUnlocked"
                                                : "Races:Interaction:ShowLocked"});
  }
}

TEST_F(StateMenuTest, TheSkipTicketButtonShowsAtOddLevelsAndTheCoinsButtonOtherwise) {
  Start();
  AdController& ads = *AdController::Instance();
  // Waits until a rewarded ad can be shown, so that the level alone decides which button appears.
  ASSERT_TRUE(run->RunUntil([&ads] { return ads.CanShowRewarded(AdPlacement::Home_RVTicket); }))
      << "the stand-in's rewarded ad never loaded";
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    UnlockUpTo(level);
    // Both are hidden first so that what is visible afterwards was put there by this entry: level
    // 2 shows the coins, level 3 the tickets.
    Ui().buttonRewardedCoins->Hide(true);
    Ui().buttonRewardedRVTickets->Hide(true);
    ReturnFrom<StateElsewhere>();
    const bool odd = level % 2 == 1;
    EXPECT_EQ(Ui().buttonRewardedRVTickets->isVisible, odd);
    EXPECT_EQ(Ui().buttonRewardedCoins->isVisible, !odd);
    if (!odd) {
      EXPECT_EQ(Ui().buttonRewardedCoinsLabel->GetText(),
                "+" + UI::FormatHighAmount(run->Shared().GetRewardCoinsAmount()));
    }
  }
}

TEST_F(StateMenuTest, TheWorldsRingFillsByEighthsAndStartsAgainEachWorld) {
  // The values follow to = ((level - 1) mod 8) / 8, with from one step earlier. Level 8 goes from
  // 6/8 to 7/8. At level 9, to is 0 and from would be 7/8, so it is held at 0 and the ring does
  // not run backwards. Level 0 gives negative values because the remainder keeps the dividend's
  // sign.
  struct Case {
    int level;
    float from, to;
  };
  // Level 1: from is (-1 mod 8) / 8 with the dividend's sign, -1/8, below to; it stays.
  const Case cases[] = {{1, -0.125f, 0}, {2, 0, 0.125f},      {8, 0.75f, 0.875f},
                        {9, 0, 0},       {10, 0, 0.125f},     {16, 0.75f, 0.875f},
                        {17, 0, 0},      {0, -0.25f, -0.125f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const StateMenu::WorldsBarFill fill = StateMenu::WorldsBarFor(c.level);
    EXPECT_FLOAT_EQ(fill.to, c.to);
    EXPECT_FLOAT_EQ(fill.from, c.from);
  }
}

TEST_F(StateMenuTest, TheCrossPromotionShowsAFifthOfASecondAfterTheHomeScreenIsIdle) {
  Start();
  StateMenu& menu = run->Menu();
  EXPECT_TRUE(menu.canShowCrossPromo) << "no popup chain: idle at once";
  // The delay is measured from the moment the menu noted, in unscaled time, so neither the time
  // scale nor the length of the start-up matters.
  const float armed = menu.canShowCrossPromoTime;
  ASSERT_TRUE(run->RunUntil([] { return HwCrossPromoInstance::IsActive(); }, 60));
  EXPECT_GT(engine::Time::UnscaledTime() - armed, StateMenu::CROSS_PROMO_DELAY);
  // The promotion appears in a frame's update, so it may be late by up to two frames of a sixtieth
  // of a second.
  EXPECT_LE(engine::Time::UnscaledTime() - armed, StateMenu::CROSS_PROMO_DELAY + 2.0f / 60);

  // A window of the menu keeps it away.
  menu.DontShowCrossPromo();
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  Ui().screenSettings->Show(true);
  // Asking while the settings window is open is refused, not postponed: after the window closes
  // the menu has to be asked again, as below.
  menu.CanShowCrossPromo();
  EXPECT_FALSE(menu.canShowCrossPromo);
  // At a sixtieth of a second each, 30 frames are half a second, well past the delay, so only the
  // refusal can be keeping it away.
  run->Frames(30);
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  Ui().screenSettings->Hide(true);
  menu.CanShowCrossPromo();
  EXPECT_TRUE(menu.canShowCrossPromo);

  // Leaving the menu takes it away.
  ASSERT_TRUE(run->RunUntil([] { return HwCrossPromoInstance::IsActive(); }, 60));
  // The promotion was seen active just before, so its absence after this change is due to leaving
  // the menu.
  run->Machine().ChangeState<StateElsewhere>();
  EXPECT_FALSE(HwCrossPromoInstance::IsActive());
  EXPECT_FALSE(menu.canShowCrossPromo);
}

TEST_F(StateMenuTest, RepeatedEntriesNeverStackTheListeners) {
  Start();
  // Other parts may listen too, so the counts are compared with those of the first entry and not
  // with fixed numbers.
  const size_t background = SessionManager::OnApplicationEnteredBackground().Count();
  const size_t locked = NoNetManager::OnScreenLocked.Count();
  const size_t links = DeepLinkingHandler::OnDeepLinkActivated.Count();
  for (int i = 0; i < 3; ++i) ReturnFrom<StateElsewhere>();
  EXPECT_EQ(SessionManager::OnApplicationEnteredBackground().Count(), background);
  EXPECT_EQ(NoNetManager::OnScreenLocked.Count(), locked);
  EXPECT_EQ(DeepLinkingHandler::OnDeepLinkActivated.Count(), links);
  run->Machine().ChangeState<StateElsewhere>();
  // Leaving takes away one listener from each event; had the entries stacked, or the exit not
  // detached, the difference would not be one.
  EXPECT_EQ(SessionManager::OnApplicationEnteredBackground().Count(), background - 1);
  EXPECT_EQ(NoNetManager::OnScreenLocked.Count(), locked - 1);
  EXPECT_FALSE(Ui().buttonStart->action) << "the start area is unbound off the menu";
  EXPECT_FALSE(Ui().screenHome->isVisible);
}

TEST_F(StateMenuTest, HomeButtonsOfFlowsNotBuiltStayUnbound) {
  int races = 0;
  MenuHooks hooks;
  hooks.onRaces = [&races](StateMenu&) { ++races; };
  Start(std::move(hooks));
  ScreenHome& home = *Ui().screenHome;
  EXPECT_TRUE(home.OnRaces);
  // Only onRaces was supplied, so every other callback of the home screen must be empty. Pointers
  // let the loop look at the members themselves.
  for (const auto* unbound : {&home.OnSpheres, &home.OnEnvironments, &home.OnWOF, &home.OnSettings,
                              &home.OnShop, &home.OnRollingOffer}) {
    EXPECT_FALSE(*unbound);
  }
  home.OnButtonRaces();
  // Pressing a button with no callback has to do nothing: no crash, no change of state.
  home.OnButtonSpheres();
  EXPECT_EQ(races, 1);
  EXPECT_TRUE(run->InMenu());
}

TEST_F(StateMenuTest, AnEarthdayLinkGrantsSelectsAndWearsTheEarthBall) {
  Start();
  // The second pass sends the same link with the ball already owned, and must end in the same
  // state as the first.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "first link" : "already owned");
    DeepLinkingHandler* links = DeepLinkingHandler::instance();
    ASSERT_NE(links, nullptr);
    links->OnDeepLinkActivation("vantu://open?earthday");
    EXPECT_FALSE(links->isDeepLinkActivated) << "the menu handled it at once";
    Economy& economy = *run->Shared().economy;
    EXPECT_TRUE(economy.HasSphere(VantuSphereModels::Earth));
    EXPECT_EQ(economy.GetSelectedSphere(), VantuSphereModels::Earth);
    EXPECT_EQ(run->Shared().currentSphereView->GetSphereModel(), VantuSphereModels::Earth);
  }
}

TEST_F(StateMenuTest, StartOpensASessionForTheLevelAndPlaysIt) {
  Start();
  // Removes the Enter event of the start-up, so that Play is the only home-screen event left to
  // find.
  analytics->designEvents.clear();
  // The change of state happens within this call; no frame is run before the checks.
  Ui().buttonStart->action();
  EXPECT_EQ(run->Machine().CurrentState(), run->Machine().FindState<StateGame>());
  EXPECT_EQ(run->Shared().economy->GetSessionLevelID(), 1);
  EXPECT_EQ(DesignEvents("HomeScreen:Action:"), std::vector<std::string>{"HomeScreen:Action:Play"});
  // Has to be an ASSERT, since back() on an empty vector is undefined.
  ASSERT_FALSE(publisher->levelNotices.empty());
  EXPECT_EQ(publisher->levelNotices.back().kind, "started");
  EXPECT_EQ(publisher->levelNotices.back().levelId, 1);
  EXPECT_FALSE(Ui().screenHome->isVisible);
}

TEST_F(StateMenuTest, TheDeveloperAutoPlayPressesStartWithoutTheHomeScreen) {
  MakeRun();
  // Must be on before the start-up, because it acts on the menu's very first entry.
  DeveloperFlags::Get().multipass = true;
  int chains = 0;
  MenuHooks hooks;
  // The continuation is never called; the hook only counts, and the entry is expected not to reach
  // it.
  hooks.runPopupChain = [&chains](StateMenu&, std::function<void()>) { ++chains; };
  // The menu is current for its entry only: the machine reaches the play state at once.
  ASSERT_TRUE(run->StartToMenu(std::move(hooks), AddStandIns,
                               [this] { return run->InState<StateGame>(); }));
  EXPECT_EQ(chains, 0);
  EXPECT_FALSE(Ui().screenHome->isVisible);
  EXPECT_FALSE(run->Menu().Listening());
}

}  // namespace
}  // namespace game
