/*
 * Hooks the ok button once in Init and forwards presses to a stored callback, which can be
 * replaced later without hooking the button again.
 */
#include "src/ui/HelpChangeSphereWindow.h"

#include <utility>

#include "src/ui/ScreenParts.h"

namespace game {

void HelpChangeSphereWindow::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonOk.Get(), this, &HelpChangeSphereWindow::OnButtonOk, TYPE_NAME,
                     "buttonOk");
}

void HelpChangeSphereWindow::SetListeners(std::function<void()> onOk) { OnOk = std::move(onOk); }

void HelpChangeSphereWindow::OnButtonOk() { screen_parts::Invoke(OnOk); }

}  // namespace game
