/*
 * Tags a level with its race; a level without a record is skipped.
 */
#include "src/economy/v3_UserInventory.h"

namespace game {

void v3_UserInventory::SetRaceID(int levelID, int64_t raceID) {
  if (v3_UserLevelData* level = levelData.Find(levelID)) level->raceId = raceID;
}

}  // namespace game
