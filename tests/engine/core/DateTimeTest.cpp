/*
 * Checks calendar conversion, time arithmetic, the packed 64-bit form and the replaceable clock. A
 * DateTime is a tick count plus a kind (UTC, local or unspecified), and the tests go back and
 * forth between ticks and calendar fields. Tests that alter the process-wide WallClock first
 * create a guard that restores it.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// Restores the clock when the test's scope ends, even when a fatal assertion returns early, so
// later tests do not inherit a fixed offset or source.
struct WallClockReset {
  ~WallClockReset() { WallClock::Reset(); }
};

TEST(DateTime, CalendarAndTicksAgree) {
  struct Case {
    int y, m, d, h, mi, s, ms;
    int64_t ticks;
    int dayOfWeek;
  };
  // Ticks are 100 ns units counted from the start of year 1, so that row is 0. Days of the week
  // run from Sunday as 0 to Saturday as 6.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, 1},                              // a Monday
      {1970, 1, 1, 0, 0, 0, 0, 621355968000000000LL, 4},        // Thursday
      {2000, 2, 29, 12, 30, 15, 250, 630874242152500000LL, 2},  // leap day, a Tuesday
      {2026, 12, 26, 0, 0, 0, 0, 639338400000000000LL, 6},      // Saturday
      {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000LL, 5},
  };
  for (const Case& c : cases) {
    auto date = DateTime::FromCalendar(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
    ASSERT_TRUE(date.has_value()) << c.y;
    EXPECT_EQ(date->Ticks(), c.ticks) << c.y;
    DateTime back(c.ticks);
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.m);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.y;
  }
  EXPECT_EQ(DateTime::FromCalendar(2024, 12, 31)->DayOfYear(), 366);
  // 31 days of January, 28 of February and 1 make 60.
  EXPECT_EQ(DateTime::FromCalendar(2023, 3, 1)->DayOfYear(), 60);
}

TEST(DateTime, RejectsImpossibleDates) {
  EXPECT_FALSE(DateTime::FromCalendar(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromCalendar(1900, 2, 29));  // not a leap year
  EXPECT_TRUE(DateTime::FromCalendar(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromCalendar(2023, 13, 1));
  EXPECT_FALSE(DateTime::FromCalendar(0, 1, 1));
  EXPECT_FALSE(DateTime::FromCalendar(2023, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromCalendar(2023, 4, 31));
}

TEST(DateTime, ArithmeticAndSpans) {
  // 2026 is no leap year, so two hours after 23:00 on 28 February is 01:00 on 1 March.
  DateTime start = *DateTime::FromCalendar(2026, 2, 28, 23, 0, 0, 0, DateTimeKind::Utc);
  DateTime later = start.AddHours(2);
  EXPECT_EQ(later.Month(), 3);
  EXPECT_EQ(later.Day(), 1);
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  TimeSpan span = later - start;
  EXPECT_DOUBLE_EQ(span.TotalHours(), 2);
  // 90061.5 is 86400 + 3600 + 60 + 1 + 0.5, which puts a 1 in every whole unit and 500 in the
  // milliseconds.
  TimeSpan mixed = TimeSpan::FromSeconds(90061.5);
  EXPECT_EQ(mixed.Days(), 1);
  EXPECT_EQ(mixed.Hours(), 1);
  EXPECT_EQ(mixed.Minutes(), 1);
  EXPECT_EQ(mixed.Seconds(), 1);
  EXPECT_EQ(mixed.Milliseconds(), 500);
  // Results outside the range stop at its ends instead of wrapping around.
  EXPECT_EQ(DateTime(DateTime::MAX_TICKS).AddDays(5).Ticks(), DateTime::MAX_TICKS);
  EXPECT_EQ(DateTime(0).AddDays(-5).Ticks(), 0);
  EXPECT_EQ(start.Date().Hour(), 0);
  EXPECT_EQ(DateTime::FromUnixSeconds(86400).ToIsoString(), "1970-01-02T00:00:00.0000000Z");
  EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
}

TEST(DateTime, PackedFormKeepsTheKind) {
  WallClockReset reset;
  WallClock::SetFixedLocalOffset(2 * TimeSpan::TICKS_PER_HOUR);
  DateTime utc = *DateTime::FromCalendar(2026, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc);
  int64_t packed = utc.ToBinary();
  // The top two bits hold the kind, 01 for UTC; a local time has the highest bit set, as checked
  // below.
  EXPECT_EQ(static_cast<uint64_t>(packed) >> 62, 1u);
  EXPECT_EQ(DateTime::FromBinary(packed).Ticks(), utc.Ticks());
  EXPECT_EQ(DateTime::FromBinary(packed).Kind(), DateTimeKind::Utc);

  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Hour(), 12);
  int64_t localPacked = local.ToBinary();
  EXPECT_NE(static_cast<uint64_t>(localPacked) & 0x8000000000000000ULL, 0u);
  DateTime back = DateTime::FromBinary(localPacked);
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  // The offset is the same for packing and unpacking, so the local ticks come back unchanged.
  EXPECT_EQ(back.Ticks(), local.Ticks());
  EXPECT_EQ(back.ToUniversalTime().Ticks(), utc.Ticks());

  DateTime plain(12345);
  EXPECT_EQ(DateTime::FromBinary(plain.ToBinary()).Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, TheClockCanBeMovedInTests) {
  WallClockReset reset;
  int64_t now = DateTime::FromCalendar(2026, 1, 1, 23, 30)->Ticks();
  // Captures now by reference, so adding a day to the variable further down moves the clock
  // itself.
  WallClock::SetSource([&] { return now; });
  WallClock::SetFixedLocalOffset(TimeSpan::TICKS_PER_HOUR);
  EXPECT_EQ(DateTime::UtcNow().Ticks(), now);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  // Local time crossed midnight.
  EXPECT_EQ(DateTime::Now().Day(), 2);
  EXPECT_EQ(DateTime::Today().Hour(), 0);
  now += TimeSpan::TICKS_PER_DAY;
  EXPECT_EQ(DateTime::UtcNow().Day(), 2);
  // Returns to the real clock within the test, to show that the replaced source is really dropped.
  WallClock::Reset();
  EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

}  // namespace
}  // namespace engine
