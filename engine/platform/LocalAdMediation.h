#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/RandomGenerator.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/AdPresenter.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// A simulated ad network: loads fill or fail by the settings' seeded rates after their delays,
// placements are capped after their allowed number of shows in this run, and shows are handed to
// the presenter. Every call and callback goes to "ads.jsonl".
class LocalAdMediation : public AdMediation {
 public:
  // Error codes of the callbacks.
  static constexpr int ERROR_NOT_INITIALIZED = 1;
  static constexpr int ERROR_NO_FILL = 2;
  static constexpr int ERROR_NO_CONNECTION = 3;
  static constexpr int ERROR_SHOW_FAILED = 4;
  static constexpr int ERROR_ALREADY_SHOWING = 5;
  static constexpr int ERROR_CAPPED = 6;

  LocalAdMediation(ServiceContext& context, std::unique_ptr<AdPresenter> presenter);
  ~LocalAdMediation() override;
  LocalAdMediation(const LocalAdMediation&) = delete;
  LocalAdMediation& operator=(const LocalAdMediation&) = delete;

  void Initialize() override;
  void SetRewardedManualLoading(bool manual) override;
  void SetNetworkStateTracking(bool track) override;
  void NotifyApplicationPaused(bool paused) override;
  bool IsPlacementCapped(const std::string& placement) const override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial.ready; }
  void ShowInterstitial(const std::string& placement) override;

  void LoadRewarded() override;
  bool IsRewardedReady() const override { return rewarded.ready; }
  void ShowRewarded(const std::string& placement) override;

  void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  std::optional<Rect> ShownBannerRect(float width, float height) const override;

  // An ad on screen ends with the presenter showing it, so its end is reported once; the new one
  // takes over after that end, and a visible banner moves over with it.
  void SetPresenter(std::unique_ptr<AdPresenter> replacement);
  AdPresenter& Presenter() { return *presenter; }
  bool IsBannerVisible() const { return bannerVisible; }

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    uint64_t pendingLoad = 0;
  };

  // Draws fill or failure after the delay, then calls done with no error or the error.
  void StartLoad(Slot& slot, float fillRate, float delay, std::function<void(const AdError*)> done);
  void Show(AdFormat format, const std::string& placement);
  void Ended(AdFormat format, const std::string& placement, AdShowOutcome outcome);
  void Impression(const std::string& adUnit, const std::string& placement);
  void AdoptPresenter(std::unique_ptr<AdPresenter> replacement);
  void DisplayBanner();
  void BannerClicked();
  void Callback(std::string_view name, const nlohmann::ordered_json& fields = {});

  ServiceContext& context;
  std::unique_ptr<AdPresenter> presenter;
  std::unique_ptr<AdPresenter> waitingPresenter;  // until the ad on screen ends
  ServiceEventLog log;
  RandomGenerator random;
  bool initialized = false;
  bool manualRewarded = false;
  bool showing = false;
  Slot interstitial;
  Slot rewarded;
  Slot banner;
  bool bannerVisible = false;
  bool leftForBanner = false;  // the player followed a banner out of the game
  std::string bannerPlacement;
  BannerSize bannerSize = BannerSize::Banner;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  std::map<std::string, int64_t, std::less<>> showsByPlacement;
};

}  // namespace engine
