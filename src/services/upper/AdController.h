#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/economy/GameSessionStatus.h"
#include "src/foundation/LoadingType.h"
#include "src/services/AdAvailability.h"
#include "src/services/AdFailReason.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdResult.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdStorableData.h"

namespace game {

class AdControllerUI;

// The game's one ad manager, on its own scene object, over the engine's ad mediation: it loads
// interstitials and rewarded videos ahead of need, paces interstitials by play time, shows
// interstitials, rewarded videos and the bottom banner over its cover overlay, turns the
// network's callbacks into results on its result events, tells the session which ad is on
// screen, raises the ad-audio event around ads, keeps the pacing record and reports each ad
// kind's loading time to the performance-tuning recorder.
//
// Every result is handled (cover, audio, session status, reloads, pacing) before it is raised.
// Rewarded ads: the network's reward and close may come in either order or not at all; they are
// reconciled into one final result (RewardedFinished_GiveReward or _NoReward), with a 20 s
// real-time watchdog and the cover's close button as the ways out. A late callback can still
// raise a second final result, so listeners grant on the first GiveReward for their own
// placement while they wait.
//
// Before Init it listens to nothing and loads nothing; the start-up's consent step creates it
// and calls Init, then LoadBanner. Delays are real (unscaled) time, so ads go on at time scale 0.
class AdController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AdController";
  static constexpr const char* OBJECT_NAME = "ADController";
  static constexpr const char* UI_TEMPLATE = "Prefabs/AdControllerUI";
  static constexpr const char* UI_OBJECT = "AdControllerUI";
  static constexpr const char* BANNER_PLACEMENT = "Game_Screen";

  static constexpr float FIRST_LOAD_DELAY = 1;
  // A failing load is retried this long after each failure rather than every frame.
  static constexpr float RELOAD_DELAY = 5;
  static constexpr float SIMULATED_AD_SECONDS = 0.1f;
  static constexpr float COVER_CLOSE_DELAY = 5;
  // While a rewarded ad waits for the network's second closing callback.
  static constexpr float COVER_WAIT_CLOSE_DELAY = 1;
  static constexpr float NO_CONNECTION_CLOSE_DELAY = 3;
  // Game time between two unforced no-connection notices.
  static constexpr float CONNECTION_POPUP_INTERVAL = 120;
  static constexpr float REWARDED_WATCHDOG_SECONDS = 20;
  static constexpr float SEND_WHEN_ACTIVE_DELAY = 0.1f;
  // Delayed_Rewarded waits for this much play in the current session.
  static constexpr float DELAYED_REWARDED_SESSION_SECONDS = 120;
  // Longer frames (a stall, a debugger stop) do not count as play.
  static constexpr float LONGEST_COUNTED_FRAME = 1;

  // Created on first use on its own object, kept across scene loads, with the cover overlay as
  // a child.
  static AdController* Instance();

  // Developer switch "yesads": every ad is available and simulated, the banner stays hidden.
  static inline bool debugYESADS = false;

  // The pacing record, made and loaded by Init; null before.
  static AdStorableData* persistentAdData();

  engine::OwnedEvent<AdController, const AdViewInfo&> InterstitialResultEvent;
  engine::OwnedEvent<AdController, const AdViewInfo&> RewardedResultEvent;
  // True when an ad's sound starts, false when it ends.
  engine::OwnedEvent<AdController, bool> AdAudioEvent;

  // Whether a result ends the waiting for an ad.
  static bool InterstitialAdResultClosed(AdResult result);
  static bool RewardedAdResultClosed(AdResult result);
  static AdFailReason AdAvailabilityToFailReason(AdAvailability availability);

  // Set-up, once; later calls do nothing.
  void Init();
  bool DidConfigure() const { return didConfigure; }

  // The tests behind the two Can... questions, first match wins: the developer switch, the
  // network, the pacing (interstitials, unless ignored) or the session's play (Delayed_Rewarded),
  // the network's fill, its capping of the placement.
  AdAvailability canShowInterstitial(AdPlacement placement, bool ignorePlayTime);
  AdAvailability canShowRewarded(AdPlacement placement);

  bool CanShowInterstitial(AdPlacement placement, bool ignorePlayTime);
  // Every outcome arrives on InterstitialResultEvent; a refusal is raised within the call.
  void ShowInterstitial(AdPlacement placement, bool ignorePlayTime);
  // Seconds of the session's total play time before the pacing lets an interstitial show (0 or
  // less: it may).
  float playTimeToInterstitial() const;

