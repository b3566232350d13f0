/*
 * Numbers the stages an ad can report, from fetching to the end of an interstitial or rewarded
 * view, and gives each stage a constant name. The numbers are explicit, so inserting a stage in
 * the middle need not shift the others.
 */
#pragma once

#include <cstdint>
#include <string_view>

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

constexpr std::string_view AdResultName(AdResult result) {
  switch (result) {
    case AdResult::Unknown:
      return "Unknown";
    case AdResult::Fetched:
      return "Fetched";
    case AdResult::Failed:
      return "Failed";
    case AdResult::WillOpen:
      return "WillOpen";
    case AdResult::Opened:
      return "Opened";
    case AdResult::Clicked:
      return "Clicked";
    case AdResult::InterstitialFinished:
      return "InterstitialFinished";
    case AdResult::RewardedClosed:
      return "RewardedClosed";
    case AdResult::RewardedReceivedReward:
      return "RewardedReceivedReward";
    case AdResult::RewardedFinished_NoReward:
      return "RewardedFinished_NoReward";
    case AdResult::RewardedFinished_GiveReward:
      return "RewardedFinished_GiveReward";
  }
  // A value outside the enum, such as 11, falls past the switch and shares its text with the real
  // Unknown, so the name alone can't tell them apart.
  return "Unknown";
}

}  // namespace game
