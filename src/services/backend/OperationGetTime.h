/*
 * Builds the request for the server's time, a post like the others, whose answer reaches the
 * callback as data or null.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentGetTimeData.h"

namespace game {

// The server's clock.
class OperationGetTime : public BackendOperationWithResponse<ResponseContentGetTimeData> {
 public:
  static constexpr std::string_view PATH = "api/gettime";

  OperationGetTime(const std::string& baseAddress, BackendLoginData login,
                   BackendResponseHandler<ResponseContentGetTimeData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    // There is no operation data, but the body is still needed to carry the identity.
    SetRequestLoginOnly();
  }
};

}  // namespace game
