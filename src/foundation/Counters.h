#pragma once

// The bounds of the counters the game keeps. A stored inventory is sealed only against casual
// edits, and the developer targets take numbers from the command line, so every counter stops
// at its cap instead of wrapping: a level number past INT_MAX once started the campaign at 0.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// The highest level number the campaign holds: far past any player, and small enough that the
// level window around it (a few levels either way) and the numbers derived from it stay in range.
inline constexpr int32_t MAX_LEVEL_NUMBER = 1000000;

// held + amount for amount >= 0, stopping at cap (a negative amount adds nothing).
constexpr int SaturatingAdd(int held, int amount, int cap = std::numeric_limits<int>::max()) {
  if (amount <= 0) return held;
  if (held >= cap) return held;
  return static_cast<int>(std::min<int64_t>(int64_t{held} + amount, cap));
}

// a * b for a, b >= 0, stopping at the largest int.
constexpr int SaturatingProduct(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} * b, 0, std::numeric_limits<int>::max()));
}

}  // namespace game
