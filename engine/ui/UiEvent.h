#pragma once

#include "engine/core/Event.h"

namespace engine {

// The event a widget exposes (onClick, onValueChanged ...). Listeners belong to the live widget
// that code wired: a copy made by instantiating a template starts with none, so a clone never
// calls into the original's owner.
template <class... Args>
class UiEvent : public Event<Args...> {
 public:
  UiEvent() = default;
  UiEvent(const UiEvent&) : Event<Args...>() {}
  UiEvent& operator=(const UiEvent&) { return *this; }
};

}  // namespace engine
