#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// RGBA with one byte per channel.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}

  bool operator==(const Color32&) const = default;

  // Channels clamped to [0, 1] and rounded to the nearest byte (NaN gives 0).
  static Color32 FromColor(const Color& color);
  // Exact: byte / 255.
  Color ToColor() const;
};

}  // namespace engine
