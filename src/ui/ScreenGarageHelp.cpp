/*
 * Puts the localized caption on the garage hint when it is shown, if a table and label exist.
 */
#include "src/ui/ScreenGarageHelp.h"

#include "src/foundation/Localization.h"

namespace game {

void ScreenGarageHelp::Show(bool instant) {
  UIItem::Show(instant);
  const Localization* texts = Localization::instance();
  if (texts && labelLetsChangeTheBall) labelLetsChangeTheBall->SetText(texts->txtLetsChangeTheBall);
}

}  // namespace game
