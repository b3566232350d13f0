#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// The order in which a search of a scene (FindObjectsOfType) visits components: roots in order,
// each object before its children, an object's components in their order.
struct SceneOrder {
  // Whether a comes first; both on objects linked into the same scene.
  static bool Before(const Component& a, const Component& b);
};

// Components kept in scene order without searching the scene: the system that holds them adds
// each as it is enabled and removes it as it is disabled. Adding costs a binary search; reading
// sorts only after the hierarchy was rearranged (Scene::OrderVersion) or an addition arrived
// while it was. The holder makes sure a component is added once.
template <class T>
class SceneOrderedList {
 public:
  void Add(T& item) {
    Scene* itemScene = item.GetGameObject()->GetScene();
    if (items.empty()) {
      scene = itemScene;
      items.push_back(&item);
      sorted = true;
      sortedAt = scene->OrderVersion();
      return;
    }
    if (!sorted || scene->OrderVersion() != sortedAt) {
      items.push_back(&item);
      sorted = false;
      return;
    }
    // Objects enabled as they are built come last in the scene too: one comparison.
    if (SceneOrder::Before(*items.back(), item)) {
      items.push_back(&item);
      return;
    }
    items.insert(std::upper_bound(items.begin(), items.end(), &item, Less), &item);
  }

  void Remove(T& item) {
    auto it = std::find(items.begin(), items.end(), &item);
    if (it != items.end()) items.erase(it);
  }

  const std::vector<T*>& Items() {
    if (!items.empty() && (!sorted || scene->OrderVersion() != sortedAt)) {
      std::sort(items.begin(), items.end(), Less);
      sorted = true;
      sortedAt = scene->OrderVersion();
    }
    return items;
  }

  size_t Size() const { return items.size(); }

 private:
  static bool Less(const T* a, const T* b) { return SceneOrder::Before(*a, *b); }

  std::vector<T*> items;
  Scene* scene = nullptr;
  bool sorted = true;
  uint64_t sortedAt = 0;
};

}  // namespace engine
