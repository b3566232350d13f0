/*
 * Reads UTC time and the local offset from the system unless a replacement is set; the
 * replacements live in function-local statics, built on first use.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}
std::optional<int64_t>& FixedOffset() {
  static std::optional<int64_t> offset;
  return offset;
}
}  // namespace

int64_t WallClock::UtcNowTicks() {
  // An empty function counts as no source, so setting one brings the system clock back.
  if (Source()) return Source()();
  auto now = std::chrono::system_clock::now().time_since_epoch();
  int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  return UNIX_EPOCH_TICKS + hundredNs;
}

int64_t WallClock::LocalOffsetTicks(int64_t utcTicks) {
  // A fixed offset applies to every instant, whatever utcTicks is.
  if (FixedOffset()) return *FixedOffset();
  std::time_t seconds = static_cast<std::time_t>((utcTicks - UNIX_EPOCH_TICKS) / 10'000'000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  // The offset comes in seconds east of UTC: two hours ahead is 7200, or 72,000,000,000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

void WallClock::SetSource(std::function<int64_t()> utcNowTicks) {
  Source() = std::move(utcNowTicks);
}

void WallClock::SetFixedLocalOffset(std::optional<int64_t> offsetTicks) {
  FixedOffset() = offsetTicks;
}

void WallClock::Reset() {
  Source() = nullptr;
  FixedOffset().reset();
}

}  // namespace engine
