#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Files.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/economy/idle/IdleInterstitialManager.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "tests/economy/SaveDataFixture.h"
#include "tests/services/upper/AdsFixture.h"
#include "tests/support/ServiceEvents.h"

namespace game {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Ads fill quickly and an interstitial stays on screen for three seconds; the machine's own route
// out does not matter.
constexpr const char* FILLED_ADS =
    R"({"ads": {"interstitial": {"loadDelaySeconds": 0.1, "durationSeconds": 3}},
        "network": {"reachability": "reachable"}})";
// Loaded but not allowed for the idle placement. (Without fill, every failed reload would restart
// the countdown through the result event instead.)
constexpr const char* CAPPED_IDLE_ADS =
    R"({"ads": {"interstitial": {"loadDelaySeconds": 0.1}, "placementCaps": {"Int_Idle": 0}},
        "network": {"reachability": "reachable"}})";

struct Logged {
  std::string text;  // design event id, or the placement of an interstitial show
  double time;       // unscaled seconds
  std::string utc;   // ordered across all services' logs (see utcTicks)
};

class IdleWatchersTest : public SaveDataFixture {
 protected:
  void SetUp() override {
    SaveDataFixture::SetUp();
    // Every reading of the wall clock is a little later than the one before, so the lines of
    // different services' logs show the order of the calls, also within one frame.
    engine::WallClock::SetSource([this] { return utcTicks++; });
    testing::RegisterCoverComponents();
    economy.Init();
    shared.economy = &economy;
  }
  void TearDown() override {
    AdController::debugYESADS = false;
    SaveDataFixture::TearDown();
  }

  // A fresh application run on the same save: new engine, new services with their logs emptied,
  // every watcher and controller created anew on first use.
  void NewRun(const char* settings = FILLED_ADS) {
    engine.reset();
    std::filesystem::remove_all(folder.Path() / "services");
    AdController::debugYESADS = false;
    Singles::ResetForTests();
    engine = std::make_unique<engine::Engine>();
    StartServices(settings);
  }

  // The services read their settings once, on first use. The ad manager is set up as the
  // start-up's consent step does it.
  void StartServices(const char* settings = FILLED_ADS) {
    folder.Write(engine::ServiceSettings::FILE_NAME, settings);
    // The publisher's mirrors of the analytics events carry the level.
    engine::PlatformServices::Get().Publisher().Initialize();
    AdController::Instance()->Init();
  }
  void SetLevel(int level) { economy.Debug_GetUserInvetory().lastUnlockedLevel = level; }

  void RunUntil(double unscaledTime) {
    while (engine::Time::UnscaledTime() < unscaledTime - 1e-4) engine->RunFrame();
  }
  void RunFor(double seconds) { RunUntil(engine::Time::UnscaledTime() + seconds); }

  // A finger goes down in the next frame and lifts the given time later (never when negative).
  void Touch(double holdSeconds) {
    engine::InputScript script;
    script.events.push_back(
        engine::InputEvent::Touch(0, engine::InputEventType::TouchBegin, 0, {100, 100}));
    if (holdSeconds >= 0) {
      const int frames = static_cast<int>(holdSeconds / FRAME + 0.5);
      script.events.push_back(
          engine::InputEvent::Touch(frames, engine::InputEventType::TouchEnd, 0, {100, 100}));
    }
    engine::Input::System().PlayScript(std::move(script));
  }

  std::vector<nlohmann::json> Records(const std::string& service, const std::string& event) const {
    return engine::testing::ServiceEvents(folder.Path(), service, event);
  }
  std::vector<Logged> Lines(const std::string& service, const std::string& event,
                            const std::string& field) const {
    std::vector<Logged> found;
    for (const nlohmann::json& line : Records(service, event)) {
      found.push_back({line[field], line["time"], line["utc"]});
    }
    return found;
  }
  // The publisher's copies of the analytics events of one kind: their texts.
  std::vector<std::vector<std::string>> Mirrors(const std::string& kind) const {
    std::vector<std::vector<std::string>> mirrors;
    for (const nlohmann::json& line : Records("publisher", "TrackDesignEvent")) {
      if (line["texts"][0] == kind) mirrors.push_back(line["texts"]);
    }
    return mirrors;
  }
  std::vector<Logged> IdleAdShows() const {
    std::vector<Logged> shows;
    for (const Logged& show : Lines("ads", "ShowInterstitial", "placement")) {
      if (show.text == "Int_Idle") shows.push_back(show);
    }
    return shows;
  }
  std::vector<Logged> DesignEvents(const std::string& prefix) const {
    std::vector<Logged> events;
    for (const Logged& event : Lines("analytics", "RecordDesignEvent", "eventId")) {
      if (event.text.starts_with(prefix)) events.push_back(event);
    }
    return events;
  }

  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  int64_t utcTicks = 638000000000000000;  // early in 2022
  Economy economy;
  SharedData shared;
};

