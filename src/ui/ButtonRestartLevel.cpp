/*
 * Sets the button's localized text whenever it is shown, and switches its icons and the ad
 * requirement together.
 */
#include "src/ui/ButtonRestartLevel.h"

#include "src/foundation/Localization.h"
#include "src/ui/RewardedAdButton.h"

namespace game {

void ButtonRestartLevel::Show(bool instant) {
  UIButtonShine::Show(instant);
  if (const Localization* texts = Localization::instance(); texts && label) {
    label->SetText(texts->txtTryAgain);
  }
}

void ButtonRestartLevel::SetFree(bool state) {
  if (iconFree) iconFree->SetActive(state);
  if (iconPlay) iconPlay->SetActive(!state);
  // Forcing availability follows the free state both ways, so SetFree(false) brings the ad
  // condition back.
  if (auto* rewarded = GetComponent<RewardedAdButton>()) rewarded->forceAvailable = state;
}

}  // namespace game
