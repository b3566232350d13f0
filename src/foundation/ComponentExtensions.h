/*
 * Forwards to ObjectExtensions with the component's own game object, which is dereferenced and so
 * must not be null.
 */
#pragma once

#include "engine/core/Component.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

class ComponentExtensions {
 public:
  template <class T>
  static T* GetOrAddComponent_(const engine::Component& component) {
    return ObjectExtensions::GetOrAddComponent_<T>(*component.GetGameObject());
  }
};

}  // namespace game