  bool CanShowRewarded(AdPlacement placement);
  // Every outcome arrives on RewardedResultEvent; a refusal is raised within the call.
  void ShowRewarded(AdPlacement placement);

  void ShowBanner(bool doShow);
  bool CanShowBanners() const;
  void LoadBanner();

  // The no-connection notice at once, without the throttle.
  void ShowConnectionPopup();
  // The cover with its 5 s close delay and no close action.
  void ShowUnderAdTest();

  // Null when the overlay template could not be loaded: ads then show without a cover.
  AdControllerUI* Overlay() const;
  AdPlacement LastShowedRewardedPlacement() const { return lastShowedRewardedPlacement; }
  bool BannerIsLoading() const { return bannerIsLoading; }
  bool BannerDidLoad() const { return bannerDidLoad; }
  bool BannerShouldDisplay() const { return bannerShouldDisplay; }
  // Every result raised on the two result events so far, in order (the run report's record).
  const std::vector<AdViewInfo>& RaisedResults() const { return raisedResults; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Set-up.
  void LoadOverlay();
  void Listen();
  void StopListening();

  // Interstitials.
  void processInterstitialResult(AdResult result);
  void resetInterstitialTimeStamp();
  void setMinimumInterstitialDelay();
  void showConnectionPopup(bool forced);

  // Rewarded videos (AdControllerRewarded.cpp).
  bool schedulingAllowsToShowAdForPlacement(AdPlacement placement) const;
  void processRewardedResult(AdResult result, std::optional<std::string> location,
                             AdFailReason reason);
  void processRewardedResultDelayed(AdResult result, const std::string& location);
  void sendRewardedResult(AdResult result, const std::string& location, AdFailReason reason);
  engine::Routine sendRewardedFinishedDelayed();
  engine::Routine sendRewardedResultWhenActive(AdResult result, std::string location);
  void CloseWithoutReward();
  void CloseAfterReward();
  std::string LastShowedRewardedName() const;

  // Loading.
  void StartInterstitialLoad(float delay);
  void StartRewardedLoad(float delay);
  engine::Routine LoadInterstitialAfter(float delay);
  engine::Routine LoadRewardedAfter(float delay);

  // Banner callbacks.
  void OnBannerLoaded();
  void OnBannerLoadFailed();

  // Load-time telemetry: each ad kind has its started flag and its own two handles.
  static void StartLoadTelemetry(bool& started, uint64_t& groupHandle, uint64_t& eventHandle,
                                 LoadingType type);
  static void StopLoadTelemetry(bool& started, uint64_t groupHandle, uint64_t eventHandle);

  void RaiseAudio(bool playing);
  void RaiseInterstitial(const AdViewInfo& info);
  void RaiseRewarded(const AdViewInfo& info);
  // Runs the call after the delay in real time; stops with the manager.
  void AfterRealtime(float delay, std::function<void()> call);
  engine::Routine RunAfterRealtime(float delay, std::function<void()> call);

  bool didConfigure = false;
  bool listening = false;
  engine::Ref<AdControllerUI> adControllerUI;

  bool bannerIsLoading = false;
  bool bannerDidLoad = false;
  bool bannerShouldDisplay = false;

  AdPlacement lastShowedRewardedPlacement = AdPlacement::None;
  bool appInForeground = true;
  float lastShownConnectionPopup = 0;

  engine::RoutineHandle interstitialLoadRoutine;
  engine::RoutineHandle rewardedLoadRoutine;
  engine::RoutineHandle sendRewardedFinishedCorutine;
  bool didReceiveRewardedEvent = false;
  bool didReceiveCloseEvent = false;
  std::string delayedRewardedLocation;

  uint64_t APTInterstitialGroupHandle = 0;
  uint64_t APTInterstitialHandle = 0;
  uint64_t APTRewardedGroupHandle = 0;
  uint64_t APTRewardedHandle = 0;
  uint64_t APTBannerGroupHandle = 0;
  uint64_t APTBannerHandle = 0;
  bool intStarted = false;
  bool rVStarted = false;
  bool bannerStarted = false;

  std::vector<AdViewInfo> raisedResults;
};

}  // namespace game
