// The loading state frame by frame over recorded fakes: which frame each step starts on, the
// progress raised before each, the loading-time calls, the four waits and their time-outs, the
// consent mediator's half second of real time, the finish sequence in its order, and what the
// steps leave in the shared context and the inventory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/EffectComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ball/BallTemplates.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/GameSessionStatus.h"
#include "src/economy/NoNetManager.h"
#include "src/economy/OfflineEarningsController.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserLevelData.h"
#include "src/foundation/MediatorManager.h"
#include "src/foundation/StartTargets.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FXSnowing.h"
#include "src/level/LevelComponents.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/MediatorLoadWithConsent.h"
#include "src/ui/UI.h"
#include "src/ui/UiComponents.h"
#include "tests/services/upper/AdsFixture.h"
#include "tests/states/StartupFixture.h"
#include "tests/support/ServiceEvents.h"
#include "tests/ui/InterfaceTemplateComponents.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::FakeLoadable;
using testing::StartupFixture;

// The hooks of the waiting steps over fakes the test finishes by hand.
struct WaitingFakes {
  FakeLoadable ui;
  FakeLoadable hub;
  std::function<void()> levelsLoaded;

  LoadingHooks Hooks() {
    LoadingHooks hooks;
    hooks.loadUI = [this](SharedData&, const LoadingHooks::WaitForLoaded& wait) { wait(ui); };
    hooks.loadGameplay = [this](SharedData&, const LoadingHooks::WaitForLoaded& wait) {
      wait(hub);
    };
    hooks.loadLevels = [this](SharedData&, std::function<void()> done) {
      levelsLoaded = std::move(done);
    };
    return hooks;
  }
};

class StateLoadingTest : public StartupFixture {
 protected:
  void SetUp() override {
    // The shipped sources alone: the build's content folder holds the baked campaign, whose
    // level step this start-up's counts leave out.
    engine::Resources::SetRoots({std::filesystem::path(VANTU_CONTENT_DIR)});
    StartupFixture::SetUp();
    progressToken = StateLoading::OnLoadProgressUpdate.Add(
        [this](float value) { progress.emplace_back(engine::Time::FrameCount(), value); });
  }
  void TearDown() override {
    StateLoading::OnLoadProgressUpdate.Remove(progressToken);
    StartupFixture::TearDown();
    engine::Resources::ResetRoots();
  }

  size_t Steps() const { return Loading() ? Loading()->StepFrames().size() : 0; }
  std::optional<std::string> Waiting() const {
    auto step = Loading()->WaitingStep();
    return step ? std::optional<std::string>(*step) : std::nullopt;
  }

  engine::EventToken progressToken;
  std::vector<std::pair<uint64_t, float>> progress;
};

