#pragma once

#include "src/foundation/VantuSphereModels.h"

namespace game {

// The nine key chests' rules, held by the finish flow that plays them (the super-bonus and the
// single-level finishes, and the "flow:KeyChests" start). Each key opens one chest: coins, a
// special amount now and then, and the best prize behind one opening from the 4th to the 8th,
// so reaching it always takes at least one refill. Draws use the global generator.
class KeyChests {
 public:
  static constexpr int CHESTS = 9;
  static constexpr int KEYS_PER_FILL = 3;
  // The engine's integer range: the upper bound is exclusive, so openings 4 to 8.
  static constexpr int BEST_OPENING_MIN = 4;
  static constexpr int BEST_OPENING_END = 9;
  static constexpr float SPECIAL_CHANCE = 0.3f;
  static constexpr int SPECIALS_MAX = 3;
  static constexpr float RESULT_DELAY_NORMAL = 1;
  static constexpr float RESULT_DELAY_SPECIAL = 2;
  static constexpr float END_DELAY_EXTRA = 0.5f;
  static constexpr float BEST_COLLECTED_DELAY = 2;
  static constexpr int LIVES_MAX = 5;

  // What one opening gave and what comes after it.
  struct Opening {
    enum class Kind { Normal, Special, BestCoins, BestSphere };
    Kind kind = Kind::Normal;
    int coins = 0;
    VantuSphereModels sphere = VantuSphereModels::none;
    float resultDelay = RESULT_DELAY_NORMAL;
    // The ninth chest: the game ends by itself after resultDelay + END_DELAY_EXTRA.
    bool endsGame = false;
    // No key left with chests closed: the refill is offered after resultDelay.
    bool outOfKeys = false;

    bool IsSpecial() const { return kind != Kind::Normal; }
  };

  int keysCount = 0;
  bool consumedKeys = false;
  int chestsOpenedCount = 0;
  int chestsOpenedCountSpecial = 0;
  int chestsOpenedCountBestReward = 0;
  VantuSphereModels chestsBestRewardSphere = VantuSphereModels::none;
  int chestsBestRewardCoins = 0;
  int earnedCoins = 0;
  int earnedCoinsChest = 0;
  VantuSphereModels earnedSphere = VantuSphereModels::none;
  int rewardLives = 0;
  int earnedLives = 0;

  // The game runs when the held and collected keys make three; then it draws the best prize and
  // its opening. bestSphere is a ball the player does not own, or none.
  bool Start(int keysHeld, int keysCollected, int livesHeld, VantuSphereModels bestSphere);
  // The next opening; none of its state changes when no key is left or every chest is open.
  bool CanOpen() const { return keysCount > 0 && chestsOpenedCount < CHESTS; }
  Opening Open();
  // A granted refill: three keys; the missing lives are given with the first one only.
  void Refill();
};

}  // namespace game
