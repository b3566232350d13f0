#include "src/ui/EventSystemHandler.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace game {

void EventSystemHandler::Start() {
  if (engine::EventSystem::Current()) return;
  if (!handledEventSystem) {
    engine::Log::Warning("[EventSystemHandler] " + GetGameObject()->GetName() +
                         ": no event system is current and none is set to install");
    return;
  }
  // The first enabled event system on an active object is the current one.
  handledEventSystem->SetEnabled(true);
  handledEventSystem->GetGameObject()->SetActive(true);
}

}  // namespace game
