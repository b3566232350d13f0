#pragma once

#include <cstdint>

namespace game {

// Where a pipe lies relative to its backbone: Top hangs below it, Bottom sits on it. The values
// are stored in level data.
enum class VerticalAlign : int32_t {
  Top = 1,
  Center = 0,
  Bottom = -1,
};

}  // namespace game
