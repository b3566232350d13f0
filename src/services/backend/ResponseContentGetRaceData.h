#pragma once

#include <optional>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendRace.h"

namespace game {

// The race asked for by its id; none when the server has none.
struct ResponseContentGetRaceData {
  std::optional<BackendRace> Race;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("Race", &ResponseContentGetRaceData::Race));
  }
};

}  // namespace game
