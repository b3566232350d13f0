#pragma once

#include <cstdint>

namespace game {

// Shape of one backbone channel; the values are stored with authored levels.
enum class WaveType : int32_t {
  Null = -1,
  Zero = 0,
  Linear = 1,
  Sine = 2,
  Quad = 3,
  Cubic = 4,
  Quart = 5,
  Quint = 6,
  ArcCos = 7,
  ArcSin = 8,
  CircleCos = 9,
  CircleSin = 10,
};

}  // namespace game
