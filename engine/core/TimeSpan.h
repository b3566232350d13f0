/*
 * Holds a duration as one signed 64-bit tick count, which the factories fill from floating-point
 * units and the accessors read back as a fractional total or as a single calendar-like component.
 */
#pragma once

#include <cstdint>

namespace engine {

// A length of time in 100-ns ticks.
struct TimeSpan {
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds) {
    // The cast drops the fraction toward zero: 0.00000025 s is 2.5 ticks and becomes 2, the
    // negative becomes -2. The product must fit int64_t, so about 9.2e11 seconds either way is the
    // limit.
    return {static_cast<int64_t>(seconds * static_cast<double>(TICKS_PER_SECOND))};
  }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

  // Converting to double before dividing keeps the fraction: 15,000,000 ticks give 1.5, not 1.
  double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
  double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
  double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
  // Components; for negative spans every component is negative or zero.
  int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
  // Whole hours with full days taken out: 25 hours give Days() 1 and Hours() 1. Division and
  // remainder both truncate toward zero, so -90 s reads as -1 minute and -30 seconds.
  int Hours() const { return static_cast<int>((ticks / TICKS_PER_HOUR) % 24); }
  int Minutes() const { return static_cast<int>((ticks / TICKS_PER_MINUTE) % 60); }
  int Seconds() const { return static_cast<int>((ticks / TICKS_PER_SECOND) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks / TICKS_PER_MILLISECOND) % 1000); }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
  friend TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
  friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

}  // namespace engine
