/*
 * Asks for a single race picked by its place in a track version's leaderboard. It works like
 * OperationGetLeaderboard, with the request written into postJson at construction and the answer
 * read by the inherited ProcessResponse, but it has its own path and answer type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentGetLeaderboardChallengeData.h"

namespace game {

// The race at a position, in percent, of a track version's leaderboard.
class OperationGetLeaderboardChallenge
    : public BackendOperationWithResponse<ResponseContentGetLeaderboardChallengeData> {
 public:
  static constexpr std::string_view PATH = "api/getleaderboardchallenge";

  struct RequestData {
    int32_t Track = 0;
    int32_t TrackVersion = 0;
    // A float, unlike the int32_t in OperationGetLeaderboard, so a place such as 12.5 keeps its
    // fraction.
    float PositionAsPercent = 0;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("Track", &D::Track),
                             engine::Field("TrackVersion", &D::TrackVersion),
                             engine::Field("PositionAsPercent", &D::PositionAsPercent));
    }
  };

  OperationGetLeaderboardChallenge(
      const std::string& baseAddress, BackendLoginData login, const RequestData& data,
      BackendResponseHandler<ResponseContentGetLeaderboardChallengeData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    SetRequestData(data);
  }
};

}  // namespace game
