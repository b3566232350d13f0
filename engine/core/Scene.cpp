/*
 * Owns game objects in an unordered array, while a separate list of raw pointers keeps the roots
 * in hierarchy order. An object remembers its array position and a root its likely slot in the
 * list, which makes removal from storage, and usually the root index lookup, independent of scene
 * size. Lookups by name or path start from the root list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string sceneName, bool isLive, Engine* owner)
    : name(std::move(sceneName)), live(isLive), engine(owner) {}

Scene::~Scene() {
  roots.clear();
  objects.clear();
}

GameObject* Scene::NewObject(std::string objectName) {
  objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(objectName), this)));
  objects.back()->storageIndex = objects.size() - 1;
  return objects.back().get();
}

void Scene::AddRoot(GameObject* object, int index) {
  if (index < 0 || index > static_cast<int>(roots.size())) {
    roots.push_back(object);
    // Only an append sets the slot. An insertion shifts the roots behind it and leaves their slots
    // stale until RootIndex corrects them.
    object->transform->siblingSlot = static_cast<int>(roots.size()) - 1;
  } else {
    roots.insert(roots.begin() + index, object);
  }
}

void Scene::RemoveRoot(GameObject* object) { std::erase(roots, object); }

int Scene::RootIndex(const GameObject* object) const {
  // A checked cache, as in Transform::GetSiblingIndex.
  const int slot = object->transform->siblingSlot;
  // With D inserted before A and B, A still holds slot 0 but finds D there, so the scan below
  // runs.
  if (slot >= 0 && slot < static_cast<int>(roots.size()) &&
      roots[static_cast<size_t>(slot)] == object) {
    return slot;
  }
  int found = -1;
  for (size_t i = 0; i < roots.size(); ++i) {
    // The scan does not stop at the match: it refreshes the slots of all roots, so the next
    // lookups hit the cache.
    roots[i]->transform->siblingSlot = static_cast<int>(i);
    if (roots[i] == object) found = static_cast<int>(i);
  }
  return found;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  size_t index = object->storageIndex;
  // Yields null for an object this scene does not store, as its index then leads to another object
  // or past the end.
  if (index >= objects.size() || objects[index].get() != object) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(objects[index]);
  // Storage order does not matter (the hierarchy keeps the order): swap-remove.
  if (index + 1 != objects.size()) {
    // Releasing index 1 of 4 moves the object at 3 into 1 and updates its index. For the last
    // element this must be skipped, as its pointer has already been moved out.
    objects[index] = std::move(objects.back());
    objects[index]->storageIndex = index;
  }
  objects.pop_back();
  return owned;
}

GameObject* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    // "A/B/C" splits into root "A" and the path "B/C". Several roots may be named "A"; each is
    // tried in order until one holds an acceptable match.
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (GameObject* root : roots) {
      if (root->GetName() != rootName) continue;
      if (!includeInactive && !root->IsActiveInHierarchy()) continue;
      Transform* found = root->GetTransform()->Find(rest);
      if (found && (includeInactive || found->GetGameObject()->IsActiveInHierarchy())) {
        return found->GetGameObject();
      }
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* root : roots) {
    root->VisitTree(includeInactive, [&](const GameObject& go) {
      if (go.GetName() == nameOrPath) found = const_cast<GameObject*>(&go);
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

}  // namespace engine
