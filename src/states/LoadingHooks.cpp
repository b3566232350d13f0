#include "src/states/LoadingHooks.h"

#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/upper/AdController.h"

namespace game {

LoadingHooks& LoadingHooks::Game() {
  // Each controller's issue sets its hook here when it lands.
  static LoadingHooks hooks = [] {
    LoadingHooks game;
    game.initializeAds = [](SharedData&) {
      AdController* ads = AdController::Instance();
      ads->Init();
      ads->LoadBanner();
    };
    game.createPerformanceTuner = [] { AndroidPerformanceTunerManager::Instance(); };
    return game;
  }();
  return hooks;
}

}  // namespace game
