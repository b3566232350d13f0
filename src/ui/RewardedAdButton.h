#pragma once

namespace game {

// The rewarded-ad buttons offer a skip ticket instead of an ad while this is set; every writer of
// the skip-ticket count keeps it equal to whether one is held.
class RewardedAdButton {
 public:
  static inline bool rewardedAdTicketAvailable = false;
};

}  // namespace game
