#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/foundation/ResourceHandler.h"

namespace game {

// Instances of one template, reused between levels (finish gates, no-network spawnpoint markers,
// environment portals). The last free entry is handed out first; when none is free a new
// instance joins the pool. Returned objects wait deactivated under the pool's holder object,
// which is made on first use and made again when it was destroyed. Entries whose objects were
// destroyed elsewhere are dropped at the next operation, keeping objects and flags aligned.
// A returned object the pool never handed out is a stranger: warned about and destroyed.
template <class T>
class ResourcePool {
 public:
  struct Definition {
    std::string templatePath;
    std::string holderName;
    // The warning for a stranger: typeName + " not found in pool: " + the object's text.
    std::string typeName;
    // A new instance goes under the holder; otherwise it stays where it was made.
    bool newUnderHolder = true;
    // Runs on every take, for a reused and a new object alike.
    std::function<void(T&)> onTake;
    // A single return runs these before and after putting the object under the holder.
    std::function<void(T&)> beforeReparent;
    std::function<void(T&)> afterReparent;
  };

  explicit ResourcePool(Definition poolDefinition) : definition(std::move(poolDefinition)) {}

  // None only when a new instance is needed and the template (or its T) is missing (logged). A
  // reused object keeps the active state it was returned with.
  T* Get() {
    Check();
    size_t lastFree = objects.size();
    for (size_t i = 0; i < used.size(); ++i) {
      if (!used[i]) lastFree = i;
    }
    T* object = nullptr;
    if (lastFree < objects.size()) {
      used[lastFree] = true;
      object = objects[lastFree].Get();
    } else {
      object = Create();
      if (!object) return nullptr;
      objects.emplace_back(object);
      used.push_back(true);
    }
    if (definition.onTake) definition.onTake(*object);
    return object;
  }

  // Returning none does nothing; a second return of the same object changes nothing more.
  void Release(T* object) {
    Check();
    if (!object) return;
    bool found = false;
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i].Get() != object) continue;
      found = true;
      used[i] = false;
      if (definition.beforeReparent) definition.beforeReparent(*object);
      object->GetTransform()->SetParent(Parent(), true);
      if (definition.afterReparent) definition.afterReparent(*object);
      object->GetGameObject()->SetActive(false);
    }
    if (found) return;
    engine::Log::Warning(definition.typeName + " not found in pool: " + Text(*object));
    engine::Destroy(object->GetGameObject());
  }

  // The common steps only: flags cleared, under the holder, deactivated.
  void ReleaseAll() {
    Check();
    for (size_t i = 0; i < objects.size(); ++i) {
      used[i] = false;
      T* object = objects[i].Get();
      object->GetTransform()->SetParent(Parent(), true);
      object->GetGameObject()->SetActive(false);
    }
  }

  // Drops the entries whose objects were destroyed, from both lists at the same index.
  void Check() {
    size_t i = 0;
    while (i < objects.size()) {
      if (objects[i]) {
        ++i;
        continue;
      }
      objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
      used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // The holder of returned objects.
  engine::Transform* Parent() {
    if (!holder) holder = engine::GameObject::Create(definition.holderName);
    return holder->GetTransform();
  }

  // A new instance of the template, not yet in the pool.
  T* Create() {
    T* object = ResourceHandler::InstantiateWith<T>(definition.templatePath, "");
    if (object && definition.newUnderHolder) object->GetTransform()->SetParent(Parent(), true);
    return object;
  }

  const std::vector<engine::Ref<T>>& Objects() const { return objects; }
  const std::vector<bool>& Used() const { return used; }

  // "Name (Type)", as the warnings name objects.
  static std::string Text(const T& object) {
    return object.GetGameObject()->GetName() + " (" + engine::ComponentType::Of<T>().name + ")";
  }

 private:
  Definition definition;
  std::vector<engine::Ref<T>> objects;
  std::vector<bool> used;
  engine::Ref<engine::GameObject> holder;
};

}  // namespace game
