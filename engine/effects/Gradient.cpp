/*
 * Sorts colour keys by time and interpolates between neighbours. The sort is stable, so two keys
 * at the same time keep their given order and form a hard step.
 */
#include "engine/effects/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientKey> gradientKeys) : keys(std::move(gradientKeys)) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Gradient Gradient::Blend(const Color& from, const Color& to) {
  return Gradient({{0, from}, {1, to}});
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::WHITE;
  if (time <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key at or after the time ends the segment, which relies on ascending keys. With
    // keys at 0 and 0.5, time 0.125 blends a quarter of the way.
    if (time <= keys[i].time) {
      const GradientKey& a = keys[i - 1];
      const GradientKey& b = keys[i];
      const float span = b.time - a.time;
      return Color::Lerp(a.color, b.color, span > 0 ? (time - a.time) / span : 1.0f);
    }
  }
  return keys.back().color;
}

}  // namespace engine
