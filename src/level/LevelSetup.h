#pragma once

#include <cstdint>

namespace game {

// Which of a level's five alternative object sets survives its init; Default keeps none of them.
// Levels store the values: never renumber.
enum class LevelSetup : int32_t {
  Default = 0,
  Setup_1 = 1,
  Setup_2 = 2,
  Setup_3 = 3,
  Setup_4 = 4,
  Setup_5 = 5
};

}  // namespace game
