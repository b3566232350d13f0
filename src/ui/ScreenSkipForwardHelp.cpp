/*
 * Shows the hint, then sets its caption from Localization when both the texts and the label exist.
 */
#include "src/ui/ScreenSkipForwardHelp.h"

#include "src/foundation/Localization.h"

namespace game {

void ScreenSkipForwardHelp::Show(bool instant) {
  UIItem::Show(instant);
  const Localization* texts = Localization::instance();
  if (texts && labelLetsSkipForward) labelLetsSkipForward->SetText(texts->txtLetsSkipForward);
}

}  // namespace game
