#pragma once

#include <cstdint>

namespace game {

// Which of the theme's terrain sets a terrain block is drawn with. Levels store the values: never
// renumber.
enum class TerrainAppearance : int32_t {
  Normal = 0,
  Ramp = 1,
  Arrows = 2,
  Test1 = 3,
  Test2 = 4,
  Bonus = 5,
  BonusNew = 6,
  RaceSimple = 7,
  RaceStripes = 8,
  Checkers = 9,
  RaceCorner = 10
};

}  // namespace game
