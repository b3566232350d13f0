/*
 * Chooses an index into an environment's music start points and turns the chosen point into the
 * sample offset that SoundController seeks to.
 */
#include "src/services/sound/MusicStartPoints.h"

#include <cmath>
#include <limits>

#include "engine/math/Random.h"

namespace game {

int ChooseMusicStartPoint(int count, int lastIndex, bool random) {
  if (random) return engine::Random::Range(0, count - 1);
  const int next = lastIndex + 1;
  // With three points, 1 is followed by 2 and 2 by 0.
  return next > count - 1 || next < 0 ? 0 : next;
}

int StartPointSamples(float seconds, int frequency) {
  const double product = static_cast<double>(seconds) * static_cast<double>(frequency);
  if (std::isnan(product)) return 0;
  constexpr double lowest = std::numeric_limits<int>::lowest();
  constexpr double highest = std::numeric_limits<int>::max();
  // Both ends are checked first, since casting a double outside int's range is undefined.
  if (product <= lowest) return std::numeric_limits<int>::lowest();
  if (product >= highest) return std::numeric_limits<int>::max();
  return static_cast<int>(product);
}

}  // namespace game
