#pragma once

#include <cstdint>

namespace game {

// Why the backend could not bind this install to the account. Sent as its number.
enum class LoginConflictType : int32_t {
  None = 0,
  Update = 1,
  DeviceChange = 2,
  UserChange = 3,
};

}  // namespace game
