/*
 * Clears the panel's actions by calling Hide(false) on whichever elements are set.
 */
#include "src/ui/UISeasonShopDetailsContainer.h"

namespace game {

void UISeasonShopDetailsContainer::HideButtons() {
  if (buttonClaim) buttonClaim->Hide(false);
  if (buttonExit) buttonExit->Hide(false);
  if (doublerTimer) doublerTimer->Hide(false);
}

}  // namespace game
