/*
 * Numbers the wheel outcomes explicitly, so reordering the entries leaves their values unchanged.
 */
#pragma once

#include <cstdint>

namespace game {

// Wheel-of-fortune outcomes.
enum class WOFOption : int32_t {
  Level = 0,
  Bonus = 1,
  Challenge = 2,
  Race = 3,
  Coins = 4,
  Banana = 5,
  GoalBall = 6,
  PortalRun = 7,
  RVTicket = 8,
};

}  // namespace game
