/*
 * Connects two buttons: ok runs the stored listener, and policy opens the configured page. The ok
 * handler does not hide the window itself, so closing is up to the listener.
 */
#include "src/ui/ConsentWindow.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/PlatformServices.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ConsentWindow::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonOk.Get(), this, &ConsentWindow::OnButtonOk, TYPE_NAME, "buttonOk");
  screen_parts::Hook(buttonPolicy.Get(), this, &ConsentWindow::OnButtonPolicy, TYPE_NAME,
                     "buttonPolicy");
}

// Replaces the previous listener, so only the last one set runs.
void ConsentWindow::SetListeners(std::function<void()> onOk) { OnOk = std::move(onOk); }

void ConsentWindow::OnButtonOk() { screen_parts::Invoke(OnOk); }

void ConsentWindow::OnButtonPolicy() {
  if (privacyPolicyUrl.empty()) {
    engine::Log::Error("[ConsentWindow] no privacy policy page is set");
    return;
  }
  engine::PlatformServices::Get().Opener().OpenUrl(privacyPolicyUrl);
}

}  // namespace game
