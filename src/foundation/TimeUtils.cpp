/*
 * Splits and formats times, sets the time scale and measures stored instants against the current
 * UTC time. The display functions first round float seconds to whole hundredths and work on that
 * integer, so a carry such as 59.999 s to 1:00.00 reaches every part.
 */
#include "src/foundation/TimeUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {

// Limits the value to the int range, since a plain cast of a larger one would not keep it.
int ToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Seconds of the stored instant minus now, both as UTC.
double SecondsFromNow(int64_t binaryLongTime) {
  engine::DateTime stored = engine::DateTime::FromBinary(binaryLongTime);
  // A local time's ticks include the zone's offset, which would shift the difference from UtcNow;
  // any other kind is used as it stands.
  if (stored.Kind() == engine::DateTimeKind::Local) stored = stored.ToUniversalTime();
  const int64_t delta = stored.Ticks() - engine::DateTime::UtcNow().Ticks();
  return static_cast<double>(delta) / static_cast<double>(engine::TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

engine::DateTime TimeUtils::CurrentTime() { return engine::DateTime::UtcNow(); }

void TimeUtils::SetTimeScale(float scale) {
  engine::Time::SetTimeScale(scale);
  // The fixed step shrinks with the scale, which keeps 60 steps per real second: at 0.5 the step
  // is 1/120 s of scaled time.
  engine::Time::SetFixedDeltaTime(scale / 60.0f);
}

int64_t TimeUtils::WholeHundredths(float timeInSeconds) {
  // Exact halves go to the even neighbour: 0.125 s is 12.5 hundredths and gives 12, while 0.375 s
  // gives 38.
  const double scaled = engine::Mathf::RoundToEven(static_cast<double>(timeInSeconds) * 100.0);
  // clamp would let a NaN through, and converting it to an integer is undefined.
  if (std::isnan(scaled)) return 0;
  // Just inside the int64_t range, so infinities and huge times convert, and SplitHundredths can
  // negate the result and add 99 without overflow.
  constexpr double limit = 9.0e18;
  return static_cast<int64_t>(std::clamp(scaled, -limit, limit));
}

void TimeUtils::SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds) {
  SplitHundredths(WholeHundredths(timeInSeconds), minutes, seconds, hundreds);
}

void TimeUtils::SplitHundredths(int64_t totalHundredths, int& minutes, int& seconds,
                                int& hundreds) {
  // Whole seconds round down (toward the past), the hundredths keep the sign of the time.
  const int64_t whole =
      totalHundredths >= 0 ? totalHundredths / 100 : -((-totalHundredths + 99) / 100);
  // For -150 hundredths whole is -2, giving minutes 0, seconds -2 and hundreds -50; for 6150 it is
  // 61, giving 1, 1 and 50.
  minutes = ToInt(whole / 60);
  seconds = static_cast<int>(whole % 60);
  hundreds = static_cast<int>(totalHundredths % 100);
}

void TimeUtils::GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes,
                                           int& seconds, int& hundreds) {
  SplitSeconds(timeInSeconds, minutes, seconds, hundreds);
  // SplitSeconds leaves the minutes unbounded: 3725 s arrives as 62 minutes and 5 seconds and
  // becomes 1 hour, 2 minutes. Hours must be taken before minutes is reduced.
  hours = minutes / 60;
  minutes = minutes % 60;
}

std::string TimeUtils::GetHundreds(float timeInSeconds) {
  return engine::Text::Format("{0:D2}", WholeHundredths(timeInSeconds) % 100);
}

std::string TimeUtils::GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                                     bool minutesWithTwoZeros) {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundreds = 0;
  GetIndividualValuesForTime(timeInSeconds, hours, minutes, seconds, hundreds);
  std::string text;
  if (includeHours) text = engine::Text::ToString(hours) + ":";
  // With every option on, 3725.5 s reads "1:02:05.50".
  text +=
      engine::Text::Format(minutesWithTwoZeros ? "{0:D2}:{1:D2}" : "{0}:{1:D2}", minutes, seconds);
  if (includeHundreds) text += engine::Text::Format(".{0:D2}", hundreds);
  return text;
}

double TimeUtils::GetRemainingTimeInSeconds(int64_t binaryLongTime) {
  return SecondsFromNow(binaryLongTime);
}

double TimeUtils::GetPassedTimeInSeconds(int64_t binaryLongTime) {
  // Positive once the instant lies in the past, the reverse of GetRemainingTimeInSeconds.
  return -SecondsFromNow(binaryLongTime);
}

}  // namespace game
