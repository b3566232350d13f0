/*
 * A plain record mapped to JSON through Fields, whose strings are the keys on the wire: a member
 * can be renamed freely, its string only together with the server.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/json/Field.h"

namespace game {

// One row of a track's leaderboard.
struct LeaderboardEntry {
  int32_t Position = 0;
  // Milliseconds.
  int32_t Time = 0;
  std::string PlayerName;
  int64_t RaceId = 0;

  static constexpr auto Fields() {
    using D = LeaderboardEntry;
    return std::make_tuple(engine::Field("Position", &D::Position), engine::Field("Time", &D::Time),
                           engine::Field("PlayerName", &D::PlayerName),
                           engine::Field("RaceId", &D::RaceId));
  }
};

}  // namespace game
