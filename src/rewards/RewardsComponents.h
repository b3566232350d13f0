#pragma once

namespace game {

// The reward flows' parts of the program, registered once at start-up from the program's list:
// the run-report keys "lastFinish" (the last campaign finish of this run: level, bonus,
// rewardCoins, multiplier, keysCount; null before one) and "mediators" (the class names of the
// live screen flows, in registration order; null before the shared context exists) and "slots"
// (the slot-machine spins played). The slot reels' component registers here.
class RewardsComponents {
 public:
  static void Register();
};

}  // namespace game
