#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/Single.h"

namespace game {

class Level;
class SharedData;

// The no-network lock: while switched on, covers the game with the no-internet window whenever
// the device has no network and keeps spawnpoints from being taken. The game creates it at
// start-up and never switches it on; its level bookkeeping runs regardless.
class NoNetManager : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "NoNetManager";

  static inline engine::OwnedEvent<NoNetManager> OnScreenLocked;
  static inline engine::OwnedEvent<NoNetManager> OnScreenUnlocked;

  // Set by the level runtime: hands every no-network spawnpoint marker back to its pool.
  static inline std::function<void()> releaseSpawnpointNoNetObjects;
  // Set by the interface: shows or hides the no-internet lock window (animated, not instant).
  static inline std::function<void(bool shown)> showLockWindow;

  // Replaces any existing manager with a fresh one, switched off.
  static void Init(SharedData* shared);
  static NoNetManager* instance() { return Single<NoNetManager>::Get(); }
  // No-op without a manager.
  static void SetActive(bool state);
  // Spawnpoints are refused only while the lock is on and the device is offline.
  static bool spawnpointsActive();
  // A different level than the remembered one frees the markers of the old one. No-op without a
  // manager.
  static void SetCurrentLevel(Level* level);

  bool IsActive() const { return isActive; }
  bool IsScreenLocked() const { return screenLocked; }
  SharedData* Shared() const { return shared; }

  void LateUpdate() override;

 private:
  bool isActive = false;
  bool isOnline = false;
  Level* currentLevel = nullptr;
  SharedData* shared = nullptr;
  bool screenLocked = false;
};

}  // namespace game
