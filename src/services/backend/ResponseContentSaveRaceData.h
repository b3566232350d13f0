#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// The id the server gave the stored race.
struct ResponseContentSaveRaceData {
  int64_t RaceId = 0;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("RaceId", &ResponseContentSaveRaceData::RaceId));
  }
};

}  // namespace game
