#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class ObjectExtensions {
 public:
  static bool IsInLayerMask_(const engine::GameObject& gameObject, uint32_t layerMask);
  // The object and every descendant, inactive ones included.
  static void ChangeLayerInChildren_(engine::GameObject& gameObject, int newLayer);

  template <class T>
  static std::vector<T*> GetComponentsInChildren_(const engine::GameObject& gameObject,
                                                  bool includeInactive, bool skipSelf) {
    std::vector<T*> found = gameObject.GetComponentsInChildren<T>(includeInactive);
    if (skipSelf) {
      std::erase_if(found, [&](T* c) { return c->GetGameObject() == &gameObject; });
    }
    return found;
  }

  // Home of the self-creating services: a new object of that name, kept across scene loads,
  // carrying a new T.
  template <class T>
  static T* CreateKept_(std::string name) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
  }

  template <class T>
  static T* GetOrAddComponent_(engine::GameObject& gameObject) {
    if (T* existing = gameObject.GetComponent<T>()) return existing;
    return gameObject.AddComponent<T>();
  }
};

}  // namespace game
