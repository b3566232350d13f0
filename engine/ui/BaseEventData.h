#pragma once

namespace engine {

class EventSystem;

// What every interface event carries. A handler that consumes the event marks it used, so the
// sender can tell whether anyone acted on it (a submit the input field already took is not sent
// on as a click).
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;

  EventSystem* GetEventSystem() const { return eventSystem; }
  void Use() { used = true; }
  bool IsUsed() const { return used; }
  void Reset() { used = false; }

 private:
  EventSystem* eventSystem;
  bool used = false;
};

}  // namespace engine
