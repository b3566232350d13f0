/*
 * Declares two events shared by the whole program, with a static accessor to reach each and a
 * static Fire method to raise it. No EventManager object is needed for either, and all components
 * see the same events.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Scene-wide notifications that content may hook into.
class EventManager : public engine::Component {
 public:
  using TestHandler = std::function<void(const std::string&, const std::string&)>;
  using SimpleEventHandler = std::function<void()>;

  static engine::OwnedEvent<EventManager, const std::string&, const std::string&>& OnTest();
  static engine::OwnedEvent<EventManager>& OnWorldUpdated();

  static void FireTest(const std::string& testValue1, const std::string& testValue2);
  static void FireWorldUpdated();
};

}  // namespace game
