/*
 * Turns the packed unlock time into seconds from now, comparing both in UTC.
 */
#include "src/economy/v1_TimedMission.h"

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

namespace game {

double v1_TimedMission::GetRemainingSeconds() const {
  const engine::DateTime unlock = engine::DateTime::FromBinary(unlockTime).ToUniversalTime();
  // There are 1e7 ticks in a second: 30,000,000 ticks ahead gives 3.0.
  return static_cast<double>(unlock.Ticks() - engine::WallClock::UtcNowTicks()) / 1e7;
}

}  // namespace game
