#pragma once

#include "engine/core/Component.h"

namespace engine {

class EventSystem;

// Turns the frame's input into interface events. It sits on the event system's object, which
// drives it once per frame while the event system is enabled.
class BaseInputModule : public Component {
 public:
  virtual void Process() = 0;
  // The event system went off: every press, drag and hover ends, so nothing stays pressed.
  virtual void DeactivateModule() {}
  virtual bool IsPointerOverGameObject(int pointerId) const = 0;

  // A module switched off on its own lets go too: a release it cannot see must not leave a
  // press or a drag hanging.
  void OnDisable() override { DeactivateModule(); }

 protected:
  EventSystem* GetEventSystem() const;
};

}  // namespace engine
