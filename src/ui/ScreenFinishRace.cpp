/*
 * Adds the finishing place, its suffix and a winner's crown to the base finish screen. In both
 * methods the base step runs first.
 */
#include "src/ui/ScreenFinishRace.h"

#include <string>

#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenFinishRace::Show(bool instant) {
  ScreenFinish::Show(instant);
  ShowModeTexts(&Localization::txtRaceFinished);
}

void ScreenFinishRace::SetDetails(int levelID, int coins, int multiplier, int racePlace) {
  ScreenFinish::SetDetails(levelID, coins, multiplier);
  screen_parts::SetText(raceLabel.Get(), std::to_string(racePlace));
  screen_parts::SetText(raceSufixLabel.Get(), GetSufix(racePlace));
  // Set on every call, so a crown shown for place 1 goes away when the screen is reused for place
  // 2.
  if (raceCrown) raceCrown->GetGameObject()->SetActive(racePlace == 1);
}

std::string ScreenFinishRace::GetSufix(int place) {
  switch (place) {
    case 1:
      return std::string(sufix1);
    case 2:
      return std::string(sufix2);
    case 3:
      return std::string(sufix3);
    default:
      return std::string(sufix);
  }
}

}  // namespace game