TEST_F(StateLoadingTest, OneStepPerFrameEachAfterThePreviousReportedWithItsProgressFirst) {
  WaitingFakes fakes;
  Launch(fakes.Hooks());
  Frames(12);
  // Frame 7 builds the machine and enters the state; frame 8 runs the first step.
  EXPECT_EQ(Loading()->StepFrames(), (std::vector<uint64_t>{8, 9, 10, 11, 12}));
  EXPECT_EQ(Waiting(), "LoadConsent");
  Frames(20);
  EXPECT_EQ(Steps(), 5u);

  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return Steps() == 7; }));
  EXPECT_EQ(Waiting(), "LoadUI");
  Frames(3);
  EXPECT_EQ(Steps(), 7u);
  fakes.ui.FinishLoading();
  EXPECT_EQ(fakes.ui.Listeners(), 0u);  // the step stopped listening
  ASSERT_TRUE(RunUntil([this] { return Steps() == 8; }));
  EXPECT_EQ(Waiting(), "LoadGameplay");
  Frames(2);
  fakes.hub.FinishLoading();
  ASSERT_TRUE(RunUntil([this] { return Steps() == 11; }));
  EXPECT_EQ(Waiting(), "LoadLevels");
  Frames(4);
  ASSERT_TRUE(fakes.levelsLoaded);
  fakes.levelsLoaded();
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));

  const std::vector<uint64_t>& frames = Loading()->StepFrames();
  ASSERT_EQ(frames.size(), 12u);
  // Steps that complete at once are followed on the very next frame; a wait holds the next
  // step back to the frame after its report.
  const std::vector<uint64_t> gaps{1, 1, 1, 1, 0, 1, 4, 3, 1, 1, 5};
  for (size_t i = 1; i < frames.size(); ++i) {
    if (i == 5) continue;  // the consent step: the SDK's notice and half a second
    EXPECT_EQ(frames[i] - frames[i - 1], gaps[i - 1]) << "before step " << i + 1;
  }
  EXPECT_EQ(frames[5], frames[4] + 20 + 31);
  ASSERT_TRUE(Loading()->FinishedFrame());
  EXPECT_EQ(*Loading()->FinishedFrame(), frames[11] + 1);
  EXPECT_FALSE(Loading()->WaitingStep());

  // (i + 1) / 12 on the frame step i starts, then 2 on the finish frame.
  ASSERT_EQ(progress.size(), 13u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(progress[i].first, frames[i]) << i;
    EXPECT_FLOAT_EQ(progress[i].second, static_cast<float>(i + 1) / 12) << i;
  }
  EXPECT_EQ(progress[12], (std::pair<uint64_t, float>{*Loading()->FinishedFrame(), 2.0f}));
  std::vector<float> raised;
  for (const auto& [frame, value] : progress) raised.push_back(value);
  EXPECT_EQ(Loading()->RaisedProgress(), raised);
}

TEST_F(StateLoadingTest, LoadingTimesAreOneGroupOfTwelveEventsTheLastStoppedWithTheGroup) {
  StartToMenu();
  std::vector<std::string> expected{"StartLoadingGroup FirstRun -> 1",
                                    "StartLoadingEvent FirstRun 1 -> 2"};
  for (int type = 2; type <= 12; ++type) {
    expected.push_back("StopLoadingEvent " + std::to_string(type));
    expected.push_back("StartLoadingEvent FirstRun " + std::to_string(type) + " -> " +
                       std::to_string(type + 1));
  }
  // Every recording started is stopped once: the last step's event just before the group.
  expected.push_back("StopLoadingEvent 13");
  expected.push_back("StopLoadingGroup 1");
  EXPECT_EQ(tuning->calls, expected);

  // The next launch is a cold start.
  StartToMenu();
  ASSERT_FALSE(tuning->calls.empty());
  EXPECT_EQ(tuning->calls.front(), "StartLoadingGroup ColdStart -> 1");
}

