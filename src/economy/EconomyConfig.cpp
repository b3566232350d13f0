/*
 * Looks up arenas and ball tiers in constant tables and keeps no state; level ids count from 1,
 * arena indexes from 0.
 */
#include "src/economy/EconomyConfig.h"

#include <cstddef>

namespace game {

int EconomyConfig::GetArenaIndexForLevel(int levelID, bool isChallengeLevel) {
  if (isChallengeLevel) return (levelID - 1) / 4;
  int total = 0;
  for (int arena = 0; arena < arenasCount; ++arena) {
    total += levelsPerArena[arena];
    if (total >= levelID) return arena;
  }
  return -1;
}

int EconomyConfig::GetSphereTierNeededForLevel(int levelID) {
  // Level 7 passes 6 and stops at 14, giving tier 2. Above 40 the closing 0 matches no level, so 5
  // comes back.
  for (std::size_t i = 0; i < sphereLevelsAccess.size(); ++i) {
    if (sphereLevelsAccess[i] >= levelID) return static_cast<int>(i) + 1;
  }
  return 5;
}

std::vector<int> EconomyConfig::GetLevelIDsForArena(int arena) {
  std::vector<int> ids;
  if (arena < 0 || arena >= arenasCount) return ids;
  int first = 1;
  for (int before = 0; before < arena; ++before) first += levelsPerArena[before];
  for (int i = 0; i < levelsPerArena[arena]; ++i) ids.push_back(first + i);
  return ids;
}

}  // namespace game
