/*
 * Pins down the rounding of floats and vectors to a number of decimals, and the time helpers that
 * split, format, scale and compare times. The cases lie in tables chosen around exact halves,
 * values just below a step, and carries into the next unit. Times such as 59.999 and 3725 go
 * through both the split and the string tests, so the two have to agree on them. The tests at the
 * end work on engine time and on a replaced wall clock, which is static and must be put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "src/foundation/FloatExtensions.h"
#include "src/foundation/TimeUtils.h"
#include "src/foundation/Vector2Extensions.h"
#include "src/foundation/Vector3Extensions.h"

namespace game {
namespace {

TEST(FloatExtensions, RoundsHalvesToEvenInDouble) {
  // 2.125, 2.375 and 0.0625 are exact in binary, so they give true halves: 212.5 goes down to the
  // even 212 and 237.5 up to the even 238. 1.29f lies slightly below 1.29 and must still round to
  // it.
  const struct {
    float number;
    int decimals;
    float result;
  } cases[] = {
      {2.125f, 2, 2.12f},    {2.375f, 2, 2.38f}, {0.5f, 0, 0.0f},           {1.5f, 0, 2.0f},
      {-2.5f, 0, -2.0f},     {1.29f, 2, 1.29f},  {3599.999f, 3, 3599.999f}, {0.0625f, 3, 0.062f},
      {123.456f, 1, 123.5f}, {1e20f, 2, 1e20f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(FloatExtensions::Round_(c.number, c.decimals), c.result)
        << c.number << " to " << c.decimals;
  }
  // NaN is unequal even to itself, so it is tested with isnan and not in the table.
  EXPECT_TRUE(std::isnan(FloatExtensions::Round_(NAN, 2)));
  // Each component is rounded by itself: 0.125 becomes 0.1, -1.005 becomes -1.0, and 7.25 is a
  // half at one decimal, so 72.5 goes to the even 72 and gives 7.2.
  EXPECT_EQ(Vector3Extensions::Round_({0.125f, -1.005f, 7.25f}, 1),
            engine::Vector3(0.1f, -1.0f, 7.2f));
  EXPECT_EQ(Vector2Extensions::Round_({2.5f, 3.5f}, 0), engine::Vector2(2, 4));
}

TEST(TimeUtils, SplitsRoundToWholeHundredthsFirst) {
  const struct {
    float time;
    int hours, minutes, seconds, hundreds;
    const char* hundredsText;
  } cases[] = {
      {1.29f, 0, 0, 1, 29, "29"},     // the float lies below 1.29
      {65.37f, 0, 1, 5, 37, "37"},    //
      {59.999f, 0, 1, 0, 0, "00"},    // the rounding carries into the minutes
      {2.125f, 0, 0, 2, 12, "12"},    // half to even
      {3725.0f, 1, 2, 5, 0, "00"},    //
      {0.05f, 0, 0, 0, 5, "05"},      //
      {3599.999f, 1, 0, 0, 0, "00"},  // the timer's limit shows as a full hour
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    // The outputs start at -1, a value no split here yields, so an output left unwritten is
    // noticed.
    int minutes = -1;
    int seconds = -1;
    int hundreds = -1;
    TimeUtils::SplitSeconds(c.time, minutes, seconds, hundreds);
    // SplitSeconds has no hours, so they are folded into the minutes: 3725 seconds give 62 minutes
    // and 5 seconds, while the call with hours gives 1, 2 and 5.
    EXPECT_EQ(minutes, c.hours * 60 + c.minutes);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(hundreds, c.hundreds);
    int hours = -1;
    TimeUtils::GetIndividualValuesForTime(c.time, hours, minutes, seconds, hundreds);
    EXPECT_EQ(hours, c.hours);
    EXPECT_EQ(minutes, c.minutes);
    EXPECT_EQ(TimeUtils::GetHundreds(c.time), c.hundredsText);
  }
}

TEST(TimeUtils, TimeStrings) {
  // Without the hours flag whole hours are dropped from the text, so 3725 seconds read "2:05" and
  // not "62:05". Seconds have two digits in every row; minutes are padded only on request, even
  // behind hours, as in "0:1:05".
  const struct {
    float time;
    bool hours, hundreds, twoDigitMinutes;
    const char* text;
  } cases[] = {
      {65.37f, false, false, false, "1:05"},    {65.37f, false, true, false, "1:05.37"},
      {65.37f, false, false, true, "01:05"},    {65.37f, true, false, false, "0:1:05"},
      {3725, false, false, false, "2:05"},      {3725, true, true, true, "1:02:05.00"},
      {59.999f, false, true, false, "1:00.00"}, {0, false, true, true, "00:00.00"},
      {1.29f, false, true, false, "0:01.29"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtils::GetTimeString(c.time, c.hours, c.hundreds, c.twoDigitMinutes), c.text)
        << c.time;
  }
}

TEST(TimeUtils, TimeScaleKeepsSixtyStepsPerRealSecond) {
  engine::Engine engine;
  // At half speed a real second holds 0.5 seconds of game time; divided by a step of 0.5/60 that
  // is again 60 steps. A scale of 0 makes the step 0 as well.
  TimeUtils::SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.5f / 60);
  TimeUtils::SetTimeScale(0);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0);
}

TEST(TimeUtils, DifferencesToStoredDates) {
  // A tick is 100 nanoseconds, so a second has 10,000,000 of them; the Unix time is scaled to
  // ticks and added to the epoch's own tick count.
  const int64_t now = engine::WallClock::UNIX_EPOCH_TICKS + 1'700'000'000LL * 10'000'000;
  engine::WallClock::SetSource([now] { return now; });
  // A local offset other than zero is needed here: if local and universal time were mixed up, the
  // results would be off by 7200 seconds.
  engine::WallClock::SetFixedLocalOffset(2 * engine::TimeSpan::TICKS_PER_HOUR);
  const int64_t minute = engine::TimeSpan::TICKS_PER_MINUTE;
  EXPECT_EQ(TimeUtils::CurrentTime().Ticks(), now);

  const engine::DateTime later(now + 90 * minute, engine::DateTimeKind::Utc);
  // Ninety minutes ahead are 5400 seconds remaining. The passed time is the same difference with
  // the other sign, so neither is cut off at zero.
  EXPECT_DOUBLE_EQ(TimeUtils::GetRemainingTimeInSeconds(later.ToBinary()), 5400);
  EXPECT_DOUBLE_EQ(TimeUtils::GetPassedTimeInSeconds(later.ToBinary()), -5400);
  // A local time stored by the saved data means the same instant.
  EXPECT_NEAR(TimeUtils::GetRemainingTimeInSeconds(later.ToLocalTime().ToBinary()), 5400, 1e-6);
  const engine::DateTime earlier(now - 3 * minute, engine::DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ(TimeUtils::GetPassedTimeInSeconds(earlier.ToBinary()), 180);
  // The fixed source and offset are static and would otherwise stay in force for later tests.
  engine::WallClock::Reset();
}

}  // namespace
}  // namespace game
