/*
 * Measures the seconds between successive calls on the monotonic steady clock; the first call
 * returns 0.
 */
#include "engine/core/RealFrameClock.h"

namespace engine {

double RealFrameClock::NextFrameDelta() {
  auto now = std::chrono::steady_clock::now();
  if (!started) {
    started = true;
    last = now;
    return 0;
  }
  double delta = std::chrono::duration<double>(now - last).count();
  last = now;
  return delta;
}

}  // namespace engine
