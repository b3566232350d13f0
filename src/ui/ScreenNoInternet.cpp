/*
 * Puts the window away before telling the owner that continue was pressed.
 */
#include "src/ui/ScreenNoInternet.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void ScreenNoInternet::Init() {
  screen_parts::Hook(buttonContinue.Get(), this, &ScreenNoInternet::OnButtonContinue, TYPE_NAME,
                     "buttonContinue");
  UIWindow::Init();
}

void ScreenNoInternet::SetActions(std::function<void()> onContinue) {
  OnContinue = std::move(onContinue);
}

void ScreenNoInternet::OnButtonContinue() {
  // Hiding comes first, so a callback that shows this window again is not undone by this call.
  Hide(false);
  screen_parts::Invoke(OnContinue);
}

}  // namespace game
