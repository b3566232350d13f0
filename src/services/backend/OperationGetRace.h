/*
 * Asks for one stored race, with the id in the posted body and not in the URL. The callback gets
 * null for a failed exchange as well as for an answer without data, so null alone does not say
 * which it was.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentGetRaceData.h"

namespace game {

// A stored race by its id.
class OperationGetRace : public BackendOperationWithResponse<ResponseContentGetRaceData> {
 public:
  static constexpr std::string_view PATH = "api/getrace";

  struct RequestData {
    // As wide as BackendRace::Id, so ids above 2147483647 fit.
    int64_t RaceId = 0;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("RaceId", &D::RaceId));
    }
  };

  OperationGetRace(const std::string& baseAddress, BackendLoginData login, const RequestData& data,
                   BackendResponseHandler<ResponseContentGetRaceData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    SetRequestData(data);
  }
};

}  // namespace game
