#pragma once

#include <string_view>
#include <tuple>

#include "src/ui/UIWindow.h"

namespace game {

// The no-network lock's cover: a message without buttons, shown and hidden by the lock alone.
class ScreenNoInternetLock : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenNoInternetLock";

  // Gives the lock its window: the registry's screenNoInternetLock, shown and hidden with its
  // transition. Without a registry or that window the lock covers nothing (logged).
  static void InstallLockWindowHook();

  static constexpr auto Fields() { return UIWindow::Fields(); }
};

}  // namespace game
