/*
 * Times how long the game's analytics controller takes to turn gameplay events into calls on the
 * services behind it, with those services implemented in memory so that no SDK or network is part
 * of the cost. The benchmark opens a preference store in a temporary folder, hands the services to
 * the engine, stores the player's remote config state and only then creates and initialises the
 * controller. The timed loop calls the controller directly and runs no engine frame. Teardown goes
 * from the engine to the singles, then the store, then the folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/Single.h"
#include "src/services/upper/AdControllerUI.h"
#include "src/services/upper/GameAnalyticsController.h"

namespace {

namespace fs = std::filesystem;

// The SDKs in memory: they count what they are handed, as cheaply as a real SDK's queue push.
class CountingAnalytics : public engine::AnalyticsService {
 public:
  void Initialize() override {}
  void RecordDesignEvent(const std::string& id, std::optional<float>) override {
    bytes += id.size();
  }
  void RecordAdEvent(engine::AnalyticsAdAction, engine::AnalyticsAdType, const std::string&,
                     const std::string&) override {}
  void SetFirstCustomDimension(const std::string&) override {}
  void RecordImpression(const engine::AdImpression&) override {}
  bool HasRemoteConfig() const override { return false; }
  std::string RemoteConfigText(const std::string&, const std::string& fallback) const override {
    // Matches HasRemoteConfig returning false: the caller gets its own fallback back unchanged.
    return fallback;
  }
  size_t bytes = 0;
};

class CountingPublisher : public engine::PublisherService {
 public:
  void Initialize() override {}
  bool IsReady() const override { return true; }
  int GetConfigValue(const std::string&, int defaultValue) const override { return defaultValue; }
  // The level callbacks are dropped without being run, so code that continues from one of them
  // would not go on under this publisher.
  void NotifyLevelStarted(int, std::function<void()>, const std::string&) override {}
  void NotifyLevelCompleted(int, std::function<void()>, const std::string&) override {}
  void NotifyLevelFailed(int, std::function<void()>, const std::string&) override {}
  void TrackDesignEvent(const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) override {
    // Only the first text's length is added; the other texts of the event do not show in the
    // count.
    bytes += texts[0].size();
  }
  void OpenPrivacySettings(std::function<void()>) override {}
  void RequestTrackingAuthorization(std::function<void(bool)>) override {}
  void SetCrossPromotionVisible(bool) override {}
  bool IsCrossPromotionVisible() const override { return false; }
  size_t bytes = 0;
};

class CountingRemoteConfig : public engine::RemoteConfigService {
 public:
  // SetDefaults, Fetch and Activate also drop their callbacks, and nothing here writes info, so
  // LastFetchInfo keeps reporting a default-constructed value.
  void SetDefaults(const engine::ServiceValueTable&, std::function<void()>) override {}
  void Fetch(double, std::function<void(const engine::RemoteConfigFetchInfo&)>) override {}
  const engine::RemoteConfigFetchInfo& LastFetchInfo() const override { return info; }
  void Activate(std::function<void(bool)>) override {}
  // No key exists, and the empty key list and the false, zero and empty getters below must stay
  // consistent with that.
  bool HasValue(const std::string&) const override { return false; }
  std::vector<std::string> Keys() const override { return {}; }
  bool GetBool(const std::string&) const override { return false; }
  double GetNumber(const std::string&) const override { return 0; }
  std::string GetText(const std::string&) const override { return ""; }
  void RecordEvent(const std::string& name) override { bytes += name.size(); }
  void RecordEvent(const std::string& name, const std::string&, const std::string&) override {
    bytes += name.size();
  }
  engine::RemoteConfigFetchInfo info;
  size_t bytes = 0;
};

// 10,000 calls of the kinds a long session makes most, each with its mirror (the publisher ready,
// a player in A/B test 5), and the counters the preference store keeps.
void BM_TenThousandMixedLogCalls(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  // The process id keeps two runs at the same time apart. The library may call this function
  // several times while it settles the iteration count, and each call gets the same path, so the
  // folder is emptied first.
  const fs::path folder =
      fs::temp_directory_path() / ("vantu_bench_analytics_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  engine::DataFolder::Set(folder);
  if (!engine::Prefs::Open(folder / "prefs.db")) return state.SkipWithError("cannot open store");
  {
    // Singles outlive a single call of this function, so they are reset before the engine is made
    // as well as at the end.
    game::Singles::ResetForTests();
    engine::Engine engine;
    // The analytics controller makes the ad manager, which loads its cover's template.
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    engine::Resources::RegisterComponent<game::AdControllerUI>();
    engine::PlatformServices& services = engine.GetOrAddSystem<engine::PlatformServices>();
    // Each service is moved into the engine's platform services, so no pointer to it is kept here.
    // All three are in place before the controller is created.
    services.SetAnalytics(std::make_unique<CountingAnalytics>());
    services.SetPublisher(std::make_unique<CountingPublisher>());
    services.SetRemoteConfig(std::make_unique<CountingRemoteConfig>());
    // The adjacent literals join into one JSON text of three five-entry arrays. Only index 4 is
    // set in each: 2, true and true. It is stored before the controller exists, so its first read
    // can find it.
    game::UserPrefs::SetString(
        "STORED_FIREBASE_REMOTECONFIG_DATA",
        R"({"segmentValues":[0,0,0,0,2],"partValues":[false,false,false,)"
        R"(false,true],"segmentIsActivated":[false,false,false,false,true]})");
    game::GameAnalyticsController* analytics = game::GameAnalyticsController::Instance();
    analytics->Initialize(1, 0);
    using namespace game;
    for (auto _ : state) {
      // The remainders vary the arguments from call to call while keeping them in range. For i =
      // 304 the level is 1 + 4 = 5, the finish time 12.5 + 104 = 116.5 and the season time 4
      // hours.
      for (int i = 0; i < 1000; ++i) {
        const int level = 1 + i % 300;
        analytics->LogLevelFinish(level, "Normal", 12.5f + static_cast<float>(i % 200), level);
        analytics->LogLevelFall(level, "Normal", i % 12, i % 14, i % 101, i % 5 == 0, level);
        analytics->LogRewardedAd(AdPlacement::Revive, "Start", level, "");
        analytics->LogInterstitialAd(AdPlacement::Int_LevelFinish, level, "");
        analytics->LogHomeScreenAction(HomeScreenAction::Enter, level);
        analytics->LogSkarvelRV(AdPlacement::Revive, RVButtonAction::ClickAd, level);
        analytics->LogIdleGame(10, i % 9, level);
        analytics->LogWOFSpin(i, level);
        analytics->LogMissionsTabAction(i % 2, MissionsTabAction::Show, i % 7, level);
        analytics->LogSeasonAction(SeasonID::Halloween_2023, SeasonAction::Milestone1, level,
                                   engine::TimeSpan::FromHours(i % 300));
      }
    }
    // 10,000 is 1,000 passes times the ten calls in the loop body, so it must change if a call is
    // added or removed. As a rate it is divided by the measured time, giving calls per second.
    state.counters["calls"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  }
  // The engine was destroyed at the brace above. The store is closed before its folder is deleted.
  game::Singles::ResetForTests();
  engine::Prefs::Close();
  engine::DataFolder::Reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_TenThousandMixedLogCalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
