#pragma once

#include <cstdint>

namespace game {

// Easing curves of moving obstacles and generated geometry; the values are stored in level data.
enum class CurveType : int32_t {
  Null = -1,
  Zero = 0,
  Linear = 1,
  Cosine = 2,
  Sine = 3,
  EaseInSine = 4,
  EaseOutSine = 5,
  EaseInOutSine = 6,
  EaseInQuad = 7,
  EaseOutQuad = 8,
  EaseInOutQuad = 9,
  EaseInCubic = 10,
  EaseOutCubic = 11,
  EaseInOutCubic = 12,
  EaseInQuart = 13,
  EaseOutQuart = 14,
  EaseInOutQuart = 15,
  EaseInQuint = 16,
  EaseOutQuint = 17,
  EaseInOutQuint = 18,
};

}  // namespace game
