/*
 * Asks for part of a track version's leaderboard. The body is complete once the constructor
 * returns, so changing the RequestData afterwards has no effect on what is posted. The callback
 * gets the answer's data, or null when the exchange failed or the answer was not served with data.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentGetLeaderboardData.h"

namespace game {

// A slice of a track version's leaderboard around a position given in percent.
class OperationGetLeaderboard
    : public BackendOperationWithResponse<ResponseContentGetLeaderboardData> {
 public:
  static constexpr std::string_view PATH = "api/getleaderboard";

  struct RequestData {
    int32_t Track = 0;
    int32_t TrackVersion = 0;
    // Whole percent, the same form BackendUtils::GetLeaderboardPercent returns: position 25 of 200
    // is 12.5, rounded down to 12.
    int32_t PositionAsPercent = 0;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("Track", &D::Track),
                             engine::Field("TrackVersion", &D::TrackVersion),
                             engine::Field("PositionAsPercent", &D::PositionAsPercent));
    }
  };

  OperationGetLeaderboard(const std::string& baseAddress, BackendLoginData login,
                          const RequestData& data,
                          BackendResponseHandler<ResponseContentGetLeaderboardData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    SetRequestData(data);
  }
};

}  // namespace game
