#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

// A level record of the older inventory formats (two, four and five share it). Stars found
// invalid are kept as the count minus 1000.
struct v5_UserLevelData {
  int levelID = -1;
  int levelVersion = 0;
  int stars = 0;
  // Milliseconds; 0 for none.
  int bestTime = 0;

  v5_UserLevelData Clone() const { return *this; }
  int GetBestTime() const { return bestTime; }
  bool IsValidStars() const { return stars >= 0; }
  int GetStars() const { return stars < 0 ? stars + 1000 : stars; }

  static auto Fields() {
    return std::tuple{engine::Field("levelID", &v5_UserLevelData::levelID),
                      engine::Field("levelVersion", &v5_UserLevelData::levelVersion),
                      engine::Field("stars", &v5_UserLevelData::stars),
                      engine::Field("bestTime", &v5_UserLevelData::bestTime)};
  }
};

using v4_UserLevelData = v5_UserLevelData;
using v2_UserLevelData = v5_UserLevelData;

}  // namespace game
