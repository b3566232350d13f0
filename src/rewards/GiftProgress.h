#pragma once

#include "src/foundation/VantuSphereModels.h"
#include "src/services/upper/AnalyticsEnums.h"

namespace game {

class Economy;

// The saved gift's rules for one finish that offers it: the finish adds 20 points, each granted
// acceleration 50 more, and at 100 the gift (coins or a ball the player does not own) is opened
// or lost. The saved progress changes only in the finish's end step (ApplyAtEnd).
class GiftProgress {
 public:
  static constexpr int PERCENT_PER_FINISH = 20;
  static constexpr int PERCENT_CLAIM = 50;
  static constexpr int FULL = 100;
  static constexpr int COINS_MIN = 100;
  static constexpr int COINS_PER_UNIT = 15;
  // After a granted acceleration that stays below 100, and after the opening.
  static constexpr float ACCELERATE_CLOSE_DELAY = 1.8f;
  static constexpr float OPEN_CLOSE_DELAY = 2.5f;

  // What a fill shows: from the window's last value to the new one.
  struct Fill {
    int current = 0;
    int previous = 0;
  };

  // max(100, 15 r), r = the balls' value / 100 in single precision, half to even.
  static int RewardCoins(int inventoryValue);

  int earnedGiftPercent = 0;
  VantuSphereModels giftRewardSphere = VantuSphereModels::none;
  int giftRewardCoins = 0;
  bool giftRewardIsCoins = true;
  int giftRewardPercentCurr = 0;
  int giftRewardPercentClaim = PERCENT_CLAIM;
  int inventoryValue = 0;
  int earnedCoinsGift = 0;
  VantuSphereModels earnedSphereGift = VantuSphereModels::none;
  bool openedGift = false;
  // The finish's coins, which hold the gift's.
  int earnedCoins = 0;

  // sphere: a ball the player does not own, or none; giftsOpened picks the luck.
  void Prepare(int ownedValue, VantuSphereModels sphere, int giftsOpened, int savedProgress);
  // The window's first fill.
  Fill Offer(int savedProgress);
  // A granted acceleration; closes is set when the sum stays below 100 (the window closes
  // ACCELERATE_CLOSE_DELAY later), else the fill reaches 100 and the gift is offered.
  Fill Accelerate(int savedProgress, bool& closes);
  // A granted opening: the coins or the ball are won.
  void Open();
  // The action a continue logs: below 100 the player leaves the acceleration, else loses the
  // gift.
  GiftAction ContinueAction(int savedProgress) const;
  bool IsFull(int savedProgress) const;

  // The finish's end step for the gift, before its other grants: the saved progress (a sum of
  // 100 or more resets it, opened or lost), the mini-game count when reset, the ball and the
  // opened count. The coins stay in earnedCoins for the caller's own grant.
  void ApplyAtEnd(Economy& economy) const;
};

}  // namespace game