// ---- the interstitial watch

TEST_F(IdleWatchersTest, IdleAdOnlyPastLevelTenAfterTenUntouchedSeconds) {
  struct Case {
    int level;
    IdleInterstitialManager::Source source;
    float timeScale;        // the pause screen stops game time
    const char* analytics;  // null: no ad
    const char* level5;     // the level as the publisher's mirror writes it
  };
  const Case cases[] = {
      {10, IdleInterstitialManager::Source::IdleHome, 1, nullptr, nullptr},
      {11, IdleInterstitialManager::Source::IdleHome, 1,
       "InterstitialAd:Placement:Int_Idle:IdleHome", "00011"},
      {40, IdleInterstitialManager::Source::IdlePause, 0,
       "InterstitialAd:Placement:Int_Idle:IdlePause", "00040"},
  };
  for (const Case& c : cases) {
    NewRun();
    engine::Time::SetTimeScale(c.timeScale);
    SetLevel(c.level);
    IdleInterstitialManager::SetSharedData(&shared);
    engine::LogCapture log;
    IdleInterstitialManager::SetActive(true, c.source);
    const double activatedAt = engine::Time::UnscaledTime();
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "idle timer: cannot be activated"),
              c.analytics == nullptr)
        << c.level;
    EXPECT_EQ(IdleInterstitialManager::instance()->IsActive(), c.analytics != nullptr);
    EXPECT_EQ(IdleInterstitialManager::instance()->GetGameObject()->GetName(),
              "IdleInterstitialManager");

    RunUntil(activatedAt + 12);
    const auto shows = IdleAdShows();
    const auto events = DesignEvents("InterstitialAd:Placement:");
    if (!c.analytics) {
      EXPECT_TRUE(shows.empty()) << c.level;
      EXPECT_TRUE(events.empty()) << c.level;
      continue;
    }
    ASSERT_EQ(shows.size(), 1u) << c.level;
    EXPECT_NEAR(shows[0].time - activatedAt, 10, 3 * FRAME);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, c.analytics);
    EXPECT_LT(events[0].utc, shows[0].utc) << "reported before the show";
    const auto mirrors = Mirrors("InterstitialAd");
    ASSERT_EQ(mirrors.size(), 1u);
    EXPECT_EQ(mirrors[0][1], "Int_Idle");
    EXPECT_EQ(mirrors[0][2], c.level5);
  }
}

TEST_F(IdleWatchersTest, HeldFingerKeepsTheAdAwayUntilTenSecondsAfterItLifts) {
  // Menus see fingers as mouse button 0; in levels the ball's input stops that.
  for (bool fingersAsMouse : {true, false}) {
    NewRun();
    engine::Input::SetSimulateMouseWithTouches(fingersAsMouse);
    SetLevel(11);
    IdleInterstitialManager::SetSharedData(&shared);
    IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
    RunFor(5);
    Touch(30);
    const double liftedAt = engine::Time::UnscaledTime() + 30;
    RunUntil(liftedAt - 0.1);
    EXPECT_FALSE(IdleInterstitialManager::instance()->IsTimerRunning()) << fingersAsMouse;
    RunUntil(liftedAt + 0.1);
    EXPECT_TRUE(IdleInterstitialManager::instance()->IsTimerRunning()) << fingersAsMouse;
    EXPECT_TRUE(IdleAdShows().empty());

    RunFor(11);
    const auto shows = IdleAdShows();
    ASSERT_EQ(shows.size(), 1u) << fingersAsMouse;
    EXPECT_NEAR(shows[0].time - liftedAt, 10, 3 * FRAME);
  }
}

TEST_F(IdleWatchersTest, TapsOnTheIdleScreenRestartTheCountdown) {
  StartServices();
  SetLevel(11);
  IdleInterstitialManager::SetSharedData(&shared);
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
  for (int tap = 0; tap < 3; ++tap) {
    RunFor(8);
    Touch(0.1);
  }
  RunFor(0.2);
  const double lastTap = engine::Time::UnscaledTime();
  RunFor(11);
  const auto shows = IdleAdShows();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_NEAR(shows[0].time - lastTap, 10, 6 * FRAME);
}

