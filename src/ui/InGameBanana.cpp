/*
 * Writes the count and the time bar straight to their widgets, skipping those not set.
 */
#include "src/ui/InGameBanana.h"

#include <cmath>
#include <string>

namespace game {

float TimedRunFill(float time, float totalTime) {
  if (!(totalTime > 0)) return 1;
  // At 2.3 of 10 seconds the time rounds up to 3, giving 0.7.
  return 1 - std::ceil(time) / totalTime;
}

void InGameBanana::SetCount(int count) {
  if (labelCount) labelCount->SetText(std::to_string(count));
}

void InGameBanana::SetProgress(float progress) {
  if (imageProgress) imageProgress->SetFillAmount(progress);
}

void InGameBanana::SetTime(float time, float totalTime) {
  SetProgress(TimedRunFill(time, totalTime));
}

}  // namespace game
