#include "src/states/LoadingHooks.h"

#include "src/ball/Gameplay.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/upper/AdController.h"

namespace game {
namespace {

// Step 8: the hub of the scene or of its template; the step waits until it has started.
void LoadGameplay(SharedData& shared, const LoadingHooks::WaitForLoaded& waitForLoaded) {
  Gameplay* gameplay = ResourceHandler::LoadGameplay();
  if (!gameplay) return;  // the loader said why; the step goes on
  shared.gameplay = gameplay;
  gameplay->SetStandaloneMode(false);
  waitForLoaded(*gameplay);
  gameplay->Init();
}

// The consent step: the ad manager set up, then its banner asked for.
void InitializeAds(SharedData&) {
  AdController* ads = AdController::Instance();
  ads->Init();
  ads->LoadBanner();
}

LoadingHooks MakeGameHooks() {
  LoadingHooks hooks;
  hooks.initializeAds = InitializeAds;
  hooks.createPerformanceTuner = [] { AndroidPerformanceTunerManager::Instance(); };
  hooks.loadGameplay = LoadGameplay;
  return hooks;
}

}  // namespace

LoadingHooks& LoadingHooks::Game() {
  // Each controller's issue sets its hook here when it lands.
  static LoadingHooks hooks = MakeGameHooks();
  return hooks;
}

}  // namespace game
