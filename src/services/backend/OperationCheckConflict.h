/*
 * Builds the conflict query, which posts nothing but the identity; the base classes read the
 * answer and pass its data, or null, to the callback.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/ResponseContentCheckConflictData.h"

namespace game {

// What the account bound to another install holds.
class OperationCheckConflict
    : public BackendOperationWithResponse<ResponseContentCheckConflictData> {
 public:
  static constexpr std::string_view PATH = "api/checkconflict";

  OperationCheckConflict(const std::string& baseAddress, BackendLoginData login,
                         BackendResponseHandler<ResponseContentCheckConflictData> callback)
      : BackendOperationWithResponse(baseAddress, PATH, std::move(login), std::move(callback)) {
    // Done in the body because it writes out loginData, which the base constructor has to fill
    // first.
    SetRequestLoginOnly();
  }
};

}  // namespace game
