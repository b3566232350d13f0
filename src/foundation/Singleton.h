#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// Base of a component of which the scene holds one instance. Instance finds it lazily and never
// creates one: read it only once the object exists and is active.
template <class T>
class Singleton : public CustomBehaviour {
 public:
  // None while no active object carries a T; searched again once the found one is destroyed.
  static T* Instance() {
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<T>();
    return _instance.Get();
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace game
