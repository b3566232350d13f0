#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class ReferenceMap;
class Scene;
class Transform;

// A named object of a scene with a tag, a layer, an active flag, a transform and components.
// Objects of a live scene receive engine callbacks; objects of a dormant scene (templates loaded
// as resources) never do until they are instantiated into a live scene.
class GameObject final : public Object {
 public:
  // Creates an active object at the root of the scene (the running engine's live scene when none
  // is given).
  static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);

  // The first active object with that name in the live scene, searching roots in order and then
  // depth-first; a name with '/' is a path from a root object.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  // The first component of that type on an active object of the live scene (or any object).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& GetName() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& GetTag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }
  int GetLayer() const { return layer; }
  // Counts the layer changes of every object, so that what follows layers looks only then.
  static uint64_t LayerChangeCount() { return layerChanges; }
  void SetLayer(int value);
  bool IsStatic() const { return isStatic; }
  void SetStatic(bool value) { isStatic = value; }

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  Transform* GetTransform() const { return transform; }
  Scene* GetScene() const { return scene; }

  // Null (logged) on an object that was destroyed.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    if (destroyed) return static_cast<T*>(RefuseOnDestroyed(ComponentType::Of<T>()));
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), ComponentType::Of<T>());
    return raw;
  }
  // For resource templates: creates a component of a registered type by its descriptor.
  Component* AddComponent(const ComponentType& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components) {
      if (c->destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components) {
      if (c->destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
  }
  // This object first, then its children depth-first; inactive objects only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& go) {
      for (T* c : go.GetComponents<T>()) found.push_back(c);
      return true;
    });
    return found;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->Parent()) {
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Calls the named operation on every component of this object that declares it. Returns
  // whether one did; with requireReceiver an unanswered message is logged as an error.
  bool SendMessage(std::string_view operation, const MessageArg& arg = {},
                   bool requireReceiver = true);

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class SceneManager;

  friend GameObject* Instantiate(const GameObject*, Transform*, bool);
  friend void DontDestroyOnLoad(GameObject*);

  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component, const ComponentType& type);
  Component* RefuseOnDestroyed(const ComponentType& type) const;
  // Copies an object tree without running callbacks or linking the copy's root anywhere.
  static GameObject* CloneTree(const GameObject& original, Scene& target, ReferenceMap& map,
                               std::vector<Component*>& copies);
  GameObject* Parent() const;
  static const std::vector<GameObject*>& LiveRoots();
  // Visits this object and its descendants depth-first while the visitor returns true.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visitor) const;
  void UpdateActiveInHierarchy();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  static inline uint64_t layerChanges = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isStatic = false;
  bool dontDestroyOnLoad = false;
  bool destroyed = false;
  bool destroyPending = false;
  Scene* scene = nullptr;
  size_t storageIndex = 0;
  Transform* transform = nullptr;
  std::vector<std::unique_ptr<Component>> components;
};

// Destroys an object (with its children) or a component at the end of the frame, or after a
// delay in game seconds. Until then it still exists.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
  Destroy(static_cast<Object*>(ref.Get()), delay);
}
// Destroys at once: callbacks run now and every Ref reads as none on return.
void DestroyImmediate(Object* object);

// Copies an object tree into the live scene. The copy keeps the original's local pose (relative to
// the new parent when one is given, or the world pose with worldPositionStays), its active flags
// and its components; references inside the tree point into the copy. Creation callbacks run at
// once, in tree order, for the copies that are active in the hierarchy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
// Copies the component's object tree and returns the copy's matching component.
Component* InstantiateComponent(const Component* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original,
               Transform* parent = nullptr) requires std::is_base_of_v<Component, T> {
  return static_cast<T*>(InstantiateComponent(original, parent));
}

// Keeps a root object (and its tree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F>
bool GameObject::VisitTree(bool includeInactive, F&& visitor) const {
  if (destroyed || (!includeInactive && !activeInHierarchy)) return true;
  if (!visitor(*this)) return false;
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    if (!transform->GetChild(i)->GetGameObject()->VisitTree(includeInactive, visitor)) return false;
  }
  return true;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : LiveRoots()) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : LiveRoots()) {
    for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
