/*
 * Gives service tests an engine whose platform services are fakes that record what they are asked
 * and answer from fields the test sets. Game code reaches the fakes through PlatformServices,
 * while the test holds plain pointers to the same objects to set answers, read the records and
 * raise notices. SetUp() installs the ads, publisher, analytics and tuning fakes; a test that
 * wants FakeRemoteConfig has to install it itself. Time moves only when the test runs frames.
 * Derived fixtures must call the base SetUp() before they use a service or the preference store.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PerformanceTuningService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// A network the test drives by hand: it answers readiness and capping as told, records what it
// was asked, and the test raises its callbacks.
class FakeAdMediation : public engine::AdMediation {
 public:
  void Initialize() override { ++initializations; }
  void SetRewardedManualLoading(bool manual) override { manualRewarded = manual; }
  void SetNetworkStateTracking(bool track) override { trackingNetwork = track; }
  void NotifyApplicationPaused(bool paused) override { pauseNotices.push_back(paused); }
  // Capping depends only on the names the test puts in the set; showing a placement never caps it.
  bool IsPlacementCapped(const std::string& placement) const override {
    return capped.contains(placement);
  }
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  // The call is recorded even when the ready flag is false, and the flag isn't used up by showing.
  // A test that wants one ad per load has to clear it itself.
  void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
  void LoadRewarded() override { ++rewardedLoads; }
  bool IsRewardedReady() const override { return rewardedReady; }
  void ShowRewarded(const std::string& placement) override { shownRewarded.push_back(placement); }
  // The count covers every load, but the size, position and placement are those of the latest one
  // only.
  void LoadBanner(engine::BannerSize size, engine::BannerPosition position,
                  const std::string& placement) override {
    ++bannerLoads;
    bannerSize = size;
    bannerPosition = position;
    bannerPlacement = placement;
  }
  void ShowBanner() override { bannerCalls.push_back("show"); }
  void HideBanner() override { bannerCalls.push_back("hide"); }
  void DestroyBanner() override { bannerCalls.push_back("destroy"); }
  // It draws nothing, so no banner takes room on the screen.
  std::optional<engine::Rect> ShownBannerRect(float, float) const override { return std::nullopt; }

  bool interstitialReady = false;
  bool rewardedReady = false;
  std::set<std::string> capped;
  int initializations = 0;
  bool manualRewarded = false;
  bool trackingNetwork = false;
  std::vector<bool> pauseNotices;
  int interstitialLoads = 0;
  int rewardedLoads = 0;
  std::vector<std::string> shown;
  std::vector<std::string> shownRewarded;
  int bannerLoads = 0;
  engine::BannerSize bannerSize = engine::BannerSize::Banner;
  engine::BannerPosition bannerPosition = engine::BannerPosition::Top;
  std::string bannerPlacement;
  // Show, hide and destroy share one list so that a test can check their order.
  std::vector<std::string> bannerCalls;
};

// A publisher that keeps the callbacks it is given instead of running them, so the test decides
// when a level notice or the privacy page finishes.
class FakePublisher : public engine::PublisherService {
 public:
  void Initialize() override { ++initializations; }
  bool IsReady() const override { return ready; }
  int GetConfigValue(const std::string& key, int defaultValue) const override {
    // Reads are counted whether or not the key is found. The counter is mutable because this
    // method is const.
    ++configReads;
    auto found = config.find(key);
    return found == config.end() ? defaultValue : found->second;
  }
  void NotifyLevelStarted(int levelId, std::function<void()> onFinished,
                          const std::string& customText) override {
    Notice("started", levelId, std::move(onFinished), customText);
  }
  void NotifyLevelCompleted(int levelId, std::function<void()> onFinished,
                            const std::string& customText) override {
    Notice("completed", levelId, std::move(onFinished), customText);
  }
  void NotifyLevelFailed(int levelId, std::function<void()> onFinished,
                         const std::string& customText) override {
    Notice("failed", levelId, std::move(onFinished), customText);
  }
  void TrackDesignEvent(const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) override {
    designEvents.push_back(texts);
  }
  void OpenPrivacySettings(std::function<void()> onClosed) override {
    ++privacyPages;
    // Only the latest callback is kept, and opening the page with a null one clears it.
    privacyClosed = std::move(onClosed);
  }
  // The answer callback is dropped, so code waiting for the authorization result never hears back
  // from this fake.
  void RequestTrackingAuthorization(std::function<void(bool)>) override { ++trackingRequests; }
  void SetCrossPromotionVisible(bool visible) override {
    // Each call is listed, even one that repeats the current value, so redundant switches are
    // visible to the test.
    crossPromotion.push_back(visible);
    crossPromotionVisible = visible;
  }
  bool IsCrossPromotionVisible() const override { return crossPromotionVisible; }

  // Functions can't be compared, so a notice keeps only whether it had a callback. That lets tests
  // compare whole lists of notices.
  struct LevelNotice {
    std::string kind;
    int levelId = 0;
    bool withCallback = false;
    std::string customText;
    bool operator==(const LevelNotice&) const = default;
  };

  // Ready from the start; a test of the waiting state must clear this before the code under test
  // looks at it.
  bool ready = true;
  int initializations = 0;
  mutable int configReads = 0;
  std::map<std::string, int> config;
  std::vector<std::array<std::string, DESIGN_EVENT_TEXTS>> designEvents;
  std::vector<LevelNotice> levelNotices;
  // Notices without a callback add nothing here, so positions can differ from levelNotices:
  // started with one, completed without and failed with one give three notices but two callbacks,
  // the second being for the failure.
  std::vector<std::function<void()>> levelCallbacks;
  int privacyPages = 0;
  std::function<void()> privacyClosed;
  int trackingRequests = 0;
  std::vector<bool> crossPromotion;
  bool crossPromotionVisible = false;

 private:
  void Notice(const char* kind, int levelId, std::function<void()> onFinished,
              const std::string& customText) {
    // The callback is tested before it is moved on the next line, because a moved-from function no
    // longer tells whether it was set.
    levelNotices.push_back({kind, levelId, static_cast<bool>(onFinished), customText});
    if (onFinished) levelCallbacks.push_back(std::move(onFinished));
  }
};

// Analytics kept in one list per kind of call. The order within a kind can be checked, but not the
// order between kinds.
class FakeAnalytics : public engine::AnalyticsService {
 public:
  struct DesignEvent {
    std::string id;
    // Empty when the event was sent without a value, which differs from a value of 0.
    std::optional<float> value;
    bool operator==(const DesignEvent&) const = default;
  };

  void Initialize() override { ++initializations; }
  void RecordDesignEvent(const std::string& eventId, std::optional<float> value) override {
    designEvents.push_back({eventId, value});
  }
  void RecordAdEvent(engine::AnalyticsAdAction action, engine::AnalyticsAdType type,
                     const std::string& adNetwork, const std::string& placement) override {
    adEvents.push_back({action, type, adNetwork, placement});
  }
  void SetFirstCustomDimension(const std::string& dimension) override {
    dimensions.push_back(dimension);
  }
  void RecordImpression(const engine::AdImpression& impression) override {
    // Only the placement is kept; the rest of the impression is ignored.
    impressions.push_back(impression.placement);
  }
  bool HasRemoteConfig() const override { return remoteConfigReady; }
  std::string RemoteConfigText(const std::string& key,
                               const std::string& defaultValue) const override {
    auto found = remoteConfig.find(key);
    // A key in the table is still answered with the default until remoteConfigReady is set, as
    // with a config that hasn't arrived.
    return remoteConfigReady && found != remoteConfig.end() ? found->second : defaultValue;
  }

  struct AdEvent {
    engine::AnalyticsAdAction action;
    engine::AnalyticsAdType type;
    std::string adNetwork;
    std::string placement;
    bool operator==(const AdEvent&) const = default;
  };

  int initializations = 0;
  bool remoteConfigReady = false;
  std::map<std::string, std::string> remoteConfig;
  std::vector<AdEvent> adEvents;
  std::vector<std::string> dimensions;
  std::vector<DesignEvent> designEvents;
  std::vector<std::string> impressions;
};

// A remote-configuration service that answers at once: defaults, fetch and activation complete
// within the call (the fetch as told), and every event is kept, or thrown on when told.
class FakeRemoteConfig : public engine::RemoteConfigService {
 public:
  // The callback runs before this returns, so callers must have their own state in order before
  // they call.
  void SetDefaults(const engine::ServiceValueTable& values, std::function<void()> onDone) override {
    defaults = values;
    if (onDone) onDone();
  }
  // Only the status changes here. The values to be activated are whatever the test put in the
  // fetched table, whether the fetch succeeds or fails.
  void Fetch(double cacheExpirationSeconds,
             std::function<void(const engine::RemoteConfigFetchInfo&)> onDone) override {
    fetchExpirations.push_back(cacheExpirationSeconds);
    info.status = fetchSucceeds ? engine::RemoteConfigFetchStatus::Succeeded
                                : engine::RemoteConfigFetchStatus::Failed;
    if (onDone) onDone(info);
  }
  const engine::RemoteConfigFetchInfo& LastFetchInfo() const override { return info; }
  void Activate(std::function<void(bool)> onDone) override {
    // The whole active table is replaced, so a key absent from the fetched one falls back to its
    // default. Success is reported even when nothing changed.
    active = fetched;
    if (onDone) onDone(true);
  }
  bool HasValue(const std::string& key) const override {
    return active.Contains(key) || defaults.Contains(key);
  }
  std::vector<std::string> Keys() const override { return defaults.Keys(); }
  // Only the exact text "true" counts, so "1" or "True" reads as false.
  bool GetBool(const std::string& key) const override { return Text(key) == "true"; }
  double GetNumber(const std::string& key) const override {
    // Text that isn't a number, or a key without a value, reads as 0.
    return engine::Text::ParseDouble(Text(key)).value_or(0.0);
  }
  std::string GetText(const std::string& key) const override { return Text(key); }
  void RecordEvent(const std::string& name) override {
    // Thrown before the event is stored, so a failed event leaves no trace in the list.
    if (throwOnEvent) throw std::runtime_error("event analytics unavailable");
    events.push_back(name);
  }
  void RecordEvent(const std::string& name, const std::string& parameterName,
                   const std::string& parameterValue) override {
    if (throwOnEvent) throw std::runtime_error("event analytics unavailable");
    // Name and parameter are joined into one text: the event "end" with parameter "level" and
    // value "3" is kept as "end level=3".
    events.push_back(name + " " + parameterName + "=" + parameterValue);
  }

  bool fetchSucceeds = true;
  bool throwOnEvent = false;
  engine::ServiceValueTable defaults;
  engine::ServiceValueTable fetched;
  engine::ServiceValueTable active;
  engine::RemoteConfigFetchInfo info;
  std::vector<double> fetchExpirations;
  std::vector<std::string> events;

 private:
  std::string Text(const std::string& key) const {
    // An activated value wins over the default, and a key in neither table gives an empty text.
    if (active.Contains(key)) return active.GetAsText(key).value_or("");
    return defaults.GetAsText(key).value_or("");
  }
};

// A performance-tuning service that keeps every recording: what kind it is, its annotation and
// how often it was stopped.
class FakePerformanceTuning : public engine::PerformanceTuningService {
 public:
  struct Recording {
    bool group = false;
    engine::LoadingState state = engine::LoadingState::Unknown;
    engine::LoadingSource source = engine::LoadingSource::Unknown;
    std::string annotation;
    int stops = 0;
  };

  int Start() override {
    // A start is counted even when startResult makes it fail.
    ++starts;
    return startResult;
  }
  uint64_t StartLoadingGroup(const engine::LoadingMetadata& metadata) override {
    // A group carries no annotation, so its recording keeps an empty one.
    return Begin(true, metadata, {});
  }
  int StopLoadingGroup(uint64_t handle) override { return End(true, handle); }
  uint64_t StartLoadingEvent(const engine::LoadingMetadata& metadata,
                             const std::string& annotation) override {
    return Begin(false, metadata, annotation);
  }
  int StopLoadingEvent(uint64_t handle) override { return End(false, handle); }
  int SetCurrentAnnotation(const std::string& annotation) override {
    currentAnnotation = annotation;
    return RESULT_OK;
  }
  // Called by the test in the service's place, to raise the upload notice to its listeners.
  void Upload(const std::string& requestName) { OnTelemetryUploaded.Raise(requestName); }

  int startResult = RESULT_OK;
  int starts = 0;
  std::map<uint64_t, Recording> recordings;
  // Stops of a handle of the wrong kind or of none.
  int badStops = 0;
  std::string currentAnnotation;

 private:
  uint64_t Begin(bool group, const engine::LoadingMetadata& metadata,
                 const std::string& annotation) {
    // Groups and events draw from one counter that starts at 1, so a handle belongs to a single
    // recording and a zero can be told apart as none.
    const uint64_t handle = next++;
    recordings[handle] = Recording{group, metadata.state, metadata.source, annotation, 0};
    return handle;
  }
  int End(bool group, uint64_t handle) {
    auto found = recordings.find(handle);
    // The kind has to match too: stopping an event's handle as a group is refused and counted as
    // bad, and the recording's own stop count stays as it was.
    if (found == recordings.end() || found->second.group != group) {
      ++badStops;
      return RESULT_INVALID_HANDLE;
    }
    // The entry stays after a stop, so stopping twice still returns RESULT_OK but shows as 2
    // stops.
    ++found->second.stops;
    return RESULT_OK;
  }
  uint64_t next = 1;
};

// An engine on its 1/60 s clock with a fresh data folder, an open preference store and the fake
// services above installed.
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data folder and the store both lie in this test's own temporary folder, so nothing saved
    // by another test is read here.
    engine::DataFolder::Set(temp.Path());
    ASSERT_TRUE(engine::Prefs::Open(temp.Path() / "prefs.db"));
    engine::PlatformServices& services = engine.GetOrAddSystem<engine::PlatformServices>();
    auto adsOwned = std::make_unique<FakeAdMediation>();
    auto publisherOwned = std::make_unique<FakePublisher>();
    auto analyticsOwned = std::make_unique<FakeAnalytics>();
    auto tuningOwned = std::make_unique<FakePerformanceTuning>();
    // The plain pointers are taken before ownership moves to the services. Each is good only while
    // its fake stays installed, so a test that replaces a service must stop using the matching
    // pointer.
    ads = adsOwned.get();
    publisher = publisherOwned.get();
    analytics = analyticsOwned.get();
    tuning = tuningOwned.get();
    services.SetAds(std::move(adsOwned));
    services.SetPublisher(std::move(publisherOwned));
    services.SetAnalytics(std::move(analyticsOwned));
    services.SetPerformanceTuning(std::move(tuningOwned));
  }

  void TearDown() override {
    // These settings are static and outlive the engine, so a changed time scale or wall clock
    // would carry over into the next test.
    engine::Time::SetTimeScale(1);
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    engine::WallClock::Reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Enough frames for the given seconds of unscaled time to pass.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

  // Declared before the engine and so destroyed after it: the folder is still there while the
  // engine shuts down.
  engine::testing::TempFolder temp;
  engine::Engine engine;
  FakeAdMediation* ads = nullptr;
  FakePublisher* publisher = nullptr;
  FakeAnalytics* analytics = nullptr;
  FakePerformanceTuning* tuning = nullptr;
};

}  // namespace game::testing
