/*
 * Maps the reason an ad failed to a fixed name at compile time, so turning a reason into text
 * allocates nothing.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class AdFailReason : int32_t {
  None = 0,
  Unknown = 1,
  NoConnection = 2,
  NoFill = 3,
  PlacementCapped = 4,
  NoSDKCallback = 5,
  SDKCallbackError = 6,
};

constexpr std::string_view AdFailReasonName(AdFailReason reason) {
  switch (reason) {
    case AdFailReason::None:
      return "None";
    case AdFailReason::Unknown:
      return "Unknown";
    case AdFailReason::NoConnection:
      return "NoConnection";
    case AdFailReason::NoFill:
      return "NoFill";
    case AdFailReason::PlacementCapped:
      return "PlacementCapped";
    case AdFailReason::NoSDKCallback:
      return "NoSDKCallback";
    case AdFailReason::SDKCallbackError:
      return "SDKCallbackError";
  }
  // Reached only by a number cast into the enum that no case matches: 9 reads as "Unknown", the
  // same text as value 1.
  return "Unknown";
}

}  // namespace game
