#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// A network the test drives by hand: it answers readiness and capping as told, records what it
// was asked, and the test raises its callbacks.
class FakeAdMediation : public engine::AdMediation {
 public:
  void Initialize() override {}
  void SetRewardedManualLoading(bool) override {}
  void SetNetworkStateTracking(bool) override {}
  void NotifyApplicationPaused(bool) override {}
  bool IsPlacementCapped(const std::string& placement) const override {
    return capped.contains(placement);
  }
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded(const std::string&) override {}
  void LoadBanner(engine::BannerSize, engine::BannerPosition, const std::string&) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}

  bool interstitialReady = false;
  std::set<std::string> capped;
  int interstitialLoads = 0;
  std::vector<std::string> shown;
};

class FakePublisher : public engine::PublisherService {
 public:
  void Initialize() override { ++initializations; }
  bool IsReady() const override { return ready; }
  int GetConfigValue(const std::string& key, int defaultValue) const override {
    auto found = config.find(key);
    return found == config.end() ? defaultValue : found->second;
  }
  void NotifyLevelStarted(int, std::function<void()>, const std::string&) override {}
  void NotifyLevelCompleted(int, std::function<void()>, const std::string&) override {}
  void NotifyLevelFailed(int, std::function<void()>, const std::string&) override {}
  void TrackDesignEvent(const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) override {
    designEvents.push_back(texts);
  }
  void OpenPrivacySettings(std::function<void()>) override {}
  void RequestTrackingAuthorization(std::function<void(bool)>) override {}
  void SetCrossPromotionVisible(bool) override {}
  bool IsCrossPromotionVisible() const override { return false; }

  bool ready = true;
  int initializations = 0;
  std::map<std::string, int> config;
  std::vector<std::array<std::string, DESIGN_EVENT_TEXTS>> designEvents;
};

class FakeAnalytics : public engine::AnalyticsService {
 public:
  struct DesignEvent {
    std::string id;
    std::optional<float> value;
    bool operator==(const DesignEvent&) const = default;
  };

  void Initialize() override {}
  void RecordDesignEvent(const std::string& eventId, std::optional<float> value) override {
    designEvents.push_back({eventId, value});
  }
  void RecordAdEvent(engine::AnalyticsAdAction, engine::AnalyticsAdType, const std::string&,
                     const std::string&) override {}
  void SetFirstCustomDimension(const std::string&) override {}
  void RecordImpression(const engine::AdImpression&) override {}
  bool HasRemoteConfig() const override { return false; }
  std::string RemoteConfigText(const std::string&, const std::string& defaultValue) const override {
    return defaultValue;
  }

  std::vector<DesignEvent> designEvents;
};

// An engine on its 1/60 s clock with a fresh data folder, an open preference store and the fake
// services above installed.
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(temp.Path());
    ASSERT_TRUE(engine::Prefs::Open(temp.Path() / "prefs.db"));
    engine::PlatformServices& services = engine.GetOrAddSystem<engine::PlatformServices>();
    auto adsOwned = std::make_unique<FakeAdMediation>();
    auto publisherOwned = std::make_unique<FakePublisher>();
    auto analyticsOwned = std::make_unique<FakeAnalytics>();
    ads = adsOwned.get();
    publisher = publisherOwned.get();
    analytics = analyticsOwned.get();
    services.SetAds(std::move(adsOwned));
    services.SetPublisher(std::move(publisherOwned));
    services.SetAnalytics(std::move(analyticsOwned));
  }

  void TearDown() override {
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

  engine::testing::TempFolder temp;
  engine::Engine engine;
  FakeAdMediation* ads = nullptr;
  FakePublisher* publisher = nullptr;
  FakeAnalytics* analytics = nullptr;
};

}  // namespace game::testing
