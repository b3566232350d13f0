#pragma once

#include <cstdint>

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

}  // namespace game
