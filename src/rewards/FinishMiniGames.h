#pragma once

#include <functional>

#include "src/foundation/VantuSphereModels.h"

namespace game {

class SharedData;

// Where the campaign finish opens its two mini-games: the match-three lockers when the keys
// reach three, and pachinko after the finish window. Until those games are built each continues
// at once and wins nothing, so the finish reaches its end step exactly as it will with them.
class FinishMiniGames {
 public:
  // The lockers' winnings: a ball (none), coins, race tickets, skip tickets.
  using MatchThreeDone = std::function<void(VantuSphereModels, int, int, int)>;

  FinishMiniGames() = delete;

  static void OpenMatchThree(SharedData& shared, MatchThreeDone onClose);
  static void OpenPachinko(SharedData& shared, std::function<void()> onClose);
};

}  // namespace game
