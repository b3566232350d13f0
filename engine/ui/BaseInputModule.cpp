/*
 * Looks the event system up anew on each call, caching nothing.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/ui/EventSystem.h"

namespace engine {

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

}  // namespace engine