TEST_F(StateLoadingTest,
       TheConsentStepFinishesHalfASecondOfRealTimeAfterTheSdkAlsoAtTimeScaleZero) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    Launch();
    ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
    engine::Time::SetTimeScale(scale);
    PublisherReady();
    MediatorManager* manager = Shared()->mediatorManager;
    ASSERT_NE(manager->FindMediatorWithType<MediatorLoadWithConsent>(), nullptr);
    const uint64_t ready = Frame();
    ASSERT_TRUE(RunUntil([this] { return Steps() == 6; }, 120));
    // 30 frames of 1/60 s make the half second; the step reports in the last of them and the
    // next step starts on the frame after.
    EXPECT_EQ(Loading()->StepFrames()[5], ready + 31);
    EXPECT_EQ(manager->FindMediatorWithType<MediatorLoadWithConsent>(), nullptr);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(StateLoadingTest, WithoutThePublishersControllerTheConsentStepGoesOnAtOnce) {
  engine::LogCapture log;
  Launch({}, false);
  ASSERT_TRUE(RunUntil([this] { return Steps() == 5; }));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "HalvaneController.instance is null"));
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }, 60));
  EXPECT_EQ(Shared()->halvaneController, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(StateLoadingTest, ASilentSdkTimesOutIntoTheStepsOwnPathAndALateNoticeChangesNothing) {
  engine::LogCapture log;
  Launch();
  ASSERT_TRUE(RunUntil([this] { return Steps() == 5; }));
  const uint64_t started = Frame();
  ASSERT_TRUE(RunUntil([this] { return Steps() > 5; }, 600));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[StateLoading] LoadConsent: the publisher's SDK did not report ready "
                           "in 5 s; going on without it"));
  // Five seconds after the step started the mediator begins, within that frame; its half
  // second ends 30 frames later and the next step starts on the frame after.
  EXPECT_EQ(Loading()->StepFrames()[5], started + 300 + 30);

  PublisherReady();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "reported ready after the consent step went on"));
  EXPECT_EQ(Shared()->mediatorManager->FindMediatorWithType<MediatorLoadWithConsent>(), nullptr);
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(StateLoadingTest, AWaitThatNeverEndsIsReportedOnceAndKeepsWaiting) {
  struct Case {
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"LoadUI",
       "[StateLoading] LoadUI has waited 5 s for the interface registry's loaded "
       "event; still waiting"},
      {"LoadGameplay",
       "[StateLoading] LoadGameplay has waited 5 s for the gameplay hub's loaded "
       "event; still waiting"},
      {"LoadLevels",
       "[StateLoading] LoadLevels has waited 5 s for the level window's loaded "
       "callback; still waiting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    WaitingFakes fakes;
    LoadingHooks hooks;
    const std::string step = c.step;
    if (step == "LoadUI") hooks.loadUI = fakes.Hooks().loadUI;
    if (step == "LoadGameplay") hooks.loadGameplay = fakes.Hooks().loadGameplay;
    if (step == "LoadLevels") hooks.loadLevels = fakes.Hooks().loadLevels;
    Launch(hooks);
    ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
    PublisherReady();
    ASSERT_TRUE(RunUntil([this, &step] { return Loading()->WaitingStep() == step; }));
    engine::LogCapture log;
    Frames(299);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    Frames(600);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Waiting(), step);

    // The event that comes late still completes the step.
    if (step == "LoadUI") fakes.ui.FinishLoading();
    if (step == "LoadGameplay") fakes.hub.FinishLoading();
    if (step == "LoadLevels") fakes.levelsLoaded();
    ASSERT_TRUE(RunUntil([this] { return InMenu(); }, 20));
  }
}

