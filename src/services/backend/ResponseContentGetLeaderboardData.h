/*
 * Holds a leaderboard answer as plain values, which Fields pairs with their JSON names.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/services/backend/LeaderboardEntry.h"

namespace game {

// A slice of a track version's leaderboard, with the asking player's own place.
struct ResponseContentGetLeaderboardData {
  // The zeros and the empty Races are what a default-built answer shows, so a zero alone does not
  // prove that the server sent one.
  int32_t Track = 0;
  int32_t TrackVersion = 0;
  int32_t PositionAsPercent = 0;
  int32_t RaceCount = 0;
  int32_t UserPosition = 0;
  // Milliseconds.
  int32_t UserTime = 0;
  // An id, 64 bits wide like the RaceId in ResponseContentSaveRaceData.
  int64_t UserRaceId = 0;
  std::vector<LeaderboardEntry> Races;

  static constexpr auto Fields() {
    using D = ResponseContentGetLeaderboardData;
    return std::make_tuple(
        engine::Field("Track", &D::Track), engine::Field("TrackVersion", &D::TrackVersion),
        engine::Field("PositionAsPercent", &D::PositionAsPercent),
        engine::Field("RaceCount", &D::RaceCount), engine::Field("UserPosition", &D::UserPosition),
        engine::Field("UserTime", &D::UserTime), engine::Field("UserRaceId", &D::UserRaceId),
        engine::Field("Races", &D::Races));
  }
};

}  // namespace game
