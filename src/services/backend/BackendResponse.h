#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendLoginData.h"
#include "src/services/backend/LoginStatus.h"
#include "src/services/backend/OperationStatus.h"

namespace game {

// The Content of an answer: the server's view of the identity and the operation's data.
template <class Data = void>
struct BackendResponseContent {
  std::optional<BackendLoginData> UserData;
  std::optional<Data> OperationData;

  static constexpr auto Fields() {
    using D = BackendResponseContent;
    return std::make_tuple(engine::Field("UserData", &D::UserData),
                           engine::Field("OperationData", &D::OperationData));
  }
};

// Read for the identity alone: whatever the operation's data holds does not matter to it.
template <>
struct BackendResponseContent<void> {
  std::optional<BackendLoginData> UserData;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("UserData", &BackendResponseContent::UserData));
  }
};

// Every answer's envelope. Fields the text lacks keep these values, so an answer without a
// Status is never taken as served.
template <class Data = void>
struct BackendResponse {
  static constexpr int32_t STATUS_SERVED = 200;

  int32_t Status = 0;
  game::LoginStatus LoginStatus = game::LoginStatus::Error;
  std::string Message;
  game::OperationStatus OperationStatus = game::OperationStatus::NoData;
  std::optional<BackendResponseContent<Data>> Content;

  static constexpr auto Fields() {
    using D = BackendResponse;
    return std::make_tuple(engine::Field("Status", &D::Status),
                           engine::Field("LoginStatus", &D::LoginStatus),
                           engine::Field("Message", &D::Message),
                           engine::Field("OperationStatus", &D::OperationStatus),
                           engine::Field("Content", &D::Content));
  }
};

}  // namespace game
