/*
 * Finds the smallest time that counts; a best of 0 means none found yet.
 */
#include "src/economy/v1_UserLevelData.h"

namespace game {

float v1_UserLevelData::GetBestTime() const {
  float best = 0.0f;
  for (float time : bestTime) {
    if (time > 0.0009f && (best == 0.0f || time < best)) best = time;
  }
  return best;
}

}  // namespace game
