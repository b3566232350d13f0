/*
 * Runs interstitial, rewarded and banner ads on top of the platform's mediation service. Init
 * creates the pacing record, subscribes to the network's events, starts the network and schedules
 * the first loads, in that order. From then on network callbacks drive the flow: each interstitial
 * or rewarded event becomes an AdResult, and a failed or finished interstitial restores sound and
 * session status and schedules the next load. Interstitials are held back by play time kept in the
 * record, which outlives this object. A missing overlay costs the cover and notices, but not the
 * ads.
 */
#include "src/services/upper/AdController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/platform/PlatformServices.h"
#include "engine/resources/Resources.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/upper/AdControllerUI.h"

namespace game {
namespace {

constexpr const char* TAG = "[AdController] ";

engine::AdMediation& Mediation() { return engine::PlatformServices::Get().Ads(); }

std::string NameOf(AdPlacement placement) { return std::string(AdPlacementName(placement)); }

// The pacing record lives for the run, whatever happens to the manager's object.
struct Statics {
  std::optional<AdStorableData> persistentAdData;
};
Statics& S() { return Single<Statics>::State(); }

}  // namespace

AdController* AdController::Instance() {
  return Single<AdController>::GetOrCreate(
      [] { return ObjectExtensions::CreateKept_<AdController>(OBJECT_NAME); });
}

// Null until Init has created the record, which is why callers test the result before using it.
AdStorableData* AdController::persistentAdData() {
  return S().persistentAdData ? &*S().persistentAdData : nullptr;
}

// Tells whether a result ends an interstitial attempt. Fetched, WillOpen, Opened and Clicked do
// not: more results can follow them.
bool AdController::InterstitialAdResultClosed(AdResult result) {
  return result == AdResult::Unknown || result == AdResult::Failed ||
         result == AdResult::InterstitialFinished;
}

// RewardedReceivedReward is not among the closing results, so a granted reward alone does not
// count as the end of the ad.
bool AdController::RewardedAdResultClosed(AdResult result) {
  return result == AdResult::Unknown || result == AdResult::Failed ||
         result == AdResult::RewardedClosed || result == AdResult::RewardedFinished_NoReward ||
         result == AdResult::RewardedFinished_GiveReward;
}

AdFailReason AdController::AdAvailabilityToFailReason(AdAvailability availability) {
  switch (availability) {
    case AdAvailability::NoConnection:
      return AdFailReason::NoConnection;
    case AdAvailability::NoFill:
      return AdFailReason::NoFill;
    case AdAvailability::PlacementCapped:
      return AdFailReason::PlacementCapped;
    // Available lands here too, so call this only for an ad that was refused.
    default:
      return AdFailReason::Unknown;
  }
}

// ---- set-up

void AdController::Awake() { LoadOverlay(); }

void AdController::LoadOverlay() {
  engine::GameObject* overlayTemplate = engine::Resources::LoadTemplate(UI_TEMPLATE);
  if (!overlayTemplate) {
    engine::Log::Error(std::string(TAG) + "the overlay template " + UI_TEMPLATE +
                       " could not be loaded; ads show without a cover or a no-connection notice");
    return;
  }
  engine::GameObject* overlay = engine::Instantiate(overlayTemplate, GetTransform(), false);
  overlay->SetName(UI_OBJECT);
  // Both failures leave this reference empty. Code that shows or hides a view tests Overlay()
  // first, so ads go on without one.
  adControllerUI = overlay->GetComponent<AdControllerUI>();
  if (!adControllerUI) {
    engine::Log::Error(std::string(TAG) + "the overlay template " + UI_TEMPLATE +
                       " has no AdControllerUI; ads show without a cover");
  }
}

AdControllerUI* AdController::Overlay() const { return adControllerUI.Get(); }

void AdController::Init() {
  if (didConfigure) return;
  // Set before the work, so a second Init neither replaces the record nor starts the network
  // again.
  didConfigure = true;
  S().persistentAdData.emplace();
  S().persistentAdData->Load();
  // The record exists by now because the handlers use it, and the subscriptions come before
  // Initialize so that no early callback is missed.
  Listen();
  engine::PlatformServices& services = engine::PlatformServices::Get();
  services.Analytics().Initialize();
  engine::AdMediation& ads = services.Ads();
  // Rewarded videos load when the manager asks; the network starts only after being told so.
  ads.SetRewardedManualLoading(true);
  ads.Initialize();
  StartRewardedLoad(FIRST_LOAD_DELAY);
  StartInterstitialLoad(FIRST_LOAD_DELAY);
  S().persistentAdData->markForSaving();
}

void AdController::OnEnable() {
  // Before Init there is nothing to listen for. Afterwards this renews the subscriptions that
  // OnDisable removed.
  if (didConfigure) Listen();
}

void AdController::OnDisable() { StopListening(); }

void AdController::Listen() {
  // Without this guard Init and OnEnable could subscribe twice, and each ad event would be handled
  // twice.
  if (listening) return;
  listening = true;
  SessionManager::OnApplicationEnteredBackground().Add(this, [](GameSessionStatus) {
    Mediation().NotifyApplicationPaused(true);
    // The system may end an app in the background without further notice, so the record is saved
    // on the way out.
    if (AdStorableData* data = persistentAdData()) data->Save();
  });
  SessionManager::OnApplicationResumed().Add(
      this, [](GameSessionStatus) { Mediation().NotifyApplicationPaused(false); });

  engine::PlatformServices& services = engine::PlatformServices::Get();
  engine::AdMediation& ads = services.Ads();
  ads.OnImpression.Add(this, [](const engine::AdImpression& impression) {
    engine::PlatformServices::Get().Analytics().RecordImpression(impression);
  });

  ads.OnRewardedReady.Add(this, [this] {
    // The timing ends before the result is handled, so the work of listeners is not counted as
    // loading time. A failed load does the same.
    StopLoadTelemetry(rVStarted, APTRewardedGroupHandle, APTRewardedHandle);
    processRewardedResult(AdResult::Fetched, std::nullopt, AdFailReason::Unknown);
  });
  ads.OnRewardedLoadFailed.Add(this, [this](const engine::AdError&) {
    StopLoadTelemetry(rVStarted, APTRewardedGroupHandle, APTRewardedHandle);
    processRewardedResult(AdResult::Failed, std::nullopt, AdFailReason::Unknown);
  });
  ads.OnRewardedOpened.Add(this, [this] {
    processRewardedResult(AdResult::Opened, std::nullopt, AdFailReason::Unknown);
  });
  ads.OnRewardedClosed.Add(this, [this] {
    processRewardedResult(AdResult::RewardedClosed, std::nullopt, AdFailReason::Unknown);
  });
  // Unlike a failed load, a failed show names the placement last shown and gives SDKCallbackError
  // as its reason, so listeners can tell the two apart.
  ads.OnRewardedShowFailed.Add(this, [this](const engine::AdError&) {
    processRewardedResult(AdResult::Failed, LastShowedRewardedName(),
                          AdFailReason::SDKCallbackError);
  });
  ads.OnRewardGranted.Add(this, [this](const engine::AdPlacementReward& reward) {
    processRewardedResult(AdResult::RewardedReceivedReward, reward.placementName,
                          AdFailReason::Unknown);
  });
  ads.OnRewardedClicked.Add(this, [this](const engine::AdPlacementReward& reward) {
    processRewardedResult(AdResult::Clicked, reward.placementName, AdFailReason::Unknown);
  });

  ads.OnInterstitialReady.Add(this, [this] {
    if (AdStorableData* data = persistentAdData()) data->markForSaving();
    processInterstitialResult(AdResult::Fetched);
    StopLoadTelemetry(intStarted, APTInterstitialGroupHandle, APTInterstitialHandle);
  });
  // A failed load and a failed show both arrive as Failed; for interstitials the result alone does
  // not tell which one it was.
  ads.OnInterstitialLoadFailed.Add(this, [this](const engine::AdError&) {
    processInterstitialResult(AdResult::Failed);
    StopLoadTelemetry(intStarted, APTInterstitialGroupHandle, APTInterstitialHandle);
  });
  ads.OnInterstitialOpened.Add(this, [this] { processInterstitialResult(AdResult::Opened); });
  ads.OnInterstitialClicked.Add(this, [this] { processInterstitialResult(AdResult::Clicked); });
  ads.OnInterstitialShowSucceeded.Add(this,
                                      [this] { processInterstitialResult(AdResult::WillOpen); });
  ads.OnInterstitialShowFailed.Add(
      this, [this](const engine::AdError&) { processInterstitialResult(AdResult::Failed); });
  ads.OnInterstitialClosed.Add(
      this, [this] { processInterstitialResult(AdResult::InterstitialFinished); });

  ads.OnBannerLoaded.Add(this, [this] { OnBannerLoaded(); });
  ads.OnBannerLoadFailed.Add(this, [this](const engine::AdError&) { OnBannerLoadFailed(); });
  ads.OnBannerLeftApplication.Add(
      this, [] { SessionManager::SetSessionStatus(GameSessionStatus::BannerAd); });
}

// Mirrors Listen: an event added there needs its RemoveAll here, because the handlers capture this
// object and must not outlive its subscription.
void AdController::StopListening() {
  if (!listening) return;
  listening = false;
  SessionManager::OnApplicationEnteredBackground().RemoveAll(this);
  SessionManager::OnApplicationResumed().RemoveAll(this);
  engine::AdMediation& ads = Mediation();
  ads.OnImpression.RemoveAll(this);
  ads.OnRewardedReady.RemoveAll(this);
  ads.OnRewardedLoadFailed.RemoveAll(this);
  ads.OnRewardedOpened.RemoveAll(this);
  ads.OnRewardedClosed.RemoveAll(this);
  ads.OnRewardedShowFailed.RemoveAll(this);
  ads.OnRewardGranted.RemoveAll(this);
  ads.OnRewardedClicked.RemoveAll(this);
  ads.OnInterstitialReady.RemoveAll(this);
  ads.OnInterstitialLoadFailed.RemoveAll(this);
  ads.OnInterstitialOpened.RemoveAll(this);
  ads.OnInterstitialClicked.RemoveAll(this);
  ads.OnInterstitialShowSucceeded.RemoveAll(this);
  ads.OnInterstitialShowFailed.RemoveAll(this);
  ads.OnInterstitialClosed.RemoveAll(this);
  ads.OnBannerLoaded.RemoveAll(this);
  ads.OnBannerLoadFailed.RemoveAll(this);
  ads.OnBannerLeftApplication.RemoveAll(this);
}

// ---- play clock, pause and resume

void AdController::Update() {
  AdStorableData* data = persistentAdData();
  if (!data) return;
  const float frame = engine::Time::UnscaledDeltaTime();
  // An overlong frame is dropped whole, not shortened to the limit, so a long stall or suspension
  // adds nothing to the play time.
  if (frame <= LONGEST_COUNTED_FRAME) data->TotalPlayTime += frame;
}

void AdController::OnApplicationPause(bool paused) { appInForeground = !paused; }

// ---- interstitials

float AdController::playTimeToInterstitial() const {
  const AdStorableData* data = persistentAdData();
  if (!data) return 0;
  // The later of two bounds wins: the last show plus the interval, or the earliest time set by
  // setMinimumInterstitialDelay. With a last show at 100, an interval of 60, a bound of 200 and a
  // play time of 150, the result is max(160, 200) - 150 = 50 seconds to wait. Zero or less means
  // the pacing allows an ad.
  const float next =
      std::max(data->LastInterstitialShowTotalPlayTime + data->InterstitialFinishTimeInterval,
               data->InterstitialNotBefore);
  return next - SessionManager::TotalPlayTime();
}

// The order of the tests decides which reason is reported. The connection comes first, because
// ShowInterstitial brings up the notice for that reason alone. The debug flag bypasses every test.
AdAvailability AdController::canShowInterstitial(AdPlacement placement, bool ignorePlayTime) {
  if (debugYESADS) return AdAvailability::Available;
  if (engine::Reachability::Get() == engine::NetworkReachability::NotReachable) {
    return AdAvailability::NoConnection;
  }
  // ignorePlayTime lifts this pacing only; the network's own placement cap further down still
  // applies.
  if (!ignorePlayTime && playTimeToInterstitial() > 0) return AdAvailability::PlacementCapped;
  engine::AdMediation& ads = Mediation();
  if (!ads.IsInterstitialReady()) return AdAvailability::NoFill;
  if (ads.IsPlacementCapped(NameOf(placement))) return AdAvailability::PlacementCapped;
  return AdAvailability::Available;
}

bool AdController::CanShowInterstitial(AdPlacement placement, bool ignorePlayTime) {
  return canShowInterstitial(placement, ignorePlayTime) == AdAvailability::Available;
}

void AdController::ShowInterstitial(AdPlacement placement, bool ignorePlayTime) {
  const AdAvailability availability = canShowInterstitial(placement, ignorePlayTime);
  if (availability == AdAvailability::NoConnection) {
    // A refused request is reported as Failed like a real failure, so a caller waiting for a
    // result gets one. It also schedules a fresh load.
    processInterstitialResult(AdResult::Failed);
    // Not forced, so repeated attempts while offline show the notice at most once per interval.
    showConnectionPopup(false);
    return;
  }
  if (availability != AdAvailability::Available) {
    processInterstitialResult(AdResult::Failed);
    return;
  }
  if (debugYESADS) {
    // The simulated ad raises no Opened result; it signals the audio itself and finishes after a
    // fixed real-time delay.
    RaiseAudio(true);
    AfterRealtime(SIMULATED_AD_SECONDS,
                  [this] { processInterstitialResult(AdResult::InterstitialFinished); });
    return;
  }
  Mediation().ShowInterstitial(NameOf(placement));
  if (AdControllerUI* overlay = Overlay()) {
    // The callback ends the attempt as Failed. In the normal course the cover is taken down by
    // processInterstitialResult when the ad fails or finishes.
    overlay->ShowUnderAdView(
        true, [this] { processInterstitialResult(AdResult::Failed); }, COVER_CLOSE_DELAY);
  }
}

// Single exit for interstitial results, whether they come from the network, a refusal or the
// simulation. Fetched, Clicked and WillOpen skip both branches and are just passed on to
// listeners.
void AdController::processInterstitialResult(AdResult result) {
  if (result == AdResult::Failed || result == AdResult::InterstitialFinished) {
    if (AdControllerUI* overlay = Overlay()) overlay->ShowUnderAdView(false, nullptr, 0);
    RaiseAudio(false);
    SessionManager::ReturnToPreviousSessionStatus();
    // Since a failed load comes through here as well, loading is retried after each delay until an
    // ad is ready.
    StartInterstitialLoad(RELOAD_DELAY);
    // Stamped again at the end, so the interval counts from the closing of the ad and not from its
    // opening.
    if (result == AdResult::InterstitialFinished) resetInterstitialTimeStamp();
  } else if (result == AdResult::Opened) {
    RaiseAudio(true);
    SessionManager::SetSessionStatus(GameSessionStatus::InterstitialAd);
    if (AdStorableData* data = persistentAdData()) data->markForSaving();
    // The stamp at opening keeps the pacing in force even if no finishing event arrives, for
    // instance when the app is closed during the ad.
    resetInterstitialTimeStamp();
  }
  AdViewInfo info;
  info.adType = AdType::Interstitial;
  info.result = result;
  RaiseInterstitial(info);
}

void AdController::resetInterstitialTimeStamp() {
  AdStorableData* data = persistentAdData();
  if (!data) return;
  // Two clocks are stamped side by side: the session manager's total, which playTimeToInterstitial
  // uses, and the record's own total, counted in Update. Their values must not be mixed.
  data->LastInterstitialShowTotalPlayTime = SessionManager::TotalPlayTime();
  data->NewLastInterstitialTotalPlaytime = data->TotalPlayTime;
  data->markForSaving(true);
}

void AdController::setMinimumInterstitialDelay() {
  AdStorableData* data = persistentAdData();
  if (!data) return;
  const float delay = data->InterstitialDelayForRewarded;
  // The bounds are only ever moved later. At a play time of 300 with a delay of 90 the new bound
  // is 390; a stored 350 is raised to it, a stored 400 stays. The same is done below for the
  // record's own clock.
  const float sessionBound = SessionManager::TotalPlayTime() + delay;
  if (data->InterstitialNotBefore < sessionBound) {
    data->InterstitialNotBefore = sessionBound;
    data->markForSaving(true);
  }
  const float ownBound = data->TotalPlayTime + delay;
  if (data->NewInterstitialNotBefore < ownBound) {
    data->NewInterstitialNotBefore = ownBound;
    data->markForSaving(true);
  }
  data->InterstitialNotBeforeCumulative = data->TotalPlayTime;
}

void AdController::ShowConnectionPopup() { showConnectionPopup(true); }

void AdController::showConnectionPopup(bool forced) {
  // Game time: a paused game (time scale 0) does not bring the notice back.
  const float now = engine::Time::GameTime();
  if (!forced && !(now - lastShownConnectionPopup > CONNECTION_POPUP_INTERVAL)) return;
  // A forced notice is recorded too, so it also holds back the next unforced one.
  lastShownConnectionPopup = now;
  if (AdControllerUI* overlay = Overlay()) {
    overlay->ShowNoConnectionView(true, nullptr, NO_CONNECTION_CLOSE_DELAY);
  }
}

void AdController::ShowUnderAdTest() {
  if (AdControllerUI* overlay = Overlay()) {
    overlay->ShowUnderAdView(true, nullptr, COVER_CLOSE_DELAY);
  }
}

// ---- loading

void AdController::StartInterstitialLoad(float delay) {
  // At most one load is left waiting: a new request cancels the earlier one and its delay starts
  // over.
  StopRoutine(interstitialLoadRoutine);
  interstitialLoadRoutine = StartRoutine(LoadInterstitialAfter(delay));
}

void AdController::StartRewardedLoad(float delay) {
  StopRoutine(rewardedLoadRoutine);
  rewardedLoadRoutine = StartRoutine(LoadRewardedAfter(delay));
}

engine::Routine AdController::LoadInterstitialAfter(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  // The wait is over and the routine now runs to its end without pausing, so its handle is
  // dropped; a later StartInterstitialLoad then has no finished routine to stop.
  interstitialLoadRoutine = {};
  engine::AdMediation& ads = Mediation();
  // An ad already in stock is kept, and no load or timing is started.
  if (ads.IsInterstitialReady()) co_return;
  ads.LoadInterstitial();
  StartLoadTelemetry(intStarted, APTInterstitialGroupHandle, APTInterstitialHandle,
                     LoadingType::LoadAdsInt);
}

engine::Routine AdController::LoadRewardedAfter(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  // Dropped for the same reason as in LoadInterstitialAfter; the two routines keep separate
  // handles, so neither kind of ad cancels the other's load.
  rewardedLoadRoutine = {};
  engine::AdMediation& ads = Mediation();
  if (ads.IsRewardedReady()) co_return;
  ads.LoadRewarded();
  StartLoadTelemetry(rVStarted, APTRewardedGroupHandle, APTRewardedHandle, LoadingType::LoadAdsRv);
}

// ---- banner

void AdController::ShowBanner(bool doShow) {
  engine::AdMediation& ads = Mediation();
  if (debugYESADS) {
    ads.HideBanner();
    return;
  }
  if (!doShow) {
    // Remembers the wish and not just the action: if a load is still under way, OnBannerLoaded
    // sees this and hides the banner on arrival.
    bannerShouldDisplay = false;
    ads.HideBanner();
    return;
  }
  // A capped placement changes nothing: neither the wish nor a banner already on screen.
  if (ads.IsPlacementCapped(BANNER_PLACEMENT)) return;
  bannerShouldDisplay = true;
  // bannerDidLoad is not cleared after a successful load, so later calls show the banner again
  // without a new request.
  if (bannerDidLoad) {
    ads.ShowBanner();
  } else {
    LoadBanner();
  }
}

bool AdController::CanShowBanners() const {
  return !debugYESADS && !Mediation().IsPlacementCapped(BANNER_PLACEMENT);
}

void AdController::LoadBanner() {
  // One request at a time. Both the loaded and the failed callback must clear this flag, or no
  // banner could be requested again.
  if (bannerIsLoading) return;
  bannerIsLoading = true;
  StartLoadTelemetry(bannerStarted, APTBannerGroupHandle, APTBannerHandle,
                     LoadingType::LoadAdsBanner);
  Mediation().LoadBanner(engine::BannerSize::Adaptive, engine::BannerPosition::Bottom,
                         BANNER_PLACEMENT);
}

void AdController::OnBannerLoaded() {
  StopLoadTelemetry(bannerStarted, APTBannerGroupHandle, APTBannerHandle);
  bannerIsLoading = false;
  bannerDidLoad = true;
  // The network shows a banner as soon as it has it.
  if (!bannerShouldDisplay) Mediation().HideBanner();
}

void AdController::OnBannerLoadFailed() {
  // No retry is scheduled here, unlike for interstitials. The wish stays set, and the next
  // ShowBanner(true) asks again if no banner has loaded yet.
  bannerIsLoading = false;
  StopLoadTelemetry(bannerStarted, APTBannerGroupHandle, APTBannerHandle);
}

// ---- telemetry, events, delays

void AdController::StartLoadTelemetry(bool& started, uint64_t& groupHandle, uint64_t& eventHandle,
                                      LoadingType type) {
  // Each kind of ad passes its own flag and handles by reference. While a recording is open, a
  // repeated start is ignored, so the handles needed to close it are not overwritten.
  if (started) return;
  started = true;
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  // The group is opened before the event and closed after it in StopLoadTelemetry, so the event
  // lies within the group.
  groupHandle = recorder->StartRecordingLoadingGroup(engine::LoadingState::InterLevel,
                                                     engine::LoadingSource::Network);
  AndroidPerformanceTunerManager::Annotation annotation;
  annotation.loadingType = type;
  eventHandle = recorder->StartRecordingLoadingEvent(engine::LoadingState::InterLevel,
                                                     engine::LoadingSource::Network, annotation);
}

void AdController::StopLoadTelemetry(bool& started, uint64_t groupHandle, uint64_t eventHandle) {
  // Ready and failed callbacks can arrive with no recording open; the handles would then be unset
  // or already closed.
  if (!started) return;
  started = false;
  AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
  recorder->StopRecordingLoadingEvent(eventHandle);
  recorder->StopRecordingLoadingGroup(groupHandle);
}

void AdController::RaiseAudio(bool playing) { AdAudioEvent.Raise(playing); }

void AdController::RaiseInterstitial(const AdViewInfo& info) {
  // With no listeners the result is not added to raisedResults either.
  if (!InterstitialResultEvent.HasListeners()) return;
  // Added before the event is raised, so a listener that looks into raisedResults finds this
  // result there.
  raisedResults.push_back(info);
  InterstitialResultEvent.Raise(info);
}

void AdController::RaiseRewarded(const AdViewInfo& info) {
  if (!RewardedResultEvent.HasListeners()) return;
  raisedResults.push_back(info);
  RewardedResultEvent.Raise(info);
}

void AdController::AfterRealtime(float delay, std::function<void()> call) {
  StartRoutine(RunAfterRealtime(delay, std::move(call)));
}

// Both parameters are taken by value because the coroutine is suspended during the wait and
// outlives the caller's arguments; a reference to the function could dangle by the time it is
// called.
engine::Routine AdController::RunAfterRealtime(float delay, std::function<void()> call) {
  co_await engine::WaitForSecondsRealtime(delay);
  call();
}

}  // namespace game
