#include "src/states/LoadingHooks.h"

#include "src/ball/Gameplay.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"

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

LoadingHooks MakeGameHooks() {
  LoadingHooks hooks;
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
