#include "src/ui/RewardedAdButton.h"

#include "src/economy/Economy.h"

namespace game {

void RewardedAdButton::FollowEconomy(Economy& economy) {
  economy.OnRVTicketAvailabilityUpdated.Add(
      [](bool available) { rewardedAdTicketAvailable = available; });
}

}  // namespace game
