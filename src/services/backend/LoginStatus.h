#pragma once

#include <cstdint>

namespace game {

// How the backend took the identity a request carried. Sent as its number.
enum class LoginStatus : int32_t {
  Error = 0,
  OK = 1,
  // The game-services account is already bound to another install: one of the two must win.
  Conflict = 2,
};

}  // namespace game
