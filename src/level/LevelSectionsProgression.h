#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/foundation/LevelMetadata.h"

namespace game {

// Which sections, in which order, make the composite campaign level of a given number: either a
// row of the fixed table that rebuilds the older levels, or a draw from the pool "Tiled" seeded
// by the level number, so a level is the same course every time it is built. The draw borrows
// the global random generator and puts its state back: nothing else sees the draws.
class LevelSectionsProgression {
 public:
  static constexpr const char* poolName = "Tiled";
  static constexpr int SEED_RANGE = 1000000;

  // Level id to section names (without the pool), in course order.
  static const std::map<int, std::vector<std::string>>& oldProgression();

  // 0 to SEED_RANGE - 1, the same for one id whatever was drawn before.
  static int GetLevelSeed(int levelID);
  // The fixed table's row with oldLevels, otherwise the draw. Empty when the pool is missing or
  // the id is not in the table; a section that cannot be found is left out with an error.
  static std::vector<LevelMetadata> GetLevelSections(int levelID, bool oldLevels);
  static std::vector<LevelMetadata> GetLevelSectionsOldLevels(int levelID);
  // How many Mid sections the draw gives the level: 2 up to 29, more and more varied above.
  static int GetMidSectionsCount(int levelID, int seed);
};

}  // namespace game
