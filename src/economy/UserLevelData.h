#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The player's record of one level. Stars found invalid are kept as the true count minus 1000, so
// the count survives and the mark needs no extra field in stored records.
struct UserLevelData {
  static constexpr int INVALID_STARS_OFFSET = 1000;

  int levelID = 0;
  int levelVersion = 0;
  int stars = 0;
  // Milliseconds; 0 for none.
  int bestTime = 0;
  float lastLeaderboardPercent = -1.0f;
  int score = -1;
  int maximumScore = -1;

  UserLevelData() = default;
  UserLevelData(int levelIDValue, int levelVersionValue)
      : levelID(levelIDValue), levelVersion(levelVersionValue) {}

  UserLevelData Clone() const { return *this; }
  int GetBestTime() const { return bestTime; }
  bool IsValidStars() const { return stars >= 0; }
  // The true count, also for stars marked invalid.
  int GetStars() const { return stars < 0 ? stars + INVALID_STARS_OFFSET : stars; }
  // Levels with fewer stars weigh more: (5 - stars) cubed.
  int GetWeight() const;

  static auto Fields() {
    return std::tuple{
        engine::Field("levelID", &UserLevelData::levelID),
        engine::Field("levelVersion", &UserLevelData::levelVersion),
        engine::Field("stars", &UserLevelData::stars),
        engine::Field("bestTime", &UserLevelData::bestTime),
        engine::Field("lastLeaderboardPercent", &UserLevelData::lastLeaderboardPercent),
        engine::Field("score", &UserLevelData::score),
        engine::Field("maximumScore", &UserLevelData::maximumScore)};
  }
};

}  // namespace game