TEST_F(IdleWatchersTest, AnOpenAdHoldsTheCountdownAndItsEndRestartsIt) {
  StartServices();
  SetLevel(11);
  IdleInterstitialManager::SetSharedData(&shared);
  SessionManager::SetSessionStatus(GameSessionStatus::Menu);
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
  RunFor(10.5);
  ASSERT_EQ(IdleAdShows().size(), 1u);
  // The ad manager records the ad as the session's status.
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::InterstitialAd);
  EXPECT_FALSE(IdleInterstitialManager::instance()->IsTimerRunning());

  RunFor(3);  // the ad closes
  const auto closed = Lines("ads", "OnInterstitialClosed", "event");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  EXPECT_TRUE(IdleInterstitialManager::instance()->IsTimerRunning());

  // The game moves on to another screen before the next ad; after it, the session is back there
  // and the watcher leaves it so.
  SessionManager::SetSessionStatus(GameSessionStatus::Garage);
  RunFor(10);
  const auto shows = IdleAdShows();
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_NEAR(shows[1].time - closed[0].time, 10, 3 * FRAME);
  RunFor(3.5);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Garage);
}

TEST_F(IdleWatchersTest, AnyOpenInterstitialHoldsTheCountdown) {
  StartServices();
  SetLevel(11);
  IdleInterstitialManager::SetSharedData(&shared);
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
  RunFor(5);
  AdController::Instance()->ShowInterstitial(AdPlacement::DefaultInterstitial, true);
  RunFor(2);
  EXPECT_FALSE(IdleInterstitialManager::instance()->IsTimerRunning());
  RunFor(2);  // closed after its three seconds
  const auto closed = Lines("ads", "OnInterstitialClosed", "event");
  ASSERT_EQ(closed.size(), 1u);
  RunFor(10);
  const auto shows = IdleAdShows();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_NEAR(shows[0].time - closed[0].time, 10, 3 * FRAME);
}

TEST_F(IdleWatchersTest, SwitchingOnTwiceKeepsOneResultSubscription) {
  StartServices();
  SetLevel(11);
  IdleInterstitialManager::SetSharedData(&shared);
  auto& results = AdController::Instance()->InterstitialResultEvent;
  // The analytics controller, which the idle ad reports to, hears every result as well.
  GameAnalyticsController::Instance();
  const size_t others = results.Count();
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
  IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdlePause);
  EXPECT_EQ(results.Count(), others + 1);
  EXPECT_EQ(IdleInterstitialManager::instance()->Placement(), "IdlePause");

  RunFor(13.5);  // one ad shown and closed
  ASSERT_EQ(IdleAdShows().size(), 1u);
  EXPECT_TRUE(IdleInterstitialManager::instance()->IsTimerRunning());

  IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::IdlePause);
  EXPECT_EQ(results.Count(), others);
  EXPECT_FALSE(IdleInterstitialManager::instance()->IsTimerRunning());
  RunFor(25);
  EXPECT_EQ(IdleAdShows().size(), 1u);
}

TEST_F(IdleWatchersTest, AlertWithoutAShowableAd) {
  struct Case {
    const char* name;
    const char* settings;
    bool debugAds;
    bool sharedAtAlert;
    bool countdownAgain;
  };
  const Case cases[] = {
      {"idle placement capped", CAPPED_IDLE_ADS, false, true, true},
      {"developer ads", FILLED_ADS, true, true, false},
      {"no shared context", FILLED_ADS, false, false, false},
  };
  for (const Case& c : cases) {
    NewRun(c.settings);
    SetLevel(11);
    IdleInterstitialManager::SetSharedData(&shared);
    IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdleHome);
    AdController::debugYESADS = c.debugAds;
    if (!c.sharedAtAlert) IdleInterstitialManager::SetSharedData(nullptr);
    RunUntil(10.5);
    EXPECT_TRUE(IdleAdShows().empty()) << c.name;
    EXPECT_TRUE(DesignEvents("InterstitialAd:").empty()) << c.name;
    EXPECT_EQ(IdleInterstitialManager::instance()->IsTimerRunning(), c.countdownAgain) << c.name;
  }
}

// ---- the idle log

class IdleLogTest : public IdleWatchersTest {
 protected:
  void SetUp() override {
    IdleWatchersTest::SetUp();
    SetLevel(7);
    NewRun();
  }
  // A level in play, its ball rolling at the given speed (none: the ball is not in play yet).
  void StartLevel(float speed, bool ballInPlay = true) {
    ball = engine::GameObject::Create("Gameplay")->AddComponent<VantuTarget>();
    ball->velocityMagnitude = speed;
    ball->GetGameObject()->AddComponent<Gameplay>()->mainVantuTarget = ballInPlay ? ball : nullptr;
    IdleLoggerManager::SetSharedData(&shared);
    IdleLoggerManager::SetCheckpoint(3);
  }
  std::vector<std::string> Reports() const {
    std::vector<std::string> texts;
    for (const Logged& report : DesignEvents("IdleGame:")) texts.push_back(report.text);
    return texts;
  }
  VantuTarget* ball = nullptr;
};

