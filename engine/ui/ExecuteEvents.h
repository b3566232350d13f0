#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Delivery of interface events to the handler components of objects.
class ExecuteEvents {
 public:
  // True when an enabled component of the object implements the handler.
  template <class Handler>
  static bool CanHandle(const GameObject* target) {
    if (!target || !target->IsAlive() || !target->IsActiveInHierarchy()) return false;
    for (const auto& component : target->Components()) {
      if (component->IsAlive() && component->IsActiveAndEnabled() &&
          dynamic_cast<Handler*>(component.get())) {
        return true;
      }
    }
    return false;
  }

  // Calls the handler on every enabled component of the object that implements it. Handlers may
  // destroy objects or add components: the set is taken first, and a component destroyed by an
  // earlier handler is skipped. Returns whether any handler ran.
  template <class Handler, class Data, class Arg>
  static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Arg&)) {
    if (!CanHandle<Handler>(target)) return false;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->Components()) {
      if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(component.get());
    }
    bool handled = false;
    for (const Ref<Component>& receiver : receivers) {
      Component* component = receiver.Get();
      if (!component || !component->IsActiveAndEnabled()) continue;
      (dynamic_cast<Handler*>(component)->*method)(data);
      handled = true;
    }
    return handled;
  }

  // The object itself or its nearest parent that can handle the event; null when none can.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->GetTransform() : nullptr; t; t = t->GetParent()) {
      if (CanHandle<Handler>(t->GetGameObject())) return t->GetGameObject();
    }
    return nullptr;
  }

  // Sends the event to the nearest handler up the hierarchy; returns the object that took it.
  template <class Handler, class Data, class Arg>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Arg&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute(handler, data, method);
    return handler;
  }
};

}  // namespace engine
