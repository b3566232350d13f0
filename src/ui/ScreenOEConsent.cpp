/*
 * Refreshes the captions on each show and passes the continue press to the owner's callback.
 */
#include "src/ui/ScreenOEConsent.h"

#include <utility>

#include "src/foundation/Localization.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenOEConsent::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenOEConsent::OnButtonContinue, TYPE_NAME,
                     "buttonContinue");
}

void ScreenOEConsent::Show(bool instant) {
  UIWindow::Show(instant);
  // Done on every show and not once in Init, so texts that changed in between are picked up;
  // without a table the labels keep their text.
  if (const Localization* texts = Localization::instance()) {
    screen_parts::SetText(labelTitle.Get(), texts->txtEarnCoinsWhenYoureNotPlaying);
    screen_parts::SetText(labelContinue.Get(), texts->txtStartEarning);
  }
}

void ScreenOEConsent::SetActions(std::function<void()> onContinue) {
  OnContinue = std::move(onContinue);
}

void ScreenOEConsent::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
