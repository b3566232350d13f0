/*
 * Adds the run's banana count to the finish screen and swaps in the run's own caption and title.
 */
#include "src/ui/ScreenFinishBanana.h"

#include <string>

#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenFinishBanana::Show(bool instant) {
  ScreenFinish::Show(instant);
  // Must come after the parent's Show, which writes the caption that this replaces.
  ShowModeTexts(&Localization::txtRunFinished);
}

void ScreenFinishBanana::SetDetails(int levelID, int coins, int multiplier, int bananas) {
  ScreenFinish::SetDetails(levelID, coins, multiplier);
  screen_parts::SetTextAndRelayoutRow(bananaLabel.Get(), std::to_string(bananas));
}

}  // namespace game
