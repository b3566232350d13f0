/*
 * Drives the claim and back buttons, with the back button's arrival held in one tween that Show
 * starts and Hide cancels. Both presses are only passed on, so closing the window is left to the
 * owner.
 */
#include "src/ui/ScreenNoTickets.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void ScreenNoTickets::Init() {
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenNoTickets::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonBack.Get(), this, &ScreenNoTickets::OnButtonBack, TYPE_NAME,
                     "buttonBack");
  UIWindow::Init();
}

void ScreenNoTickets::Show(bool instant) {
  UIWindow::Show(instant);
  screen_parts::StartLateButton(
      tweenShowBack, buttonBack.Get(), [this] { ShowButtonBack(); }, GetGameObject());
}

void ScreenNoTickets::Hide(bool instant) {
  // Cancelled ahead of the base hide, so the pending call cannot bring the button up on a window
  // that is already closing.
  screen_parts::CancelLateButton(tweenShowBack);
  UIWindow::Hide(instant);
}

// Replaces both callbacks together; passing an empty one drops the earlier listener.
void ScreenNoTickets::SetActions(std::function<void()> onClaim, std::function<void()> onBack) {
  OnClaim = std::move(onClaim);
  OnBack = std::move(onBack);
}

void ScreenNoTickets::ShowButtonBack() {
  if (buttonBack) buttonBack->Show(false);
}

void ScreenNoTickets::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenNoTickets::OnButtonBack() { screen_parts::Invoke(OnBack); }

}  // namespace game
