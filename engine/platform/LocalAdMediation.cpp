/*
 * Simulates an ad network inside the process: loads succeed or fail by settings and a random draw,
 * and shows go to a replaceable presenter. Results of loads, refusals and resumes are posted to
 * the service context, while show and click events come from the presenter's callbacks. Each ad
 * format has a slot that tracks loading and readiness, and one showing flag keeps the two
 * full-screen formats from overlapping. Show counts are kept per placement, shared by the formats,
 * and feed the caps. Initialize has to come before any load, since earlier loads are answered with
 * an error.
 */
#include "engine/platform/LocalAdMediation.h"

#include <optional>

#include "engine/platform/BannerRect.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The names must match the adUnit texts AdImpression lists, because the impression of an opened ad
// is built from them.
const char* FormatName(AdFormat format) {
  return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

Json ErrorFields(const AdError& error) {
  return Json{{"code", error.code}, {"description", error.description}};
}

}  // namespace

LocalAdMediation::LocalAdMediation(ServiceContext& serviceContext,
                                   std::unique_ptr<AdPresenter> adPresenter)
    : context(serviceContext),
      presenter(std::move(adPresenter)),
      log(serviceContext.OpenLog("ads")),
      random(serviceContext.SeedFor(1)) {}

// Posted work is registered under this object and captures its bare pointer, so the context must
// drop it before the members go.
LocalAdMediation::~LocalAdMediation() { context.Forget(this); }

// Events write their log line through here just before they are raised, so it stands ahead of
// whatever the handlers log.
void LocalAdMediation::Callback(std::string_view name, const Json& fields) {
  log.Write(name, fields);
}

void LocalAdMediation::Initialize() {
  log.Write("Initialize", {{"manualRewardedLoading", manualRewarded}});
  if (initialized) return;
  // Set ahead of LoadRewarded, which answers with an error while this is false.
  initialized = true;
  if (!manualRewarded) LoadRewarded();
}

void LocalAdMediation::SetRewardedManualLoading(bool manual) {
  log.Write("SetRewardedManualLoading", {{"manual", manual}});
  // Only stored here; Initialize, a failed rewarded load and the end of a rewarded show read it to
  // decide whether to load by themselves.
  manualRewarded = manual;
}

// Only logs the choice; whether a load finds a connection depends on the online setting, which
// StartLoad reads once the delay is over.
void LocalAdMediation::SetNetworkStateTracking(bool track) {
  log.Write("SetNetworkStateTracking",
            {{"track", track}, {"online", context.Settings().ads.online}});
}

void LocalAdMediation::NotifyApplicationPaused(bool paused) {
  log.Write("NotifyApplicationPaused", {{"paused", paused}});
  // Coming back from the banner's page closes it.
  if (paused || !leftForBanner) return;
  // Cleared before posting, so a second resume does not raise the dismissal again.
  leftForBanner = false;
  context.Post(this, 0, [this] {
    Callback("OnBannerScreenDismissed");
    OnBannerScreenDismissed.Raise();
  });
}

// A placement without a cap entry is not limited. With a cap of 2, counts of 0 and 1 pass and 2 is
// refused; a cap of 0 refuses even the first show.
bool LocalAdMediation::IsPlacementCapped(const std::string& placement) const {
  auto cap = context.Settings().ads.placementCaps.GetInt(placement);
  if (!cap) return false;
  auto shown = showsByPlacement.find(placement);
  return (shown == showsByPlacement.end() ? 0 : shown->second) >= *cap;
}

// Runs done after the delay, with null on a fill or else an error that lives only for that call.
// The slot is captured by reference, so it must be one that lives as long as this object. A
// fillRate of 0.25 fills on a draw of 0.1 and fails on 0.7.
void LocalAdMediation::StartLoad(Slot& slot, float fillRate, float delay,
                                 std::function<void(const AdError*)> done) {
  slot.loading = true;
  slot.pendingLoad = context.Post(this, delay, [this, &slot, fillRate, done = std::move(done)] {
    // Reset before done runs, because a handler may ask for the next load from inside it and would
    // be ignored while this is true.
    slot.loading = false;
    slot.pendingLoad = 0;
    // Drawn even offline, so switching the connection off does not shift later fills.
    const bool fills = random.NextDouble() < fillRate;
    if (!context.Settings().ads.online) {
      const AdError error{ERROR_NO_CONNECTION, "No internet connection"};
      done(&error);
    } else if (!fills) {
      const AdError error{ERROR_NO_FILL, "No fill"};
      done(&error);
    } else {
      // Set before done, so a handler of the ready event can show the ad at once.
      slot.ready = true;
      done(nullptr);
    }
  });
}

