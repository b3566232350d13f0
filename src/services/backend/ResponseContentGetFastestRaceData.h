#pragma once

#include <optional>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendRace.h"

namespace game {

// The fastest race of a track version; none when the server has none.
struct ResponseContentGetFastestRaceData {
  std::optional<BackendRace> Race;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("Race", &ResponseContentGetFastestRaceData::Race));
  }
};

}  // namespace game
