#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"

namespace game {

// The level records of an older inventory format, in the order they were added, with the rules
// those formats shared. Stored as an array; a record with a race id loses it with a new best time
// or a reset.
template <class Level>
class LegacyLevelMap {
 public:
  engine::OrderedMap<int, Level> levels;

  // False when the level already has a record.
  bool Add(int levelID, int levelVersion) {
    Level level;
    level.levelID = levelID;
    level.levelVersion = levelVersion;
    return levels.Insert(levelID, level);
  }

  // Refused without a record, or when a faster time of the same version is stored.
  bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
    Level* level = levels.Find(levelID);
    if (!level) return false;
    if (level->levelVersion == levelVersion && level->bestTime != 0 && level->bestTime < time) {
      return false;
    }
    level->levelVersion = levelVersion;
    level->bestTime = time;
    level->stars = stars;
    ClearRace(*level);
    return true;
  }

  void ResetLevelVersion(int levelID) {
    if (Level* level = levels.Find(levelID)) {
      level->levelVersion = 0;
      level->bestTime = 0;
      level->stars = 0;
      ClearRace(*level);
    }
  }

  void MarkStarsAsInvalid(int levelID) {
    Level* level = levels.Find(levelID);
    if (level && level->IsValidStars()) level->stars -= 1000;
  }

  void UpdateStars(int levelID, int stars) {
    if (Level* level = levels.Find(levelID)) level->stars = stars;
  }

  const Level* Find(int levelID) const { return levels.Find(levelID); }
  Level* Find(int levelID) { return levels.Find(levelID); }
  int Count() const { return static_cast<int>(levels.Size()); }

  int HighestLevelID() const {
    int highest = 0;
    for (const auto& [id, level] : levels) highest = std::max(highest, id);
    return highest;
  }

  int TotalStars() const {
    int total = 0;
    for (const auto& [id, level] : levels) total += level.GetStars();
    return total;
  }

  std::vector<Level> ToArray() const {
    std::vector<Level> array;
    array.reserve(levels.Size());
    for (const auto& [id, level] : levels) array.push_back(level);
    return array;
  }

  void FromArray(const std::vector<Level>& array) {
    levels.Clear();
    for (const Level& level : array) levels.Assign(level.levelID, level);
  }

  std::string DebugText() const {
    std::string text = "LevelData: ";
    for (const auto& [id, level] : levels) {
      text += "\n\tLevelID: " + engine::Text::ToString(id) +
              "\n\t\tVersion: " + engine::Text::ToString(level.levelVersion) +
              "\n\t\tBest: " + engine::Text::ToString(level.bestTime) +
              "\n\t\tStars: " + engine::Text::ToString(level.stars);
    }
    return text + "\n";
  }

 private:
  static void ClearRace(Level& level) {
    if constexpr (requires { level.raceId; }) level.raceId = 0;
  }
};

}  // namespace game