void LocalAdMediation::LoadInterstitial() {
  log.Write("LoadInterstitial");
  if (!initialized) {
    context.Post(this, 0, [this] {
      const AdError error{ERROR_NOT_INITIALIZED, "Not initialised"};
      Callback("OnInterstitialLoadFailed", ErrorFields(error));
      OnInterstitialLoadFailed.Raise(error);
    });
    return;
  }
  // The load already running answers this call too, with its single event.
  if (interstitial.loading) return;
  // An ad in stock is announced again without a new draw, so a caller waiting for the event still
  // gets one.
  if (interstitial.ready) {
    context.Post(this, 0, [this] {
      Callback("OnInterstitialReady");
      OnInterstitialReady.Raise();
    });
    return;
  }
  const FullScreenAdSettings& settings = context.Settings().ads.interstitial;
  StartLoad(interstitial, settings.fillRate, settings.loadDelaySeconds,
            [this](const AdError* error) {
              if (error) {
                Callback("OnInterstitialLoadFailed", ErrorFields(*error));
                OnInterstitialLoadFailed.Raise(*error);
              } else {
                Callback("OnInterstitialReady");
                OnInterstitialReady.Raise();
              }
            });
}

void LocalAdMediation::LoadRewarded() {
  log.Write("LoadRewarded");
  if (!initialized) {
    context.Post(this, 0, [this] {
      const AdError error{ERROR_NOT_INITIALIZED, "Not initialised"};
      Callback("OnRewardedLoadFailed", ErrorFields(error));
      OnRewardedLoadFailed.Raise(error);
    });
    return;
  }
  if (rewarded.loading) return;
  if (rewarded.ready) {
    context.Post(this, 0, [this] {
      Callback("OnRewardedReady");
      OnRewardedReady.Raise();
    });
    return;
  }
  const FullScreenAdSettings& settings = context.Settings().ads.rewarded;
  StartLoad(rewarded, settings.fillRate, settings.loadDelaySeconds, [this](const AdError* error) {
    if (error) {
      Callback("OnRewardedLoadFailed", ErrorFields(*error));
      OnRewardedLoadFailed.Raise(*error);
      // Without manual loading the network keeps trying by itself.
      if (!manualRewarded) {
        // This wait comes on top of the load's own delay: with a delay of 2 s, failed attempts end
        // about 4 s apart.
        context.Post(this, context.Settings().ads.rewarded.loadDelaySeconds, [this] {
          // Checked again because during the wait the game may have switched to manual loading or
          // loaded an ad itself.
          if (!manualRewarded && !rewarded.ready && !rewarded.loading) LoadRewarded();
        });
      }
    } else {
      Callback("OnRewardedReady");
      OnRewardedReady.Raise();
    }
  });
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
  log.Write("ShowInterstitial", {{"placement", placement}});
  Show(AdFormat::Interstitial, placement);
}

void LocalAdMediation::ShowRewarded(const std::string& placement) {
  log.Write("ShowRewarded", {{"placement", placement}});
  Show(AdFormat::Rewarded, placement);
}

