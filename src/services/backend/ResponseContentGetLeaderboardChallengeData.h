#pragma once

#include <optional>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendRace.h"

namespace game {

// The race at a position of a track's leaderboard, to race against; none when the server has none.
struct ResponseContentGetLeaderboardChallengeData {
  std::optional<BackendRace> Race;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("Race", &ResponseContentGetLeaderboardChallengeData::Race));
  }
};

}  // namespace game
