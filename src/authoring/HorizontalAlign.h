#pragma once

#include <cstdint>

namespace game {

// Where a backbone lies across its terrain; the values are stored in level data.
enum class HorizontalAlign : int32_t {
  Left = -1,
  Center = 0,
  Right = 1,
};

}  // namespace game
