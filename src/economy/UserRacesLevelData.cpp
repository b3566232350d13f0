/*
 * Appends a race result, then trims from the front. An eleventh result drops the oldest; a list
 * loaded with 13 grows to 14 and loses four.
 */
#include "src/economy/UserRacesLevelData.h"

namespace game {

void UserRacesLevelData::AddResult(float result) {
  lastResults.push_back(result);
  if (lastResults.size() > MAX_RESULTS) {
    lastResults.erase(lastResults.begin(),
                      lastResults.end() - static_cast<std::ptrdiff_t>(MAX_RESULTS));
  }
}

}  // namespace game
