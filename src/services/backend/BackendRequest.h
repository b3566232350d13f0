#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "src/services/backend/BackendLoginData.h"

namespace game {

// What every operation posts: the identity, then the operation's own record.
template <class Data = void>
struct BackendRequest {
  BackendLoginData UserData;
  Data OperationData;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("UserData", &BackendRequest::UserData),
                           engine::Field("OperationData", &BackendRequest::OperationData));
  }
};

// The operations that send nothing but the identity.
template <>
struct BackendRequest<void> {
  BackendLoginData UserData;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("UserData", &BackendRequest::UserData));
  }
};

}  // namespace game
