/*
 * Each event is a static inside its accessor, created on first use, so handlers can be attached
 * before any component exists. The Fire methods raise the same instance the accessors return.
 */
#include "src/foundation/EventManager.h"

namespace game {

engine::OwnedEvent<EventManager, const std::string&, const std::string&>& EventManager::OnTest() {
  static engine::OwnedEvent<EventManager, const std::string&, const std::string&> event;
  return event;
}

engine::OwnedEvent<EventManager>& EventManager::OnWorldUpdated() {
  static engine::OwnedEvent<EventManager> event;
  return event;
}

void EventManager::FireTest(const std::string& testValue1, const std::string& testValue2) {
  OnTest().Raise(testValue1, testValue2);
}

void EventManager::FireWorldUpdated() { OnWorldUpdated().Raise(); }

}  // namespace game
