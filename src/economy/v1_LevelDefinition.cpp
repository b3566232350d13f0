/*
 * Rates a run by position in two lists: index 0 stands for three stars, 1 for two and 2 for one,
 * in both times and rewards.
 */
#include "src/economy/v1_LevelDefinition.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace game {

std::string v1_LevelDefinition::GetName() const {
  return "Level " + engine::Text::ToString(levelNumber);
}

int v1_LevelDefinition::GetStarsForTime(float time) const {
  if (time <= 0) return 0;
  for (size_t i = 0; i < starTime.size() && i < 3; ++i) {
    if (time <= starTime[i]) return 3 - static_cast<int>(i);
  }
  return 0;
}

int v1_LevelDefinition::GetRewardForTime(float time) const {
  // Times {20, 30, 45} and a run of 30 s give 2 stars and index 1. No stars gives index 3, which
  // pays only if the table has a fourth entry.
  const size_t index = static_cast<size_t>(3 - GetStarsForTime(time));
  return index < starCoinReward.size() ? starCoinReward[index] : 0;
}

int v1_LevelDefinition::GetBaseReward() const {
  return starCoinReward.empty() ? 0 : starCoinReward.back();
}

float v1_LevelDefinition::GetTimeForStars(int stars) const {
  if (starTime.empty()) return 0;
  const int index = std::clamp(static_cast<int>(starTime.size()) - stars, 0,
                               static_cast<int>(starTime.size()) - 1);
  return starTime[static_cast<size_t>(index)];
}

}  // namespace game
