/*
 * Converts between calendar fields, 100-ns ticks, Unix seconds and a packed 64-bit form.
 * DaysFromCivil and Civil are inverses and carry the calendar maths; the year, month, day and ISO
 * text readers go through Civil. The two-argument constructor clamps ticks to 0..MAX_TICKS, so a
 * stored count is never negative and plain division and remainder work on it. Local conversions
 * take their offset from WallClock.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/WallClock.h"

namespace engine {
namespace {

// The low 62 bits hold the ticks, which is enough because MAX_TICKS is below 2^62; the top bit
// alone marks a local time.
constexpr int64_t TICKS_MASK = 0x3FFFFFFFFFFFFFFFLL;
constexpr uint64_t LOCAL_MASK = 0x8000000000000000ULL;
constexpr int64_t TICKS_CEILING = 0x4000000000000000LL;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
  static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int64_t y = year - 1;
  // Whole years before this one, their leap days, then the days before the month. For 2000-03-01:
  // 729635 + 499 - 19 + 4 + 59 + 0, plus 1 for the leap day below, gives 730179. The month must be
  // 1 to 12, as it indexes the table.
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + (day - 1);
  if (month > 2 && DateTime::IsLeapYear(year)) days += 1;
  return days;
}

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS); }

}  // namespace

DateTime::DateTime(int64_t t, DateTimeKind k) : ticks(Clamp(t)), kind(k) {}

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute,
                                               int second, int millisecond, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  int64_t t = DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY +
              hour * TimeSpan::TICKS_PER_HOUR + minute * TimeSpan::TICKS_PER_MINUTE +
              second * TimeSpan::TICKS_PER_SECOND + millisecond * TimeSpan::TICKS_PER_MILLISECOND;
  return DateTime(t, kind);
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() {
  // One clock reading serves both the time and its offset, so the two cannot straddle an offset
  // change.
  int64_t utc = WallClock::UtcNowTicks();
  return DateTime(utc + WallClock::LocalOffsetTicks(utc), DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(WallClock::UNIX_EPOCH_TICKS + seconds * TimeSpan::TICKS_PER_SECOND,
                  DateTimeKind::Utc);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  int64_t n = ticks / TimeSpan::TICKS_PER_DAY;  // days since 0001-01-01
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  // The last day of a 400-year cycle would count as a fifth century, so the quotient stops at 3;
  // y1 is capped likewise for the last day of a leap year. Day 146096 gives y100 = 3, y4 = 24, y1
  // = 3 and n = 365, which is 0400-12-31.
  int64_t y100 = std::min<int64_t>(n / 36524, 3);
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = std::min<int64_t>(n / 365, 3);
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  month = 1;
  while (n >= DaysInMonth(year, month)) {
    n -= DaysInMonth(year, month);
    ++month;
  }
  day = static_cast<int>(n) + 1;
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

int DateTime::DayOfYear() const {
  int y, m, d;
  Civil(y, m, d);
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TICKS_PER_DAY, kind); }

DateTime DateTime::Add(TimeSpan span) const {
  int64_t result;
  // A wrapped sum would be negative and clamp to year 1 instead of the far end, so overflow is
  // settled before the constructor sees it.
  if (__builtin_add_overflow(ticks, span.ticks, &result)) {
    result = span.ticks > 0 ? MAX_TICKS : 0;
  }
  return DateTime(result, kind);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset of the local time itself is close enough to the one at the UTC instant except
  // within the hour of a daylight-saving change; take the offset at the estimated instant.
  int64_t estimate = ticks - WallClock::LocalOffsetTicks(ticks);
  return DateTime(ticks - WallClock::LocalOffsetTicks(estimate), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ticks + WallClock::LocalOffsetTicks(ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  if (kind == DateTimeKind::Local) {
    int64_t stored = ToUniversalTime().ticks;
    if (stored < 0) stored += TICKS_CEILING;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | LOCAL_MASK);
  }
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62));
}

DateTime DateTime::FromBinary(int64_t packed) {
  if ((static_cast<uint64_t>(packed) & LOCAL_MASK) != 0) {
    int64_t utc = packed & TICKS_MASK;
    // No valid tick count lies in the last day below 2^62, so a value there stands for an instant
    // just before year 1: 2^62 - 1 becomes -1. The offset is added before the constructor clamps,
    // so a positive offset can bring it back into range.
    if (utc > TICKS_CEILING - TimeSpan::TICKS_PER_DAY) utc -= TICKS_CEILING;
    return DateTime(utc + WallClock::LocalOffsetTicks(utc), DateTimeKind::Local);
  }
  int64_t t = packed & TICKS_MASK;
  // The top bit is clear here, so the kind can only be Unspecified or Utc.
  auto k = static_cast<DateTimeKind>((static_cast<uint64_t>(packed) >> 62) & 3);
  return DateTime(t, k);
}

int64_t DateTime::ToUnixSeconds() const {
  // Unspecified ticks are taken as UTC here, unlike in ToUniversalTime.
  int64_t utc = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
  int64_t delta = utc - WallClock::UNIX_EPOCH_TICKS;
  // Floor division, so instants before 1970 round toward the past.
  int64_t seconds = delta / TimeSpan::TICKS_PER_SECOND;
  // Division truncates toward zero: one tick before 1970 gives quotient 0 and remainder -1, so the
  // result becomes -1.
  if (delta % TimeSpan::TICKS_PER_SECOND < 0) --seconds;
  return seconds;
}

std::string DateTime::ToIsoString() const {
  int y, m, d;
  Civil(y, m, d);
  char buffer[48];
  std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", y, m, d, Hour(),
                Minute(), Second(), static_cast<long long>(ticks % TimeSpan::TICKS_PER_SECOND),
                kind == DateTimeKind::Utc ? "Z" : "");
  return buffer;
}

}  // namespace engine
