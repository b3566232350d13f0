#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"

namespace game {

// One authored campaign level: its resource prefix, layout version and star times.
struct LevelSettings {
  std::string levelPrefix;
  int levelID = 0;
  int levelVersion = 0;
  // Times for 3, 2 and 1 stars: seconds in the resource, milliseconds once loaded.
  std::vector<int> starTime;
  // Not stored.
  int environment = 0;
  std::string levelName;

  // 3, 2 or 1 by the first star time the run time does not exceed; 0 for a slower or non-positive
  // time or without a three-entry table.
  int GetStarsCountForTime(int milliseconds) const;
  // The time that earns the given stars (0 stars reads the 1-star time); 0 without a table.
  int GetTimeForStars(int stars) const;
  // Same prefix, id and version, no star times.
  LevelSettings Copy() const;

  static auto Fields() {
    return std::tuple{engine::Field("levelPrefix", &LevelSettings::levelPrefix),
                      engine::Field("levelID", &LevelSettings::levelID),
                      engine::Field("levelVersion", &LevelSettings::levelVersion),
                      engine::Field("starTime", &LevelSettings::starTime)};
  }
};

}  // namespace game
