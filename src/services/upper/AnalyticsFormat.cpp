/*
 * Turns levels, times and counts into short zero-filled texts: a value is reduced to its bucket by
 * arithmetic first and then written by Pad.
 */
#include "src/services/upper/AnalyticsFormat.h"

#include <cmath>
#include <cstdlib>

namespace game::analytics {

std::string Pad(long long value, int width) {
  // Through unsigned so that the smallest value has a magnitude too.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  // The sign is added after the filling, so it is not counted in the width: Pad(-5, 3) gives
  // "-005".
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  }
  return value < 0 ? "-" + digits : digits;
}

std::string Level5(int lastUnlockedLevel) { return Pad(lastUnlockedLevel, 5); }

std::string FormatTime(float seconds) {
  if (std::isnan(seconds) || seconds >= 1000) return "999";
  long long bucket = 0;
  // Rounding can reach the next bucket's text: 2.5 gives "002", while 9.6 gives "010", the same as
  // 14 seconds.
  if (seconds < 10) {
    // The default rounding mode takes halves to even; the floor keeps minus infinity in range.
    bucket = static_cast<long long>(std::nearbyint(std::fmax(seconds, -1e15f)));
  } else if (seconds < 180) {
    bucket = static_cast<long long>(std::floor(seconds / 10)) * 10;
  } else {
    bucket = static_cast<long long>(std::floor(seconds / 30)) * 30;
  }
  return Pad(bucket, 3);
}

std::string FormatNumber(int number) {
  if (number >= 1000) return "999";
  int bucket = number;
  if (number >= 180) {
    // Integer division drops the remainder, so 185 gives "100" and 250 gives "200", while 179 in
    // the branch below still gives "170".
    bucket = number / 100 * 100;
  } else if (number >= 10) {
    bucket = number / 10 * 10;
  }
  return Pad(bucket, 3);
}

bool IsSampledCount(int count) {
  return count < 10 || (count <= 50 && count % 10 == 0) || count % 100 == 0;
}

}  // namespace game::analytics
