/*
 * Starts a rewarded action by ticket, developer switch or ad, and later matches an ad's result to
 * the action waiting for it. Request records the owner's placement and, only when an ad is shown,
 * raises the caller's waiting flag; Result lowers that flag and runs the grant. Log reports the
 * start and success of ads; ticket and fake-ads grants do not pass through it.
 */
#include "src/events/RewardedHandshake.h"

#include <string_view>
#include <utility>

#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/AnalyticsController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/ui/UI.h"

namespace game {

RewardedHandshake::RewardedHandshake(SharedData& shared, AdPlacement& currentAdPlacement)
    : shared(shared), currentAdPlacement(currentAdPlacement) {}

RewardedHandshake::Outcome RewardedHandshake::Request(AdPlacement placement, bool& waiting,
                                                      std::function<void()> grant,
                                                      Payment payment) {
  if (payment == Payment::AdOnly && AdController::debugYESADS) {
    if (grant) grant();
    return Outcome::FakeAds;
  }
  currentAdPlacement = placement;
  if (payment == Payment::TicketOrAd && shared.ConsumeRVTicket(placement)) {
    // The ticket is gone: without an interface to play the hand-over the grant must not wait.
    if (shared.UI && shared.economy) {
      shared.UI->ConsumeRVTicket(shared.economy->GetRVTickets(), std::move(grant));
    } else if (grant) {
      grant();
    }
    return Outcome::TicketSpent;
  }
  // With TicketOrAd this is reached only when no ticket was consumed, so a held ticket is spent
  // even while the switch is on.
  if (AdController::debugYESADS) {
    if (grant) grant();
    return Outcome::FakeAds;
  }
  if (legacyHooks) {
    if (AnalyticsController* legacy = AnalyticsController::Instance()) {
      legacy->LogRewardedAdClick(placement);
    }
  }
  AdController* ads = AdController::Instance();
  if (!ads || !ads->CanShowRewarded(placement)) return Outcome::Unavailable;
  Log(placement, "Start");
  // Raised before the ad is shown, so a result delivered during ShowRewarded would already find it
  // set.
  waiting = true;
  ads->ShowRewarded(placement);
  return Outcome::AdShown;
}

bool RewardedHandshake::Result(const AdViewInfo& info,
                               std::optional<GameSessionStatus> closedStatus,
                               std::initializer_list<Row> rows) {
  // Comes before the reward check and the rows, so the session status is set back also when a
  // closed ad brings no reward or matches no row.
  if (closedStatus && AdController::RewardedAdResultClosed(info.result)) {
    SessionManager::SetSessionStatus(*closedStatus);
  }
  if (info.result != AdResult::RewardedFinished_GiveReward) return false;
  bool granted = false;
  for (const Row& row : rows) {
    if (row.placement != currentAdPlacement || !row.waiting || !*row.waiting) continue;
    *row.waiting = false;
    // The flag is already down here, so a grant that requests the same action again can raise it
    // and have it stay up.
    Log(row.placement, "Success");
    granted = true;
    if (row.grant) row.grant();
  }
  return granted;
}

void RewardedHandshake::Log(AdPlacement placement, const char* state) const {
  if (legacyHooks) {
    if (AnalyticsController* legacy = AnalyticsController::Instance()) {
      // Compared as text, not by pointer. The older controller gets Success for anything but
      // "Start", while the newer one gets the text itself.
      legacy->LogRewardedAd(placement, std::string_view(state) == "Start"
                                           ? AnalyticsController::RewardedAdState::Start
                                           : AnalyticsController::RewardedAdState::Success);
    }
  }
  if (!shared.gameAnalyticsController) return;
  const int level = shared.economy ? shared.economy->GetLastUnlockedLevel() : 0;
  shared.gameAnalyticsController->LogRewardedAd(placement, state, level, "");
}

}  // namespace game
