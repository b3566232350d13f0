#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace game {

// Time arithmetic and time texts. Displayed times are rounded to whole hundredths once (halves to
// even) and then split, so 1.29 s shows .29 and 59.999 s carries into 1:00.00.
class TimeUtils {
 public:
  static engine::DateTime CurrentTime();

  // Keeps physics at 60 steps per real second: the fixed step becomes scale / 60.
  static void SetTimeScale(float scale);

  static void SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds);
  // The same split of a time already counted in whole hundredths.
  static void SplitHundredths(int64_t totalHundredths, int& minutes, int& seconds, int& hundreds);
  static void GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes,
                                         int& seconds, int& hundreds);
  // The hundredths with at least two digits ("05").
  static std::string GetHundreds(float timeInSeconds);
  // [hours ":"] minutes ":" seconds(2) ["." hundreds(2)]; 65.37 s gives "1:05".
  static std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                                   bool minutesWithTwoZeros);

  // The stored value is a packed date-time (DateTime::ToBinary) of the saved data.
  static double GetRemainingTimeInSeconds(int64_t binaryLongTime);
  static double GetPassedTimeInSeconds(int64_t binaryLongTime);

 private:
  static int64_t WholeHundredths(float timeInSeconds);
};

}  // namespace game
