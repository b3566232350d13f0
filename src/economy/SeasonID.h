#pragma once

#include <cstdint>

namespace game {

// Stored by value in the season asset: never renumber.
enum class SeasonID : int32_t {
  None = 0,
  Easter_2023 = 1,
  July4_2023 = 2,
  SummerTime_2023 = 3,
  BackToSchool_2023 = 4,
  Halloween_2023 = 5,
  Thanksgiving_2023 = 6,
  Xmass_2023 = 7,
};

enum class SeasonStatus : int32_t { None = 0, NotStarted = 1, Open = 2, Ended = 3 };

}  // namespace game
