/*
 * Hands out the one shared CampaignHooks; Reset overwrites it in place, so held references stay
 * valid.
 */
#include "src/states/CampaignHooks.h"

#include "src/foundation/Single.h"

namespace game {

CampaignHooks& CampaignHooks::Get() { return Single<CampaignHooks>::State(); }

void CampaignHooks::Reset() { Get() = CampaignHooks{}; }

}  // namespace game
