#pragma once

#include <array>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// Format one's level record: one best time per ball slot, in seconds, 0 for none.
struct v1_UserLevelData {
  int levelID = 0;
  std::array<float, 5> bestTime{};

  // The fastest time of any slot; times up to 0.0009 s count as none.
  float GetBestTime() const;

  static auto Fields() {
    return std::tuple{engine::Field("levelID", &v1_UserLevelData::levelID),
                      engine::Field("bestTime", &v1_UserLevelData::bestTime)};
  }
};

}  // namespace game
