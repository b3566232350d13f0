#include "src/foundation/EventManager.h"

namespace game {

engine::Event<const std::string&, const std::string&>& EventManager::OnTest() {
  static engine::Event<const std::string&, const std::string&> event;
  return event;
}

engine::Event<>& EventManager::OnWorldUpdated() {
  static engine::Event<> event;
  return event;
}

void EventManager::FireTest(const std::string& testValue1, const std::string& testValue2) {
  OnTest().Raise(testValue1, testValue2);
}

void EventManager::FireWorldUpdated() { OnWorldUpdated().Raise(); }

}  // namespace game
