/*
 * Plays the chest game on plain counters and leaves the granting of coins, ball and lives to the
 * caller. Start fixes the best prize and its opening in advance, Open spends one key per chest and
 * reports what follows, and Refill lets play go on with the same counters and prize.
 */
#include "src/rewards/KeyChests.h"

#include <algorithm>
#include <cstddef>

#include "engine/math/Random.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/Counters.h"

namespace game {
namespace {

template <class Table>
int Pick(const Table& table) {
  return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

bool KeyChests::Start(int keysHeld, int keysCollected, int livesHeld,
                      VantuSphereModels bestSphere) {
  // Two held and two collected keys still make one fill of three.
  keysCount = std::clamp(SaturatingAdd(keysHeld, keysCollected), 0, KEYS_PER_FILL);
  if (keysCount < KEYS_PER_FILL) return false;
  consumedKeys = true;
  chestsBestRewardSphere = bestSphere;
  chestsBestRewardCoins = Pick(EconomySettings::chestCoinsBest);
  chestsOpenedCount = 0;
  chestsOpenedCountSpecial = 0;
  chestsOpenedCountBestReward = engine::Random::Range(BEST_OPENING_MIN, BEST_OPENING_END);
  rewardLives = std::max(0, LIVES_MAX - livesHeld);
  return true;
}

KeyChests::Opening KeyChests::Open() {
  Opening opening;
  if (!CanOpen()) return opening;
  ++chestsOpenedCount;
  --keysCount;
  // This opening skips the luck draw below and does not count as a special.
  if (chestsOpenedCount == chestsOpenedCountBestReward) {
    opening.resultDelay = RESULT_DELAY_SPECIAL;
    if (chestsBestRewardSphere != VantuSphereModels::none) {
      opening.kind = Opening::Kind::BestSphere;
      opening.sphere = chestsBestRewardSphere;
      earnedSphere = chestsBestRewardSphere;
    } else {
      opening.kind = Opening::Kind::BestCoins;
      opening.coins = chestsBestRewardCoins;
    }
  } else {
    // Drawn for every such opening, also once the specials are used up, so the sequence of
    // draws does not depend on the cap.
    const bool lucky = engine::Random::Value() < SPECIAL_CHANCE;
    if (lucky && chestsOpenedCountSpecial < SPECIALS_MAX) {
      ++chestsOpenedCountSpecial;
      opening.kind = Opening::Kind::Special;
      opening.resultDelay = RESULT_DELAY_SPECIAL;
      opening.coins = Pick(EconomySettings::chestCoinsSpecial);
    } else {
      opening.coins = Pick(EconomySettings::chestCoinsNormal);
    }
  }
  // A ball leaves opening.coins at 0, so nothing is added.
  earnedCoinsChest = SaturatingAdd(earnedCoinsChest, opening.coins);
  earnedCoins = SaturatingAdd(earnedCoins, opening.coins);
  opening.endsGame = chestsOpenedCount == CHESTS;
  // The ninth chest may also use the last key, but then the end wins and no refill is offered.
  opening.outOfKeys = !opening.endsGame && keysCount == 0;
  return opening;
}

void KeyChests::Refill() {
  keysCount = KEYS_PER_FILL;
  // A second refill finds rewardLives at 0 and adds only keys.
  if (earnedLives == 0 && rewardLives > 0) {
    earnedLives = rewardLives;
    rewardLives = 0;
  }
}

}  // namespace game
