// The ad manager's rewarded videos: the availability test, the request, and the reconciliation of
// the network's reward and close callbacks into one final result.
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/SessionManager.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AdControllerUI.h"

namespace game {
namespace {

engine::AdMediation& Mediation() { return engine::PlatformServices::Get().Ads(); }

std::string NameOf(AdPlacement placement) { return std::string(AdPlacementName(placement)); }

}  // namespace

// Only Delayed_Rewarded is held back, and the comparison is strict: at exactly 120 s of session
// play it is still refused, at 120.5 s it passes.
bool AdController::schedulingAllowsToShowAdForPlacement(AdPlacement placement) const {
  if (placement != AdPlacement::Delayed_Rewarded) return true;
  return SessionManager::CurrentPlayTime() > DELAYED_REWARDED_SESSION_SECONDS;
}

// The order of the tests decides which reason the caller sees. The developer switch comes first,
// so simulated ads work offline too. PlacementCapped covers two cases, a session still too young
// and the network's own cap, and the caller cannot tell them apart.
AdAvailability AdController::canShowRewarded(AdPlacement placement) {
  if (debugYESADS) return AdAvailability::Available;
  if (engine::Reachability::Get() == engine::NetworkReachability::NotReachable) {
    return AdAvailability::NoConnection;
  }
  if (!schedulingAllowsToShowAdForPlacement(placement)) return AdAvailability::PlacementCapped;
  engine::AdMediation& ads = Mediation();
  if (!ads.IsRewardedReady()) return AdAvailability::NoFill;
  if (ads.IsPlacementCapped(NameOf(placement))) return AdAvailability::PlacementCapped;
  return AdAvailability::Available;
}

bool AdController::CanShowRewarded(AdPlacement placement) {
  return canShowRewarded(placement) == AdAvailability::Available;
}

void AdController::ShowRewarded(AdPlacement placement) {
  // Cleared before the tests, so a refused or simulated request leaves None and only a real
  // request names a placement.
  lastShowedRewardedPlacement = AdPlacement::None;
  const AdAvailability availability = canShowRewarded(placement);
  if (availability == AdAvailability::NoConnection) {
    // The failure is processed and raised first, then the notice opens, so listeners have their
    // result before the player sees the notice.
    processRewardedResult(AdResult::Failed, NameOf(placement), AdFailReason::NoConnection);
    showConnectionPopup(true);
    return;
  }
  if (availability != AdAvailability::Available) {
    processRewardedResult(AdResult::Failed, NameOf(placement),
                          AdAvailabilityToFailReason(availability));
    return;
  }
  // Both flags belong to one ad. A close flag left over from the previous ad would make this ad's
  // reward callback look like the second of the pair and finish it at once.
  didReceiveRewardedEvent = false;
  didReceiveCloseEvent = false;
  if (debugYESADS) {
    RaiseAudio(true);
    AfterRealtime(SIMULATED_AD_SECONDS, [this] {
      RaiseAudio(false);
      // This result takes the default branch of processRewardedResult, so it is raised without
      // touching the session status, the pacing record or the reload.
      processRewardedResult(AdResult::RewardedFinished_GiveReward, std::nullopt,
                            AdFailReason::Unknown);
    });
    return;
  }
  // Set before the request, because a callback that brings no location is attributed to this
  // placement.
  lastShowedRewardedPlacement = placement;
  Mediation().ShowRewarded(NameOf(placement));
  if (AdControllerUI* overlay = Overlay()) {
    // Until a reward callback swaps the action, closing the cover counts as a failed ad.
    overlay->ShowUnderAdView(
        true, [this] { CloseWithoutReward(); }, COVER_CLOSE_DELAY);
  }
}

std::string AdController::LastShowedRewardedName() const {
  return NameOf(lastShowedRewardedPlacement);
}

// Updates the manager's state for the result, then raises that same result. For a close or a
// reward the raw result therefore goes out first and the final RewardedFinished result follows
// later from a routine.
void AdController::processRewardedResult(AdResult result, std::optional<std::string> location,
                                         AdFailReason reason) {
  const std::string where = location ? std::move(*location) : LastShowedRewardedName();
  switch (result) {
    case AdResult::Failed:
      SessionManager::ReturnToPreviousSessionStatus();
      if (AdControllerUI* overlay = Overlay()) overlay->ShowUnderAdView(false, nullptr, 0);
      RaiseAudio(false);
      StartRewardedLoad(RELOAD_DELAY);
      break;
    case AdResult::Opened:
      SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
      RaiseAudio(true);
      break;
    case AdResult::RewardedClosed:
      RaiseAudio(false);
      SessionManager::ReturnToPreviousSessionStatus();
      processRewardedResultDelayed(result, where);
      StartRewardedLoad(RELOAD_DELAY);
      break;
    case AdResult::RewardedReceivedReward:
      // The record is null before Init, hence the test.
      if (AdStorableData* data = persistentAdData()) data->AddRewardTime();
      setMinimumInterstitialDelay();
      processRewardedResultDelayed(result, where);
      StartRewardedLoad(RELOAD_DELAY);
      break;
    default:
      break;
  }
  sendRewardedResult(result, where, reason);
}

// Pairs the two callbacks in whichever order they come. For example, a reward at 0 s sets its flag
// and starts the 20 s wait; a close at 3 s finds that flag, stops the wait, hides the cover and
// sends GiveReward about 0.1 s later.
void AdController::processRewardedResultDelayed(AdResult result, const std::string& location) {
  // The first callback's watchdog must end here, or it would raise another final result after the
  // pair is complete. A repeat of the same callback restarts the full 20 s.
  StopRoutine(sendRewardedFinishedCorutine);
  sendRewardedFinishedCorutine = {};
  const bool isReward = result == AdResult::RewardedReceivedReward;
  if ((isReward && didReceiveCloseEvent) || (!isReward && didReceiveRewardedEvent)) {
    if (AdControllerUI* overlay = Overlay()) overlay->ShowUnderAdView(false, nullptr, 0);
    StartRoutine(sendRewardedResultWhenActive(AdResult::RewardedFinished_GiveReward, location));
    return;
  }
  std::function<void()> closeAction;
  if (isReward) {
    didReceiveRewardedEvent = true;
    // From here the reward is earned, so closing the cover grants it instead of reporting a
    // failure.
    closeAction = [this] { CloseAfterReward(); };
  } else {
    didReceiveCloseEvent = true;
    closeAction = [this] { CloseWithoutReward(); };
  }
  // Already up as the cover, only the action changes and the running delay goes on.
  if (AdControllerUI* overlay = Overlay()) {
    overlay->ShowUnderAdView(true, std::move(closeAction), COVER_WAIT_CLOSE_DELAY);
  }
  // Kept in a member because the watchdog takes no argument and reads it only when its wait ends.
  delayedRewardedLocation = location;
  sendRewardedFinishedCorutine = StartRoutine(sendRewardedFinishedDelayed());
}

engine::Routine AdController::sendRewardedFinishedDelayed() {
  co_await engine::WaitForSecondsRealtime(REWARDED_WATCHDOG_SECONDS);
  sendRewardedFinishedCorutine = {};
  // Only one callback came within the wait, and the flag tells which: a reward without a close
  // still pays out, a close without a reward does not.
  if (didReceiveRewardedEvent) {
    // The close callback normally ends the ad audio; it never came in this case, so the watchdog
    // does it.
    RaiseAudio(false);
    sendRewardedResult(AdResult::RewardedFinished_GiveReward, delayedRewardedLocation,
                       AdFailReason::None);
  } else {
    sendRewardedResult(AdResult::RewardedFinished_NoReward, delayedRewardedLocation,
                       AdFailReason::None);
  }
}

// The location is passed by value because the routine outlives the caller's string. In the
// background it waits for the return to the foreground, then the short delay applies in either
// case.
engine::Routine AdController::sendRewardedResultWhenActive(AdResult result, std::string location) {
  if (!appInForeground) co_await engine::WaitUntil([this] { return appInForeground; });
  co_await engine::WaitForSecondsRealtime(SEND_WHEN_ACTIVE_DELAY);
  sendRewardedResult(result, location, AdFailReason::None);
}

void AdController::CloseWithoutReward() {
  // Going through the Failed branch also restores the session status, ends the audio, hides the
  // cover and schedules a reload.
  processRewardedResult(AdResult::Failed, LastShowedRewardedName(), AdFailReason::NoSDKCallback);
}

// The network granted the reward but never closed: the player leaves with the reward, at once
// and once, instead of waiting for the watchdog.
void AdController::CloseAfterReward() {
  // Left running, the watchdog would raise GiveReward a second time.
  StopRoutine(sendRewardedFinishedCorutine);
  sendRewardedFinishedCorutine = {};
  if (AdControllerUI* overlay = Overlay()) overlay->ShowUnderAdView(false, nullptr, 0);
  RaiseAudio(false);
  sendRewardedResult(AdResult::RewardedFinished_GiveReward, LastShowedRewardedName(),
                     AdFailReason::None);
}

// Every rewarded result in this file goes out through here, so the info is filled in the same way
// for raw and final results.
void AdController::sendRewardedResult(AdResult result, const std::string& location,
                                      AdFailReason reason) {
  AdViewInfo info;
  info.adLocation = location;
  info.adType = AdType::Rewarded;
  info.result = result;
  info.adFailReason = reason;
  RaiseRewarded(info);
}

}  // namespace game
