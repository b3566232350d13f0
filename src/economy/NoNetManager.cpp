/*
 * Runs the no-internet lock from a single kept manager, which the static calls look up each time.
 * LateUpdate compares the connection with screenLocked, so the window hook and the event fire once
 * per change rather than every frame.
 */
#include "src/economy/NoNetManager.h"

#include "engine/core/GameObject.h"
#include "src/economy/InternetConnection.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/Single.h"

namespace game {

void NoNetManager::Init(SharedData* shared) {
  if (NoNetManager* old = instance()) engine::Destroy(old->GetGameObject());
  NoNetManager* manager = ObjectExtensions::CreateKept_<NoNetManager>("NoNetManager");
  manager->shared = shared;
  Single<NoNetManager>::Set(manager);
}

void NoNetManager::SetActive(bool state) {
  if (NoNetManager* manager = instance()) manager->isActive = state;
}

bool NoNetManager::spawnpointsActive() {
  const NoNetManager* manager = instance();
  // isOnline starts false, so after switching on, spawnpoints are refused until LateUpdate has
  // first found a connection.
  return !manager || !(manager->isActive && !manager->isOnline);
}

void NoNetManager::SetCurrentLevel(Level* level) {
  NoNetManager* manager = instance();
  if (!manager) return;
  // Levels are compared by address only. The markers go back before the new level is remembered.
  if (level != manager->currentLevel && releaseSpawnpointNoNetObjects) {
    releaseSpawnpointNoNetObjects();
  }
  manager->currentLevel = level;
}

void NoNetManager::LateUpdate() {
  if (!isActive) return;
  isOnline = InternetConnection::isInternetReachable();
  if (isOnline && screenLocked) {
    screenLocked = false;
    if (showLockWindow) showLockWindow(false);
    OnScreenUnlocked.Raise();
  } else if (!isOnline && !screenLocked) {
    screenLocked = true;
    if (showLockWindow) showLockWindow(true);
    OnScreenLocked.Raise();
  }
}

}  // namespace game
