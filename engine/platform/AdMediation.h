#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

enum class BannerSize { Banner, Large, Rectangle, Adaptive };
enum class BannerPosition { Top, Bottom };

struct AdError {
  int code = 0;
  std::string description;
};

// What the network's rewarded callbacks carry.
struct AdPlacementReward {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// Impression-level revenue of one shown ad, for the analytics service.
struct AdImpression {
  std::string adUnit;  // "interstitial", "rewarded" or "banner"
  std::string placement;
  std::string adNetwork;
  double revenue = 0;
};

// The ad-mediation network: interstitial, rewarded-video and banner ads shown by placement name.
// Every callback arrives on the main thread from the frame loop, never inside the call that
// caused it.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize() = 0;
  // With manual loading the game asks for every rewarded video; otherwise the network keeps one
  // loaded by itself.
  virtual void SetRewardedManualLoading(bool manual) = 0;
  virtual void SetNetworkStateTracking(bool track) = 0;
  virtual void NotifyApplicationPaused(bool paused) = 0;
  // A placement that has had its share of shows is refused until the network lifts the cap.
  virtual bool IsPlacementCapped(const std::string& placement) const = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  // A loaded banner shows at once; hide it to keep it out of sight.
  virtual void LoadBanner(BannerSize size, BannerPosition position,
                          const std::string& placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  // The shown banner's rectangle on a screen of width x height pixels (from the lower left);
  // none while no banner shows. Screens keep their controls clear of it.
  virtual std::optional<Rect> ShownBannerRect(float width, float height) const = 0;

  Event<> OnInterstitialReady;
  Event<const AdError&> OnInterstitialLoadFailed;
  Event<> OnInterstitialOpened;
  Event<> OnInterstitialShowSucceeded;
  Event<const AdError&> OnInterstitialShowFailed;
  Event<> OnInterstitialClicked;
  Event<> OnInterstitialClosed;

  Event<> OnRewardedReady;
  Event<const AdError&> OnRewardedLoadFailed;
  Event<> OnRewardedOpened;
  Event<const AdError&> OnRewardedShowFailed;
  Event<const AdPlacementReward&> OnRewardedClicked;
  Event<const AdPlacementReward&> OnRewardGranted;
  Event<> OnRewardedClosed;

  Event<> OnBannerLoaded;
  Event<const AdError&> OnBannerLoadFailed;
  Event<> OnBannerClicked;
  Event<> OnBannerScreenPresented;
  Event<> OnBannerScreenDismissed;
  Event<> OnBannerLeftApplication;

  Event<const AdImpression&> OnImpression;
};

}  // namespace engine