TEST_F(IdleLogTest, StillBallIsReportedFourTimesPerStretch) {
  StartLevel(0);
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  const double start = engine::Time::UnscaledTime();
  RunFor(65);
  const auto reports = DesignEvents("IdleGame:");
  const std::vector<std::string> series = {"IdleGame:10_seconds:cp_3", "IdleGame:20_seconds:cp_3",
                                           "IdleGame:30_seconds:cp_3", "IdleGame:60_seconds:cp_3"};
  ASSERT_EQ(Reports(), series);
  const double thresholds[] = {10, 20, 30, 60};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(reports[i].time - start, thresholds[i], 2 * FRAME);
  for (const auto& mirror : Mirrors("IdleGame")) EXPECT_EQ(mirror[3], "00007");
  EXPECT_EQ(Mirrors("IdleGame").size(), 4u);
  EXPECT_EQ(IdleLoggerManager::instance()->GetGameObject()->GetName(), "IdleLoggerManager");

  engine::Input::SetSimulateMouseWithTouches(false);  // as the ball's input has it in levels
  Touch(0.1);
  IdleLoggerManager::SetCheckpoint(4);
  RunFor(10.3);
  ASSERT_EQ(Reports().size(), 5u);
  EXPECT_EQ(Reports().back(), "IdleGame:10_seconds:cp_4");
}

TEST_F(IdleLogTest, ReportsComeInTheFirstFramePastEachThreshold) {
  // Quarter-second frames land exactly on the thresholds.
  engine->SetFrameClock(std::make_unique<engine::DeterministicFrameClock>(0.25));
  StartLevel(0);
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  RunUntil(25);
  // A roll in one frame starts the series again.
  ball->velocityMagnitude = 1;
  engine->RunFrame();
  ball->velocityMagnitude = 0;
  RunUntil(40);
  const auto reports = DesignEvents("IdleGame:");
  ASSERT_EQ(reports.size(), 3u);
  const std::pair<const char*, double> expected[] = {{"IdleGame:10_seconds:cp_3", 10.25},
                                                     {"IdleGame:20_seconds:cp_3", 20.25},
                                                     {"IdleGame:10_seconds:cp_3", 25.25 + 10.25}};
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].text, expected[i].first) << i;
    EXPECT_EQ(reports[i].time, expected[i].second) << i;
  }
}

TEST_F(IdleLogTest, OnlyAStandingBallIsReported) {
  struct Case {
    const char* name;
    float speed;
    bool ballInPlay;
    bool withShared;
    size_t reports;
  };
  const Case cases[] = {
      {"rolling", 0.02f, true, true, 0},
      {"at the threshold", 0.01f, true, true, 4},
      {"no ball yet", 5, false, true, 4},
      {"no shared context", 0, true, false, 0},
  };
  for (const Case& c : cases) {
    NewRun();
    ball = engine::GameObject::Create("Gameplay")->AddComponent<VantuTarget>();
    ball->velocityMagnitude = c.speed;
    ball->GetGameObject()->AddComponent<Gameplay>()->mainVantuTarget =
        c.ballInPlay ? ball : nullptr;
    IdleLoggerManager::SetSharedData(c.withShared ? &shared : nullptr);
    IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
    RunUntil(120);
    EXPECT_EQ(DesignEvents("IdleGame:").size(), c.reports) << c.name;
  }
}

TEST_F(IdleLogTest, MovingOrSwitchingStartsANewStretch) {
  StartLevel(0);
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  ball->velocityMagnitude = 1;
  RunFor(15);
  ball->velocityMagnitude = 0;
  RunFor(10.3);
  EXPECT_EQ(Reports(), std::vector<std::string>{"IdleGame:10_seconds:cp_3"});

  IdleLoggerManager::SetActive(false, IdleLoggerManager::Source::unknown);
  RunFor(30);
  EXPECT_EQ(Reports().size(), 1u);
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  EXPECT_EQ(IdleLoggerManager::instance()->LogsCount(), 0);
  RunFor(10.3);
  EXPECT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports().back(), "IdleGame:10_seconds:cp_3");
}

}  // namespace
}  // namespace game
