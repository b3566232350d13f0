#pragma once

#include <cstdint>

namespace game {

// How u is laid across a profile edge; v always runs along the strip.
enum class UVMapping : int32_t {
  None = 0,
  Tiled = 1,
  LengthwiseStreched = 2,
  LengthwiseLeft = 3,
  LengthwiseRight = 4,
  LengthwiseCenter = 5,
  VirtualCentered = 6,
  FixedU = 7,
};

}  // namespace game
