#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The wall clock as 100-ns ticks since 1 January of year 1 (UTC), and the machine's offset of
// local time. Both can be replaced in tests to move time.
class WallClock {
 public:
  static int64_t UtcNowTicks();
  // Local time minus UTC at the given UTC instant, in ticks (daylight saving included).
  static int64_t LocalOffsetTicks(int64_t utcTicks);

  static void SetSource(std::function<int64_t()> utcNowTicks);
  static void SetFixedLocalOffset(std::optional<int64_t> offsetTicks);
  // Back to the system clock and time zone.
  static void Reset();

  // Ticks at 1970-01-01 00:00 UTC.
  static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
};

}  // namespace engine
