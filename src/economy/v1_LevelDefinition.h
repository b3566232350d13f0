#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"

namespace game {

// A format-one level: star times in seconds, ascending, and the coin reward per star count.
struct v1_LevelDefinition {
  int levelID = 0;
  int environment = 0;
  std::vector<float> starTime;
  std::vector<int> starCoinReward;
  int xpReward = 0;

  // Not stored.
  int levelNumber = 0;
  int levelVersion = 1;

  std::string GetName() const;
  // 3, 2 or 1 by the first star time the run does not exceed; 0 for a slower or non-positive time.
  int GetStarsForTime(float time) const;
  // The reward at index 3 - stars; 0 outside the table.
  int GetRewardForTime(float time) const;
  // The last reward entry; 0 without rewards.
  int GetBaseReward() const;
  // starTime[length - stars], clamped to the table; 0 without star times.
  float GetTimeForStars(int stars) const;

  static auto Fields() {
    using V = v1_LevelDefinition;
    return std::tuple{engine::Field("levelID", &V::levelID),
                      engine::Field("environment", &V::environment),
                      engine::Field("starTime", &V::starTime),
                      engine::Field("starCoinReward", &V::starCoinReward),
                      engine::Field("xpReward", &V::xpReward)};
  }
};

}  // namespace game
