#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time as 100-ns ticks since 1 January of year 1 (proleptic Gregorian), with
// its kind. Valid from year 1 to year 9999; arithmetic saturates at those ends.
class DateTime {
 public:
  static constexpr int64_t MAX_TICKS = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

  // None when a part is out of range (month 13, 30 February, hour 24 ...).
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0, int millisecond = 0,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime UtcNow();
  static DateTime Now();                             // local
  static DateTime Today();                           // local midnight
  static DateTime FromUnixSeconds(int64_t seconds);  // UTC

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_HOUR) % 24); }
  int Minute() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_MINUTE) % 60); }
  int Second() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_SECOND) % 60); }
  int Millisecond() const {
    return static_cast<int>((ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000);
  }
  // 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }

  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  // Unspecified counts as local time for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The packed 64-bit form: the kind in the top two bits; local times are stored as UTC ticks
  // and turned back into local time when read.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);

  int64_t ToUnixSeconds() const;
  // "2026-12-26T02:34:27.0000000" with "Z" for UTC.
  std::string ToIsoString() const;

  static bool IsLeapYear(int year);
  // 0 for an invalid month.
  static int DaysInMonth(int year, int month);

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
  friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }
  // Compares the instants' ticks only, whatever their kinds.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

 private:
  void Civil(int& year, int& month, int& day) const;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
