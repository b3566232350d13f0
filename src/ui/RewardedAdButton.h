#pragma once

namespace game {

class Economy;

// The rewarded-ad buttons offer a skip ticket instead of an ad while this is set; it follows the
// economy's ticket count (FollowEconomy) and the flows that show a spend write it when their
// display has caught up.
class RewardedAdButton {
 public:
  static inline bool rewardedAdTicketAvailable = false;

  // From now on every availability the economy raises sets the flag.
  static void FollowEconomy(Economy& economy);
};

}  // namespace game