TEST_F(StateLoadingTest, TheFinishRunsInItsOrderWithTheCheckedWorld) {
  std::vector<std::string> journal;
  LoadingHooks hooks;
  hooks.initHaptics = [&journal] { journal.push_back("haptics"); };
  hooks.loadDeveloperTools = [&journal](SharedData&, StateMachine&) {
    journal.push_back("developer tools");
  };
  hooks.setUpEnvironment = [&journal, this](SharedData&, int id) {
    journal.push_back("environment " + std::to_string(id) +
                      (InMenu() ? " in the menu" : " before the menu"));
  };
  hooks.startGameplayMusic = [&journal, this](SharedData&) {
    journal.push_back(std::string("music") + (InMenu() ? " in the menu" : " before the menu"));
  };
  StartTargets::Clear();
  StartTargets::Register({.kind = "probe",
                          .usage = "probe",
                          .summary = "records its take-over",
                          .takeOver = [&journal, this](SharedData&, std::string_view) {
                            journal.push_back("take over after progress " +
                                              std::to_string(progress.back().second));
                          }});
  StartTargets::Choose({"probe", ""});
  const engine::EventToken listener =
      StateLoading::OnLoadProgressUpdate.Add([&journal](float value) {
        if (value > 1) journal.push_back("progress 2");
      });

  // A world without its record falls back to the default one.
  UserInventory stored;
  stored.SelectEnvironment(99, true);
  stored.Save();
  engine::LogCapture log;
  StartToMenu(hooks);
  EXPECT_EQ(journal, (std::vector<std::string>{"haptics", "developer tools",
                                               "environment 1 before the menu", "music in the menu",
                                               "progress 2", "take over after progress 2.000000"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no environment found for id: 99"));
  EXPECT_EQ(Shared()->economy->GetSelectedEnvironment(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[StateMenu]"));

  StateLoading::OnLoadProgressUpdate.Remove(listener);
  StartTargets::Clear();
}

TEST_F(StateLoadingTest, TheStepsLeaveTheirControllersInTheSharedContext) {
  UserInventory stored;
  stored.playerName = "  Ann  ";
  // A record whose level progress ran ahead of its last unlocked level.
  stored.lastUnlockedLevel = 3;
  stored.levelData.Insert(12, UserLevelData(12, 0));
  stored.Save();

  StartToMenu();
  SharedData* shared = Shared();
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(shared->mediatorManager, nullptr);
  ASSERT_NE(shared->economy, nullptr);
  EXPECT_EQ(shared->economy, Loading()->GetEconomy());
  engine::GameObject* session = engine::GameObject::Find("SessionManager");
  ASSERT_NE(session, nullptr);
  EXPECT_NE(session->GetComponent<SessionManager>(), nullptr);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Loading);

  ASSERT_NE(shared->offlineEarningsController, nullptr);
  EXPECT_EQ(shared->offlineEarningsController->GetGameObject()->GetName(),
            OfflineEarningsController::OBJECT_NAME);
  EXPECT_TRUE(shared->offlineEarningsController->didInit);
  ASSERT_NE(shared->halvaneController, nullptr);
  EXPECT_EQ(shared->halvaneController, HalvaneController::instance());
  ASSERT_NE(shared->gameAnalyticsController, nullptr);
  EXPECT_EQ(shared->gameAnalyticsController, GameAnalyticsController::Instance());
  ASSERT_NE(NoNetManager::instance(), nullptr);
  EXPECT_EQ(NoNetManager::instance()->Shared(), shared);
  EXPECT_FALSE(NoNetManager::instance()->IsActive());
  ASSERT_NE(Localization::instance(), nullptr);
  // The rewarded-ad buttons follow this economy's skip tickets.
  shared->economy->AddRVTickets(1);
  EXPECT_TRUE(RewardedAdButton::rewardedAdTicketAvailable);

  EXPECT_EQ(shared->economy->GetLastUnlockedLevel(), 12);
  // The cleaned name is the one stored.
  EXPECT_EQ(shared->economy->GetPlayerName(), "Ann");
  EXPECT_NE(engine::Prefs::GetString("UserInventory").find(R"("playerName":"Ann")"),
            std::string::npos);
}

TEST_F(StateLoadingTest, TheGamesHooksSetTheAdsUpAtConsentAndRecordThroughTheRecorder) {
  Launch(LoadingHooks::Game());
  ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
  EXPECT_EQ(Single<AdController>::Get(), nullptr);
  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() >= 6; }));
  // The consent step made the manager, set it up and asked for the banner, in that order.
  AdController* ads = Single<AdController>::Get();
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->DidConfigure());
  EXPECT_TRUE(ads->BannerIsLoading() || ads->BannerDidLoad());
  std::vector<std::string> calls;
  for (const auto& line : engine::testing::ServiceEvents(folder.Path(), "ads")) {
    const std::string event = line["event"];
    if (event == "Initialize" || event == "LoadBanner") calls.push_back(event);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "LoadBanner"}));
  ASSERT_NE(Single<AndroidPerformanceTunerManager>::Get(), nullptr);
  EXPECT_EQ(Single<AndroidPerformanceTunerManager>::Get()->GetGameObject()->GetName(),
            "APTManager");

  // The start-up's and the ads' loadings alike: every recording started is stopped once.
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  const double until = engine::Time::UnscaledTime() + 4;
  ASSERT_TRUE(RunUntil([until] { return engine::Time::UnscaledTime() >= until; }, 600));
  std::map<std::string, int> stops;
  std::vector<std::string> started;
  for (const std::string& call : tuning->calls) {
    if (call.starts_with("Start")) {
      const std::string kind = call.substr(5, call.find(' ') - 5);
      started.push_back(kind + " " + call.substr(call.rfind(' ') + 1));
    } else {
      ++stops[call.substr(4)];
    }
  }
  EXPECT_EQ(started.size(), 1u + 12u + 3u * 2u);  // the start-up, then three ad kinds
  for (const std::string& recording : started) EXPECT_EQ(stops[recording], 1) << recording;
  EXPECT_EQ(stops.size(), started.size());
}

