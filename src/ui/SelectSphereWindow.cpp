/*
 * Routes the close button's click to a handler that hides the window, then runs the one callback
 * its owner stored through SetListeners.
 */
#include "src/ui/SelectSphereWindow.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void SelectSphereWindow::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClose.Get(), this, &SelectSphereWindow::OnButtonClose, TYPE_NAME,
                     "buttonClose");
}

void SelectSphereWindow::SetListeners(std::function<void()> onClose) {
  OnClose = std::move(onClose);
}

void SelectSphereWindow::OnButtonClose() {
  Hide(false);
  screen_parts::Invoke(OnClose);
}

}  // namespace game
