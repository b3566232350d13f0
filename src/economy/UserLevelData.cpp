/*
 * Cubes the gap to five stars: 5 stars weigh 0, 2 weigh 27 and none weigh 125.
 */
#include "src/economy/UserLevelData.h"

namespace game {

int UserLevelData::GetWeight() const {
  const int missing = 5 - GetStars();
  return missing * missing * missing;
}

}  // namespace game
