#pragma once

#include <cstdint>

namespace game {

// What an answer carries besides the identity. One byte on the wire.
enum class OperationStatus : uint8_t {
  NoData = 0,
  OK = 1,
  // The identity was handled but the operation gave nothing back.
  UserDataOnly = 2,
};

}  // namespace game
