#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

// Holds game objects. A live scene is the running world whose objects receive engine callbacks;
// a dormant scene holds templates (loaded resources) that only ever get copied.
class Scene {
 public:
  Scene(std::string name, bool live, Engine* engine);
  // Frees the objects without callbacks; the engine destroys live objects properly first.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return name; }
  bool IsLive() const { return live; }
  Engine* GetEngine() const { return engine; }

  const std::vector<GameObject*>& GetRootObjects() const { return roots; }
  size_t ObjectCount() const { return objects.size(); }
  // Counts the rearrangements of the hierarchy (reparenting, sibling moves), the only changes
  // that can reorder objects already in it; adding and removing objects leave the others'
  // order as it was. Lists kept in scene order re-sort when it moves (SceneOrder.h).
  uint64_t OrderVersion() const { return orderVersion; }

  // The first object with that name (or '/' path from a root), roots in order then depth-first.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  friend GameObject* Instantiate(const GameObject*, Transform*, bool);

  GameObject* NewObject(std::string objectName);
  void AddRoot(GameObject* object, int index = -1);
  void RemoveRoot(GameObject* object);
  // -1 when it is not a root of this scene.
  int RootIndex(const GameObject* object) const;
  void OrderChanged() { ++orderVersion; }
  std::unique_ptr<GameObject> Release(GameObject* object);

  std::string name;
  bool live;
  Engine* engine;
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
  uint64_t orderVersion = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (GameObject* root : roots) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (GameObject* root : roots) {
    for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  }
  return found;
}

}  // namespace engine
