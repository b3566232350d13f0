/*
 * Works out one finish's gift in plain fields and touches the economy only in ApplyAtEnd. Prepare
 * comes first, as it sets the prize and the fill's starting point; Offer and Accelerate then move
 * the shown percent, and Open turns the prize into earnings. The saved progress is passed in each
 * time, without this finish's share.
 */
#include "src/rewards/GiftProgress.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "src/economy/Economy.h"
#include "src/foundation/Counters.h"
#include "src/foundation/Utils.h"

namespace game {

int GiftProgress::RewardCoins(int inventoryValue) {
  // 1234 gives about 12.34, so 12 units and 180 coins; 500 gives 5 units and 75 coins, raised to
  // 100.
  const float r = static_cast<float>(inventoryValue) * 0.1f * 0.1f;
  const float units = engine::Mathf::RoundToEven(r);
  // At most 15 x 2^31 / 100: well inside the integer range.
  return std::max(COINS_MIN, COINS_PER_UNIT * static_cast<int>(units));
}

void GiftProgress::Prepare(int ownedValue, VantuSphereModels sphere, int giftsOpened,
                           int savedProgress) {
  inventoryValue = ownedValue;
  earnedGiftPercent = PERCENT_PER_FINISH;
  giftRewardSphere = sphere;
  giftRewardCoins = RewardCoins(inventoryValue);
  giftRewardIsCoins = sphere == VantuSphereModels::none || !Utils::IsLucky(giftsOpened);
  giftRewardPercentCurr = savedProgress;
  giftRewardPercentClaim = PERCENT_CLAIM;
}

GiftProgress::Fill GiftProgress::Offer(int savedProgress) {
  Fill fill;
  fill.previous = giftRewardPercentCurr;
  fill.current = std::clamp(SaturatingAdd(savedProgress, earnedGiftPercent), 0, FULL);
  giftRewardPercentCurr = fill.current;
  return fill;
}

GiftProgress::Fill GiftProgress::Accelerate(int savedProgress, bool& closes) {
  // With 20 saved, the earned 20 becomes 70 and the fill 90, so closes is set; with 40 saved the
  // sum is 110, shown as 100.
  earnedGiftPercent = SaturatingAdd(earnedGiftPercent, giftRewardPercentClaim);
  Fill fill;
  fill.previous = giftRewardPercentCurr;
  const int sum = SaturatingAdd(savedProgress, earnedGiftPercent);
  fill.current = std::clamp(sum, 0, FULL);
  giftRewardPercentCurr = fill.current;
  giftRewardPercentClaim = PERCENT_CLAIM;
  closes = sum < FULL;
  return fill;
}

void GiftProgress::Open() {
  // A second grant pays nothing.
  if (openedGift) return;
  if (giftRewardIsCoins) {
    earnedCoinsGift = SaturatingAdd(earnedCoinsGift, giftRewardCoins);
    earnedCoins = SaturatingAdd(earnedCoins, giftRewardCoins);
  } else {
    earnedSphereGift = giftRewardSphere;
  }
  openedGift = true;
}

bool GiftProgress::IsFull(int savedProgress) const {
  return SaturatingAdd(savedProgress, earnedGiftPercent) >= FULL;
}

GiftAction GiftProgress::ContinueAction(int savedProgress) const {
  return IsFull(savedProgress) ? GiftAction::LoseGift : GiftAction::ExitAccelerate;
}

void GiftProgress::ApplyAtEnd(Economy& economy) const {
  economy.AddGiftProgressPercent(earnedGiftPercent);
  // Read after the percent is added, so a reset caused by this finish shows as 0.
  if (economy.GetGiftProgressPercent() == 0) economy.AddAfterFinishMiniGamesPlayed();
  if (earnedSphereGift != VantuSphereModels::none) economy.AquireSphere(earnedSphereGift, 0);
  if (openedGift) economy.AddGiftOpenCount();
}

}  // namespace game
