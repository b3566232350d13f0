#pragma once

#include <cstdint>

namespace game {

// The steps of one ad as the ad manager reports them.
enum class AdResult : int32_t {
  Unknown = 0,
  Fetched = 1,
  Failed = 2,
  WillOpen = 3,
  Opened = 4,
  Clicked = 5,
  InterstitialFinished = 6,
  RewardedClosed = 7,
  RewardedReceivedReward = 8,
  RewardedFinished_NoReward = 9,
  RewardedFinished_GiveReward = 10,
};

}  // namespace game
