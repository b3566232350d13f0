#pragma once

#include <array>
#include <vector>

namespace game {

// The first arena-based economy, kept for the tools that still read it.
class EconomyConfig {
 public:
  static constexpr int starsCount = 3;
  static constexpr std::array<int, 1> levelsPerArena{8};
  static constexpr int arenasCount = static_cast<int>(levelsPerArena.size());
  static constexpr int levelsCount = 8;
  static constexpr std::array<int, 5> sphereLevelsAccess{6, 14, 22, 40, 0};
  static constexpr std::array<float, 5> sphereProgressionTopSpeed{0.0f, 0.333f, 0.667f, 0.833f,
                                                                  1.0f};
  static constexpr std::array<float, 5> sphereProgressionHandling{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // Obsolete: the first skin list (balls 1 to 8) and the levels that unlocked them.
  static constexpr std::array<int, 8> sphereSkins{1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array<int, 5> sphereUnlockLevels{1, 6, 14, 22, 30};

  // Challenge levels come in groups of four; otherwise the first arena whose running level total
  // reaches the level, or -1.
  static int GetArenaIndexForLevel(int levelID, bool isChallengeLevel);
  // 1 + the index of the first access level at or above the level, else 5.
  static int GetSphereTierNeededForLevel(int levelID);
  static std::vector<int> GetLevelIDsForArena(int arena);
};

}  // namespace game
