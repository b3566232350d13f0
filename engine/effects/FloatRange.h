#pragma once

#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Random.h"

namespace engine {

// A value drawn anew for each particle, uniformly between min and max (a constant when equal).
struct FloatRange {
  float min = 0;
  float max = 0;

  constexpr FloatRange() = default;
  // Implicit, so that a constant setting reads `startSize = 2`.
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float low, float high) : min(low), max(high) {}

  // Takes a draw from the global Random only when there is a range to draw from.
  float Pick() const { return min == max ? min : Random::Range(min, max); }

  static constexpr auto Fields() {
    return std::make_tuple(Field("min", &FloatRange::min), Field("max", &FloatRange::max));
  }
};

}  // namespace engine
