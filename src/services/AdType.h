#pragma once

#include <cstdint>

namespace game {

enum class AdType : int32_t { Unknown = 0, Interstitial = 1, Rewarded = 2 };

}  // namespace game
