#pragma once

#include <functional>

#include "src/foundation/VantuSphereModels.h"

namespace game {

class SharedData;
class MatchThreeUserData;

// Where the campaign finish opens its two mini-games: the match-three lockers when the keys
// reach three, and pachinko after the finish window. A game the interface has no window for
// continues at once and wins nothing, so the finish reaches its end step exactly as with it.
class FinishMiniGames {
 public:
  // The lockers' winnings: a ball (none), coins, race tickets, skip tickets.
  using MatchThreeDone = std::function<void(VantuSphereModels, int, int, int)>;

  FinishMiniGames() = delete;

  // The record outlives the visit; the caller saves it after granting the winnings.
  static void OpenMatchThree(SharedData& shared, MatchThreeUserData& record,
                             MatchThreeDone onClose);
  static void OpenPachinko(SharedData& shared, std::function<void()> onClose);
};

}  // namespace game
