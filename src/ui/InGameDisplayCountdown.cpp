/*
 * Turns elapsed and total time into the label text and one fill shared by both bars. SetTime is
 * the entry point for both, and a missing label or bar is skipped.
 */
#include "src/ui/InGameDisplayCountdown.h"

#include <cmath>
#include <cstdio>

#include "src/ui/InGameBanana.h"

namespace game {

// Exactly 60 still reads "60", while 60.5 reads "1:01". For 119.5 the split gives 1 minute and 60
// seconds, which the carry turns into "2:00".
std::string InGameDisplayCountdown::TimeLeftText(float remaining) {
  if (remaining > 60) {
    int minutes = static_cast<int>(std::floor(remaining / 60));
    int seconds = static_cast<int>(std::ceil(remaining - 60.0f * minutes));
    // Rounding the seconds up can reach a whole minute: carry it, or 1:59.5 would read "1:60".
    if (seconds >= 60) {
      minutes += seconds / 60;
      seconds %= 60;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
  }
  return std::to_string(static_cast<int>(std::ceil(remaining)));
}

void InGameDisplayCountdown::SetProgress(float progress) {
  if (imageProgress0) imageProgress0->SetFillAmount(progress);
  if (imageProgress1) imageProgress1->SetFillAmount(progress);
}

void InGameDisplayCountdown::SetTime(float time, float totalTime) {
  if (label) label->SetText(TimeLeftText(totalTime - time));
  SetProgress(TimedRunFill(time, totalTime));
}

}  // namespace game
