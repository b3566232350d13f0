#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/LinkService.h"
#include "engine/platform/NotificationService.h"
#include "engine/platform/PerformanceTuningService.h"
#include "engine/platform/PublisherService.h"
#include "engine/platform/RemoteConfigService.h"
#include "engine/platform/RemoteSettingsService.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/ServiceContext.h"
#include "engine/platform/SignInService.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

class Engine;

// Where the game reaches the phone's services. Created by the engine on first use
// (engine.GetOrAddSystem<PlatformServices>() or Get()), with the local stand-ins configured by
// "<data>/services.json"; each can be swapped for another implementation. A settings file that
// fixes network.reachability answers engine::Reachability for everyone while these services live.
// Their callbacks are delivered when the frame loop polls input, before the game's updates see the
// frame.
class PlatformServices : public EngineSystem {
 public:
  explicit PlatformServices(Engine& engine);
  ~PlatformServices() override;
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::PlatformServices; }

  // The services of the current engine.
  static PlatformServices& Get();

  AdMediation& Ads() { return *ads; }
  PublisherService& Publisher() { return *publisher; }
  AnalyticsService& Analytics() { return *analytics; }
  RemoteConfigService& RemoteConfig() { return *remoteConfig; }
  PerformanceTuningService& PerformanceTuning() { return *performanceTuning; }
  RemoteSettingsService& RemoteSettings() { return *remoteSettings; }
  HapticsService& Haptics() { return *haptics; }
  NotificationService& Notifications() { return *notifications; }
  LinkService& Links() { return *links; }
  ReviewService& Review() { return *review; }
  SignInService& SignIn() { return *signIn; }
  UrlOpener& Opener() { return *opener; }

  // Replacements; listeners of the old service are not carried over.
  void SetAds(std::unique_ptr<AdMediation> service) { ads = std::move(service); }
  void SetPublisher(std::unique_ptr<PublisherService> service) { publisher = std::move(service); }
  void SetAnalytics(std::unique_ptr<AnalyticsService> service) { analytics = std::move(service); }
  void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service) {
    remoteConfig = std::move(service);
  }
  void SetPerformanceTuning(std::unique_ptr<PerformanceTuningService> service) {
    performanceTuning = std::move(service);
  }
  void SetRemoteSettings(std::unique_ptr<RemoteSettingsService> service) {
    remoteSettings = std::move(service);
  }
  void SetHaptics(std::unique_ptr<HapticsService> service) { haptics = std::move(service); }
  void SetNotifications(std::unique_ptr<NotificationService> service) {
    notifications = std::move(service);
  }
  void SetLinks(std::unique_ptr<LinkService> service) { links = std::move(service); }
  void SetReview(std::unique_ptr<ReviewService> service) { review = std::move(service); }
  void SetSignIn(std::unique_ptr<SignInService> service) { signIn = std::move(service); }
  void SetOpener(std::unique_ptr<UrlOpener> service) { opener = std::move(service); }

  // For the stand-ins made outside (a launch link from the command line, say).
  ServiceContext& Context() { return *context; }

  void OnPollInput() override;

 private:
  void FixReachability();

  // First: the services' queued callbacks live here and must outlive them.
  std::unique_ptr<ServiceContext> context;
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<PublisherService> publisher;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<PerformanceTuningService> performanceTuning;
  std::unique_ptr<RemoteSettingsService> remoteSettings;
  std::unique_ptr<HapticsService> haptics;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<LinkService> links;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<SignInService> signIn;
  std::unique_ptr<UrlOpener> opener;
  bool reachabilityFixed = false;
};

}  // namespace engine
