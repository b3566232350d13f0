#pragma once

#include <cstdint>

namespace game {

// Opening a level session never fails today; the failure values are kept for callers that
// branch on them.
enum class StartSessionStatus : int32_t {
  SUCCESS = 0,
  FAIL_LEVEL_LOCKED = 1,
  FAIL_NOT_ENOUGH_COINS = 2,
};

}  // namespace game
