/*
 * Turns run times into star counts and back through the starTime table.
 */
#include "src/economy/LevelSettings.h"

#include <algorithm>

namespace game {

int LevelSettings::GetStarsCountForTime(int milliseconds) const {
  if (starTime.size() != 3 || milliseconds <= 0) return 0;
  // With 30000, 45000 and 60000, a run of 45000 fails the first test and equals the second: 3 - 1
  // = 2 stars.
  for (int i = 0; i < 3; ++i) {
    if (starTime[i] >= milliseconds) return 3 - i;
  }
  return 0;
}

int LevelSettings::GetTimeForStars(int stars) const {
  if (starTime.size() != 3) return 0;
  return starTime[std::clamp(3 - stars, 0, 2)];
}

LevelSettings LevelSettings::Copy() const {
  LevelSettings copy;
  copy.levelPrefix = levelPrefix;
  copy.levelID = levelID;
  copy.levelVersion = levelVersion;
  return copy;
}

}  // namespace game
