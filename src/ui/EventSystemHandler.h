#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/EventSystem.h"

namespace game {

// Lets a screen that can open on its own bring an event system: on its first frame it switches
// handledEventSystem on as the current one, but only when no other is current, so there is never
// a second one taking the same taps.
class EventSystemHandler : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "EventSystemHandler";

  engine::Ref<engine::EventSystem> handledEventSystem;

  void Start() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("handledEventSystem", &EventSystemHandler::handledEventSystem));
  }
};

}  // namespace game
