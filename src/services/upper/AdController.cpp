#include "src/services/upper/AdController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformServices.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

// A failed load is retried after this long rather than at once, so a network without fill is not
// asked every frame.
constexpr float RELOAD_DELAY = 5;
constexpr float FIRST_LOAD_DELAY = 1;
constexpr float SIMULATED_AD_DURATION = 0.1f;

engine::AdMediation& Mediation() { return engine::PlatformServices::Get().Ads(); }

}  // namespace

AdController* AdController::Instance() {
  return Single<AdController>::GetOrCreate(
      [] { return ObjectExtensions::CreateKept_<AdController>("ADController"); });
}

bool AdController::InterstitialAdResultClosed(AdResult result) {
  return result == AdResult::Unknown || result == AdResult::Failed ||
         result == AdResult::InterstitialFinished;
}

bool AdController::RewardedAdResultClosed(AdResult result) {
  return result == AdResult::Unknown || result == AdResult::Failed ||
         result == AdResult::RewardedClosed || result == AdResult::RewardedFinished_NoReward ||
         result == AdResult::RewardedFinished_GiveReward;
}

void AdController::Awake() { StartInterstitialLoad(FIRST_LOAD_DELAY); }

void AdController::OnEnable() {
  engine::AdMediation& ads = Mediation();
  ads.OnInterstitialReady.Add(this, [this] { ProcessInterstitialResult(AdResult::Fetched); });
  ads.OnInterstitialLoadFailed.Add(
      this, [this](const engine::AdError&) { ProcessInterstitialResult(AdResult::Failed); });
  ads.OnInterstitialShowSucceeded.Add(this,
                                      [this] { ProcessInterstitialResult(AdResult::WillOpen); });
  ads.OnInterstitialOpened.Add(this, [this] { ProcessInterstitialResult(AdResult::Opened); });
  ads.OnInterstitialClicked.Add(this, [this] { ProcessInterstitialResult(AdResult::Clicked); });
  ads.OnInterstitialShowFailed.Add(
      this, [this](const engine::AdError&) { ProcessInterstitialResult(AdResult::Failed); });
  ads.OnInterstitialClosed.Add(
      this, [this] { ProcessInterstitialResult(AdResult::InterstitialFinished); });
}

void AdController::OnDisable() {
  engine::AdMediation& ads = Mediation();
  ads.OnInterstitialReady.RemoveAll(this);
  ads.OnInterstitialLoadFailed.RemoveAll(this);
  ads.OnInterstitialShowSucceeded.RemoveAll(this);
  ads.OnInterstitialOpened.RemoveAll(this);
  ads.OnInterstitialClicked.RemoveAll(this);
  ads.OnInterstitialShowFailed.RemoveAll(this);
  ads.OnInterstitialClosed.RemoveAll(this);
}

bool AdController::CanShowInterstitial(AdPlacement placement, bool ignorePlayTime) {
  if (debugYESADS) return true;
  // No play-time pacing exists yet, so ignorePlayTime changes nothing for now.
  (void)ignorePlayTime;
  engine::AdMediation& ads = Mediation();
  return ads.IsInterstitialReady() &&
         !ads.IsPlacementCapped(std::string(AdPlacementName(placement)));
}

void AdController::ShowInterstitial(AdPlacement placement, bool ignorePlayTime) {
  if (!CanShowInterstitial(placement, ignorePlayTime)) {
    ProcessInterstitialResult(AdResult::Failed);
    return;
  }
  if (debugYESADS) {
    StartRoutine([](AdController* self) -> engine::Routine {
      co_await engine::WaitForSecondsRealtime(SIMULATED_AD_DURATION);
      self->ProcessInterstitialResult(AdResult::InterstitialFinished);
    }(this));
    return;
  }
  Mediation().ShowInterstitial(std::string(AdPlacementName(placement)));
}

void AdController::ProcessInterstitialResult(AdResult result) {
  if (result == AdResult::Failed || result == AdResult::InterstitialFinished) {
    StartInterstitialLoad(RELOAD_DELAY);
  }
  if (InterstitialResultEvent.HasListeners()) {
    AdViewInfo info;
    info.adType = AdType::Interstitial;
    info.result = result;
    InterstitialResultEvent.Raise(info);
  }
}

void AdController::StartInterstitialLoad(float delay) {
  StopRoutine(interstitialLoad);
  interstitialLoad = StartRoutine(LoadInterstitialAfter(delay));
}

engine::Routine AdController::LoadInterstitialAfter(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  engine::AdMediation& ads = Mediation();
  if (!ads.IsInterstitialReady()) ads.LoadInterstitial();
}

}  // namespace game
