/*
 * Builds the run's linked flows and decides how a paid action is granted, by ticket, developer
 * flag or rewarded ad.
 */
#include "src/states/CampaignFlows.h"

#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignRun.h"
#include "src/ui/UI.h"

namespace game {

// Each flow receives this set while it is still being built, in the order lives, checkpoints,
// skip, so a constructor may keep the reference but not use a flow declared after its own.
CampaignFlows::CampaignFlows(CampaignRun& run)
    : lives(run, *this), checkpoints(run, *this), skip(run, *this) {}

void CampaignRewarded::Ask(CampaignRun& run, AdPlacement placement, bool& waiting,
                           const std::function<void(bool byTicket)>& grant,
                           const std::function<void()>& beforeAd) {
  SharedData& shared = run.Shared();
  run.SetCurrentAdPlacement(placement);
  if (shared.ConsumeRVTicket(placement)) {
    if (shared.UI && shared.economy) {
      shared.UI->ConsumeRVTicket(shared.economy->GetRVTickets(), [grant] { grant(true); });
    } else {
      grant(true);
    }
    return;
  }
  if (AdController::debugYESADS) {
    grant(false);
    return;
  }
  // Runs before availability is known, so it also happens when no ad follows.
  if (beforeAd) beforeAd();
  AdController* ads = AdController::Instance();
  if (!ads || !ads->CanShowRewarded(placement)) return;
  if (shared.gameAnalyticsController) {
    shared.gameAnalyticsController->LogRewardedAd(
        placement, "Start", shared.economy ? shared.economy->GetLastUnlockedLevel() : 0, "");
  }
  // Raised before the ad is requested, so a result that arrives during the call already finds it
  // set.
  waiting = true;
  ads->ShowRewarded(placement);
}

}  // namespace game