// Refusals are tested in a fixed order, so a capped placement reports the cap even when nothing is
// loaded. Once a show is accepted, the presenter has to call ended: until then showing stays true
// and shows of both formats are refused.
void LocalAdMediation::Show(AdFormat format, const std::string& placement) {
  const bool isRewarded = format == AdFormat::Rewarded;
  Slot& slot = isRewarded ? rewarded : interstitial;
  std::optional<AdError> refusal;
  if (showing) {
    refusal = AdError{ERROR_ALREADY_SHOWING, "An ad is already showing"};
  } else if (IsPlacementCapped(placement)) {
    refusal = AdError{ERROR_CAPPED, "Placement " + placement + " is capped"};
  } else if (!slot.ready) {
    refusal = AdError{ERROR_NO_FILL, "No ads to show"};
  }
  if (refusal) {
    context.Post(this, 0, [this, isRewarded, error = *refusal] {
      if (isRewarded) {
        Callback("OnRewardedShowFailed", ErrorFields(error));
        OnRewardedShowFailed.Raise(error);
      } else {
        Callback("OnInterstitialShowFailed", ErrorFields(error));
        OnInterstitialShowFailed.Raise(error);
      }
    });
    return;
  }

  // A loaded ad serves one show, even if the presenter then reports a failure.
  slot.ready = false;
  showing = true;
  AdShowCallbacks callbacks;
  // The placement is copied, as the callbacks run after Show has returned and the caller's string
  // may be gone.
  callbacks.opened = [this, isRewarded, placement] {
    // Capping counts what the player saw, not what failed to show.
    ++showsByPlacement[placement];
    if (isRewarded) {
      Callback("OnRewardedOpened");
      OnRewardedOpened.Raise();
    } else {
      Callback("OnInterstitialOpened");
      OnInterstitialOpened.Raise();
      Callback("OnInterstitialShowSucceeded");
      OnInterstitialShowSucceeded.Raise();
    }
    Impression(FormatName(isRewarded ? AdFormat::Rewarded : AdFormat::Interstitial), placement);
  };
  callbacks.clicked = [this, isRewarded, placement] {
    if (isRewarded) {
      const AdPlacementReward info{placement, context.Settings().ads.rewardName,
                                   context.Settings().ads.rewardAmount};
      Callback("OnRewardedClicked", {{"placement", placement}});
      OnRewardedClicked.Raise(info);
    } else {
      Callback("OnInterstitialClicked");
      OnInterstitialClicked.Raise();
    }
  };
  callbacks.ended = [this, format, placement](AdShowOutcome outcome) {
    Ended(format, placement, outcome);
  };
  presenter->Present(AdShowRequest{format, placement}, std::move(callbacks));
}

void LocalAdMediation::Ended(AdFormat format, const std::string& placement, AdShowOutcome outcome) {
  // Cleared first, so a handler of the events below can start the next show.
  showing = false;
  // Before the game hears of the end, so a show it starts from there meets the new presenter.
  if (waitingPresenter) AdoptPresenter(std::move(waitingPresenter));
  const AdSettings& settings = context.Settings().ads;
  if (format == AdFormat::Interstitial) {
    if (outcome == AdShowOutcome::Failed) {
      const AdError error{ERROR_SHOW_FAILED, "Show failed"};
      Callback("OnInterstitialShowFailed", ErrorFields(error));
      OnInterstitialShowFailed.Raise(error);
    } else {
      Callback("OnInterstitialClosed", {{"completed", outcome == AdShowOutcome::Completed}});
      OnInterstitialClosed.Raise();
    }
    return;
  }

  if (outcome == AdShowOutcome::Failed) {
    const AdError error{ERROR_SHOW_FAILED, "Show failed"};
    Callback("OnRewardedShowFailed", ErrorFields(error));
    OnRewardedShowFailed.Raise(error);
  } else {
    const AdPlacementReward reward{placement, settings.rewardName, settings.rewardAmount};
    auto rewardCallback = [&] {
      Callback("OnRewardGranted", {{"placement", reward.placementName},
                                   {"rewardName", reward.rewardName},
                                   {"rewardAmount", reward.rewardAmount}});
      OnRewardGranted.Raise(reward);
    };
    auto closeCallback = [&] {
      Callback("OnRewardedClosed", {{"completed", outcome == AdShowOutcome::Completed}});
      OnRewardedClosed.Raise();
    };
    // Only an ad watched to the end pays; a skipped one just closes.
    const bool rewards = outcome == AdShowOutcome::Completed;
    if (rewards && settings.rewardBeforeClose) rewardCallback();
    closeCallback();
    if (rewards && !settings.rewardBeforeClose) rewardCallback();
  }
  // Reached after failures as well as closes, since Show used up the slot either way. If a handler
  // has already started a load, the call ends at its loading check.
  if (!manualRewarded) LoadRewarded();
}

void LocalAdMediation::Impression(const std::string& adUnit, const std::string& placement) {
  const AdImpression impression{adUnit, placement, "local",
                                context.Settings().ads.revenuePerImpression};
  Callback("OnImpression", {{"adUnit", impression.adUnit},
                            {"placement", impression.placement},
                            {"adNetwork", impression.adNetwork},
                            {"revenue", impression.revenue}});
  OnImpression.Raise(impression);
}

