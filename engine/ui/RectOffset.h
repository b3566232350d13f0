/*
 * Holds four whole-number paddings, sums them per axis and lists them as fields; nothing checks
 * their range, so a negative one shrinks the sum.
 */
#pragma once

#include "engine/json/Field.h"

namespace engine {

// Padding inside a layout group's rectangle.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }

  static constexpr auto Fields() {
    return std::make_tuple(Field("left", &RectOffset::left), Field("right", &RectOffset::right),
                           Field("top", &RectOffset::top), Field("bottom", &RectOffset::bottom));
  }
};

}  // namespace engine
