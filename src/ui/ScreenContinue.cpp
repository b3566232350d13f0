/*
 * Forwards the window's one button to a callback looked up at the moment of the press, so the
 * owner can replace it after Init.
 */
#include "src/ui/ScreenContinue.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void ScreenContinue::Init() {
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenContinue::OnButtonContinue, TYPE_NAME,
                     "buttonContinue");
  UIWindow::Init();
}

void ScreenContinue::SetActions(std::function<void()> onContinue) {
  OnContinue = std::move(onContinue);
}

void ScreenContinue::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
