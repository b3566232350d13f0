/*
 * Connects the ok button to a handler that hides the window without an instant close.
 */
#include "src/ui/ConsentErrorWindow.h"

#include "src/ui/ScreenParts.h"

namespace game {

void ConsentErrorWindow::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonOk.Get(), this, &ConsentErrorWindow::OnButtonOk, TYPE_NAME, "buttonOk");
}

void ConsentErrorWindow::OnButtonOk() { Hide(false); }

}  // namespace game
