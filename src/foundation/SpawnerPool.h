#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The reuse pool behind a spawner's emitted objects: the first free entry is handed out, and a
// new object is made only when every entry is in use. It never shrinks and never destroys, moves
// or deactivates what it holds; the spawner does that.
template <class T>
class SpawnerPool {
 public:
  using CreateObject = std::function<T()>;

  explicit SpawnerPool(CreateObject createObject) : create(std::move(createObject)) {}

  T GetObject() {
    for (size_t i = 0; i < objects.size(); ++i) {
      if (isUsed[i]) continue;
      isUsed[i] = true;
      return objects[i];
    }
    objects.push_back(create());
    isUsed.push_back(true);
    return objects.back();
  }

  // Every entry equal to the object is free again; an object the pool does not hold is warned
  // about and changes nothing.
  void ReleaseObject(const T& object) {
    bool found = false;
    for (size_t i = 0; i < objects.size(); ++i) {
      if (objects[i] != object) continue;
      isUsed[i] = false;
      found = true;
    }
    if (!found) engine::Log::Warning("Object not found in pool: " + Text(object));
  }

  const std::vector<T>& Objects() const { return objects; }
  const std::vector<bool>& IsUsed() const { return isUsed; }

 private:
  static std::string Text(const T& object) {
    if constexpr (std::is_pointer_v<T> &&
                  std::is_base_of_v<engine::Component, std::remove_pointer_t<T>>) {
      if (!object || !object->GetGameObject()) return "null";
      return object->GetGameObject()->GetName();
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(object);
    } else {
      return "(object)";
    }
  }

  std::vector<T> objects;
  std::vector<bool> isUsed;
  CreateObject create;
};

}  // namespace game
