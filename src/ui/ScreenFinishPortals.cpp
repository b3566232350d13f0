/*
 * Adds the portal count and its reward picture to the base finish screen, running the base step
 * first in both methods.
 */
#include "src/ui/ScreenFinishPortals.h"

#include <string>

#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenFinishPortals::Show(bool instant) {
  ScreenFinish::Show(instant);
  ShowModeTexts(&Localization::txtRunFinished);
}

void ScreenFinishPortals::SetDetails(int levelID, int coins, int multiplier, int portals) {
  ScreenFinish::SetDetails(levelID, coins, multiplier);
  screen_parts::SetTextAndRelayoutRow(portalsLabel.Get(), std::to_string(portals));
  // 8 portals show rewardPortals, and exactly 9 show the chest in its place.
  if (rewardPortals) rewardPortals->SetActive(portals < ALL_PORTALS);
  if (rewardChest) rewardChest->SetActive(portals == ALL_PORTALS);
}

}  // namespace game