void LocalAdMediation::LoadBanner(BannerSize size, BannerPosition position,
                                  const std::string& placement) {
  // Indexed by the enum's value, so the order must follow BannerSize.
  static const char* const SIZES[] = {"banner", "large", "rectangle", "adaptive"};
  log.Write("LoadBanner", {{"size", SIZES[static_cast<int>(size)]},
                           {"position", position == BannerPosition::Top ? "top" : "bottom"},
                           {"placement", placement}});
  // Only a running load blocks a new one; a banner already loaded does not.
  if (banner.loading) return;
  std::optional<AdError> refusal;
  if (!initialized) {
    refusal = AdError{ERROR_NOT_INITIALIZED, "Not initialised"};
  } else if (IsPlacementCapped(placement)) {
    refusal = AdError{ERROR_CAPPED, "Placement " + placement + " is capped"};
  }
  if (refusal) {
    context.Post(this, 0, [this, error = *refusal] {
      Callback("OnBannerLoadFailed", ErrorFields(error));
      OnBannerLoadFailed.Raise(error);
    });
    return;
  }
  bannerPlacement = placement;
  bannerSize = size;
  bannerPosition = position;
  const BannerAdSettings& settings = context.Settings().ads.banner;
  StartLoad(banner, settings.fillRate, settings.loadDelaySeconds, [this](const AdError* error) {
    if (error) {
      Callback("OnBannerLoadFailed", ErrorFields(*error));
      OnBannerLoadFailed.Raise(*error);
      return;
    }
    // A banner counts as a show when it loads, not when ShowBanner brings it back. With a cap of
    // 1, the next LoadBanner for the placement is refused.
    ++showsByPlacement[bannerPlacement];
    DisplayBanner();
    Callback("OnBannerLoaded");
    OnBannerLoaded.Raise();
    Impression("banner", bannerPlacement);
  });
}

void LocalAdMediation::ShowBanner() {
  log.Write("ShowBanner", {{"loaded", banner.ready}});
  if (!banner.ready || bannerVisible) return;
  DisplayBanner();
}

void LocalAdMediation::DisplayBanner() {
  bannerVisible = true;
  presenter->ShowBanner(bannerPlacement, bannerSize, bannerPosition, [this] { BannerClicked(); });
}

// The presenter of a running full-screen ad must live to report its end, so the replacement waits
// for Ended. A second replacement set meanwhile takes the place of the first.
void LocalAdMediation::SetPresenter(std::unique_ptr<AdPresenter> replacement) {
  if (showing) {
    waitingPresenter = std::move(replacement);
  } else {
    AdoptPresenter(std::move(replacement));
  }
}

// A visible banner moves along: hidden on the old presenter, put up on the new one, with no new
// show count or impression.
void LocalAdMediation::AdoptPresenter(std::unique_ptr<AdPresenter> replacement) {
  if (bannerVisible) presenter->HideBanner();
  presenter = std::move(replacement);
  if (bannerVisible) DisplayBanner();
}

void LocalAdMediation::BannerClicked() {
  Callback("OnBannerClicked");
  OnBannerClicked.Raise();
  Callback("OnBannerScreenPresented");
  OnBannerScreenPresented.Raise();
  // Makes the next NotifyApplicationPaused(false) post the dismissal that ends this visit.
  leftForBanner = true;
  Callback("OnBannerLeftApplication");
  OnBannerLeftApplication.Raise();
}

// The slot stays ready, so ShowBanner can bring the banner back without a load.
void LocalAdMediation::HideBanner() {
  log.Write("HideBanner");
  if (!bannerVisible) return;
  bannerVisible = false;
  presenter->HideBanner();
}

void LocalAdMediation::DestroyBanner() {
  log.Write("DestroyBanner");
  // A load left pending would still finish and display a banner after the destroy.
  if (banner.pendingLoad) context.Cancel(banner.pendingLoad);
  banner = Slot{};
  if (bannerVisible) presenter->HideBanner();
  bannerVisible = false;
}

std::optional<Rect> LocalAdMediation::ShownBannerRect(float width, float height) const {
  if (!bannerVisible) return std::nullopt;
  // On a 1280x720 screen a point is 2 pixels, so a standard banner at the top is 100 pixels tall
  // and starts at y = 620.
  return BannerRect(bannerSize, bannerPosition, width, height);
}

}  // namespace engine
