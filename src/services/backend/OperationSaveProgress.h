/*
 * Uploads a run and its inventory in a single body, so neither can arrive without the other. The
 * constructor writes that body, and the inherited ProcessResponse gives the callback the answer's
 * data or null.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/BackendRace.h"
#include "src/services/backend/ResponseContentSaveProgressData.h"

namespace game {

// A finished run with the inventory it left, in one request.
class OperationSaveProgress : public BackendOperationWithResponse<ResponseContentSaveProgressData> {
 public:
  static constexpr std::string_view PATH = "api/saveprogress";

  struct RequestData {
    BackendRace Race;
    std::string Inventory;

    static constexpr auto Fields() {
      using D = RequestData;
      // These keys are not those of BackendProgress, which uses race and userInventory, so a
      // queued record has to be moved into a RequestData before it is posted.
      return std::make_tuple(engine::Field("Race", &D::Race),
                             engine::Field("Inventory", &D::Inventory));
    }
  };

  OperationSaveProgress(const std::string& baseAddress, BackendLoginData login,
                        const RequestData& data,
                        BackendResponseHandler<ResponseContentSaveProgressData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    SetRequestData(data);
  }
};

}  // namespace game
