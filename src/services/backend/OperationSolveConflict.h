/*
 * Builds the backend request that answers a login conflict. The constructor gives BackendOperation
 * the address, the fixed path and the login, then stores the choice as request data, whose JSON
 * names come from Fields.
 */
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/json/Field.h"
#include "src/services/backend/BackendOperation.h"
#include "src/services/backend/LoginConflictType.h"

namespace game {

// Settles a login conflict: keepDevice keeps this install's side; no answer data.
class OperationSolveConflict : public BackendOperation {
 public:
  static constexpr std::string_view PATH = "api/solveconflict";

  struct RequestData {
    LoginConflictType ConflictType = LoginConflictType::None;
    bool KeepDevice = false;

    static constexpr auto Fields() {
      using D = RequestData;
      return std::make_tuple(engine::Field("ConflictType", &D::ConflictType),
                             engine::Field("KeepDevice", &D::KeepDevice));
    }
  };

  OperationSolveConflict(const std::string& baseAddress, BackendLoginData login,
                         const RequestData& data)
      : BackendOperation(baseAddress, PATH, std::move(login)) {
    // Runs in the body because the base has to be constructed before its method can take the data.
    SetRequestData(data);
  }
};

}  // namespace game
