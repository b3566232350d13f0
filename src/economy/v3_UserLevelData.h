#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"
#include "src/economy/v5_UserLevelData.h"

namespace game {

// Format three's level record: also the id of the race recorded on the level.
struct v3_UserLevelData : v5_UserLevelData {
  int64_t raceId = 0;

  static auto Fields() {
    return std::tuple_cat(v5_UserLevelData::Fields(),
                          std::tuple{engine::Field("raceId", &v3_UserLevelData::raceId)});
  }
};

}  // namespace game
