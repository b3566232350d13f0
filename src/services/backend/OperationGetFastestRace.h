/*
 * Builds the query for one track version's best race. The constructor hands address, login and
 * callback to the base classes and then writes the body, with the login under UserData and the
 * RequestData under OperationData. The inherited ProcessResponse later delivers the result.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentGetFastestRaceData.h"

namespace game {

// The fastest race of a track version.
class OperationGetFastestRace
    : public BackendOperationWithResponse<ResponseContentGetFastestRaceData> {
 public:
  static constexpr std::string_view PATH = "api/getfastestrace";

  struct RequestData {
    int32_t Track = 0;
    int32_t TrackVersion = 0;

    static constexpr auto Fields() {
      using D = RequestData;
      // The strings are the JSON keys: track 5 in version 2 goes out as
      // {"Track":5,"TrackVersion":2}.
      return std::make_tuple(engine::Field("Track", &D::Track),
                             engine::Field("TrackVersion", &D::TrackVersion));
    }
  };

  OperationGetFastestRace(const std::string& baseAddress, BackendLoginData login,
                          const RequestData& data,
                          BackendResponseHandler<ResponseContentGetFastestRaceData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    SetRequestData(data);
  }
};

}  // namespace game
