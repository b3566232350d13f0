/*
 * Uploads a race without an inventory, which sets it apart from OperationSaveProgress. The race is
 * nested one level down, so its fields lie under OperationData and then Race in the posted JSON.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/BackendRace.h"
#include "src/services/backend/ResponseContentSaveRaceData.h"

namespace game {

// Stores a race; the answer names its id.
class OperationSaveRace : public BackendOperationWithResponse<ResponseContentSaveRaceData> {
 public:
  static constexpr std::string_view PATH = "api/saverace";

  struct RequestData {
    BackendRace Race;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("Race", &D::Race));
    }
  };

  OperationSaveRace(const std::string& baseAddress, BackendLoginData login, const RequestData& data,
                    BackendResponseHandler<ResponseContentSaveRaceData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    // Writes the race out as text at once, so the caller may change or drop its RequestData
    // afterwards.
    SetRequestData(data);
  }
};

}  // namespace game
