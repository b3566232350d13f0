#pragma once

#include <functional>

#include "src/services/AdPlacement.h"
#include "src/states/CampaignCheckpoints.h"
#include "src/states/CampaignLives.h"
#include "src/states/CampaignSkipForward.h"

namespace game {

class CampaignRun;

// The campaign play state's run flows, which call each other: the play state holds one set and
// forwards its handlers to it.
class CampaignFlows {
 public:
  explicit CampaignFlows(CampaignRun& run);
  CampaignFlows(const CampaignFlows&) = delete;
  CampaignFlows& operator=(const CampaignFlows&) = delete;

  CampaignLives lives;
  CampaignCheckpoints checkpoints;
  CampaignSkipForward skip;
};

// The rewarded handshake of the run's paid actions: a skip ticket first (its spend played, then
// the grant), else the developer's fake ads grant at once, else `beforeAd` and the rewarded ad,
// whose granted result the state routes back. `grant` learns whether a ticket paid.
struct CampaignRewarded {
  static void Ask(CampaignRun& run, AdPlacement placement, bool& waiting,
                  const std::function<void(bool byTicket)>& grant,
                  const std::function<void()>& beforeAd);
};

}  // namespace game