// Steps 8 and 12 with the game's own hooks: the hub from its template, which completes its step
// once it has started, and the pool with a view of the selected ball, effects on.
TEST_F(StateLoadingTest, TheHubAndTheSelectedBallsViewComeUpWithTheGamesHooks) {
  UserInventory stored;
  stored.Save();
  Launch(LoadingHooks::Game());
  ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() == 8; }));
  Gameplay* hub = Shared()->gameplay;
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->GetGameObject()->GetName(), BallTemplates::GAME_OBJECT);
  EXPECT_FALSE(hub->standAlone);
  EXPECT_FALSE(hub->started);
  EXPECT_EQ(Loading()->WaitingStep(), std::optional<std::string_view>("LoadGameplay"));
  const uint64_t stepFrame = Loading()->StepFrames()[7];
  // Its start comes in the next frame, and with it the loaded event; step 9 a frame later.
  ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() == 9; }));
  EXPECT_TRUE(hub->started);
  EXPECT_EQ(Loading()->StepFrames()[8], stepFrame + 2);

  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  SharedData* shared = Shared();
  ASSERT_NE(shared->sphereManager, nullptr);
  ASSERT_NE(shared->currentSphereView, nullptr);
  EXPECT_EQ(shared->currentSphereView->GetSphereModel(), shared->economy->GetSelectedSphere());
  EXPECT_TRUE(shared->currentSphereView->sfxActive);
  EXPECT_EQ(shared->sphereManager->GetCounts().created, 1);
}

// Step 7 with the game's own hooks: the registry from its template, named "UI", in the shared
// context at once, and the step done only when its settling pass reports the interface loaded.
TEST_F(StateLoadingTest, TheInterfaceStepMakesTheRegistryAndWaitsForItsSettlingPass) {
  testing::RegisterInterfaceTemplateComponents();
  UI::isLoaded = false;
  Launch(LoadingHooks::Game());
  ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() == 7; }));
  UI* registry = Shared()->UI;
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->GetGameObject()->GetName(), "UI");
  EXPECT_FALSE(UI::isLoaded);
  EXPECT_EQ(Loading()->WaitingStep(), std::optional<std::string_view>("LoadUI"));
  ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() == 8; }));
  EXPECT_TRUE(UI::isLoaded) << "the next step starts once the interface has loaded";
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  EXPECT_EQ(Shared()->UI, registry);
  UI::isLoaded = false;
}

// The finish's world with the game's own hooks: the selected world on the scene through the
// setter, and in the snow world the snowfall following the hub's ball and camera.
TEST_F(StateLoadingTest, TheGamesFinishPutsTheSelectedWorldOnWithItsSnow) {
  engine::EffectComponents::Register();
  LevelComponents::Register();
  Launch(LoadingHooks::Game());
  ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
  PublisherReady();
  ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  SharedData* shared = Shared();
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  EXPECT_EQ(setter->environmentID, shared->economy->GetSelectedEnvironment());
  EXPECT_EQ(engine::RenderSettings::sun.Get(), setter->mainLight());
  EXPECT_EQ(FXSnowing::instance(), nullptr);

  LoadingHooks::Game().setUpEnvironment(*shared, EnvironmentSetter::XMASS_ENVIRONMENT_ID);
  const FXSnowing* snow = FXSnowing::instance();
  ASSERT_NE(snow, nullptr);
  EXPECT_EQ(snow->vantuTarget.Get(), shared->gameplay->GetVantuTarget());
  EXPECT_EQ(snow->theCamera.Get(), shared->gameplay->GetCameraOperator()->theCamera.Get());
  engine::RenderSettings::Reset();
}

class StateLoadingInventoryTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    spheres = EconomySettings::spheresProgressionCollection;
    prices = EconomySettings::spheresPriceCollection;
  }
  void TearDown() override {
    StartupFixture::TearDown();
    EconomySettings::spheresProgressionCollection = spheres;
    EconomySettings::spheresPriceCollection = prices;
  }

  // Launches and runs until the economy step is done.
  Economy* LaunchEconomy() {
    Launch();
    EXPECT_TRUE(RunUntil([this] { return Loading() && Loading()->StepFrames().size() >= 4; }));
    return Shared() ? Shared()->economy : nullptr;
  }

  EconomySettings::SphereList spheres;
  std::vector<int> prices;
};

TEST_F(StateLoadingInventoryTest, UpdatesFrom118AndEarlierStartAgainFromTheDefaultBallsAndCoins) {
  struct Case {
    std::optional<std::string> previousVersion;  // none: the store has no version (new install)
    bool reset;
  };
  const Case cases[] = {
      {"1.1.8", true},
      {"0.9", true},
      {"1.1.9", false},
      {"1.2", false},
      {std::string(engine::Application::Version()), false},  // the same version again
      {"beta", false},                                       // not a version: 0
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousVersion.value_or("(none)"));
    engine::Prefs::DeleteAll();
    Economy* first = LaunchEconomy();
    ASSERT_NE(first, nullptr);
    first->AddCoins(500);
    ASSERT_TRUE(first->AquireSphere(VantuSphereModels::Melon, 0));
    first->Save();
    const int coins = first->GetCoins();
    ASSERT_NE(coins, Economy::DEFAULT_COINS);

    if (c.previousVersion) {
      engine::Prefs::SetString("appVersion", *c.previousVersion);
    } else {
      engine::Prefs::DeleteKey("appVersion");
    }
    Economy* next = LaunchEconomy();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetCoins(), c.reset ? Economy::DEFAULT_COINS : coins);
    EXPECT_EQ(next->HasSphere(VantuSphereModels::Melon), !c.reset);
  }
}

TEST_F(StateLoadingInventoryTest, TheEventBallsComeFreeOnceAndNewPlayersStartTheTournamentAt1000) {
  struct Case {
    const char* who;
    int lastUnlockedLevel;
    bool ownsEventBalls;
    int expectedPosition;
  };
  const Case cases[] = {
      {"a new player", 1, false, 1000},
      {"a player at level 1 with both balls", 1, true, 1000},
      {"a player at level 2", 2, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    engine::Prefs::DeleteAll();
    UserInventory stored;
    stored.lastUnlockedLevel = c.lastUnlockedLevel;
    stored.Save();
    Economy* economy = LaunchEconomy();
    ASSERT_NE(economy, nullptr);
    economy->SetTournamentPosition(7);
    if (c.ownsEventBalls) {
      ASSERT_TRUE(economy->AquireSphere(VantuSphereModels::RingsMaster, 0));
      ASSERT_TRUE(economy->AquireSphere(VantuSphereModels::RoadTrip, 0));
    }
    economy->AddCoins(120);
    const int coins = economy->GetCoins();
    PublisherReady();
    ASSERT_TRUE(RunUntil([this] { return Loading()->StepFrames().size() >= 7; }));
    EXPECT_TRUE(economy->HasSphere(VantuSphereModels::RingsMaster));
    EXPECT_TRUE(economy->HasSphere(VantuSphereModels::RoadTrip));
    EXPECT_EQ(economy->GetCoins(), coins);
    EXPECT_EQ(economy->GetTournamentPosition(), c.expectedPosition);
  }
}

}  // namespace
}  // namespace game
