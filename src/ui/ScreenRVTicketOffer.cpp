/*
 * Passes the offer's two button presses on to the owner's callbacks; neither handler hides the
 * window itself.
 */
#include "src/ui/ScreenRVTicketOffer.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void ScreenRVTicketOffer::Init() {
  // The result is ignored on purpose of use: a missing claim button is logged and the exit button
  // is still hooked.
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenRVTicketOffer::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonExit.Get(), this, &ScreenRVTicketOffer::OnButtonExit, TYPE_NAME,
                     "buttonExit");
  UIWindow::Init();
}

void ScreenRVTicketOffer::Show(bool instant) { UIWindow::Show(instant); }

void ScreenRVTicketOffer::SetActions(std::function<void()> onExit, std::function<void()> onClaim) {
  OnExit = std::move(onExit);
  OnClaim = std::move(onClaim);
}

void ScreenRVTicketOffer::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenRVTicketOffer::OnButtonExit() { screen_parts::Invoke(OnExit); }

}  // namespace game
