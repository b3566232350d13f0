/*
 * Plugs a captureless callback into NoNetManager that passes each shown flag on to the lock
 * window.
 */
#include "src/ui/ScreenNoInternetLock.h"

#include "engine/base/Log.h"
#include "src/economy/NoNetManager.h"
#include "src/ui/UI.h"

namespace game {

void ScreenNoInternetLock::InstallLockWindowHook() {
  NoNetManager::showLockWindow = [](bool shown) {
    // The window is looked up on each call, so one registered after installation is still found.
    UI* registry = UI::Instance();
    ScreenNoInternetLock* window = registry ? registry->screenNoInternetLock.Get() : nullptr;
    if (!window) {
      engine::Log::Warning("[ScreenNoInternetLock] no lock window to " +
                           std::string(shown ? "show" : "hide"));
      return;
    }
    window->Show(shown, false);
  };
}

}  // namespace game
