#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;

// Base of every component attached to a game object. The engine calls the virtual callbacks
// below; override them as public members (the engine detects overrides at compile time and only
// visits components whose type implements a callback).
//
// Life cycle: Awake runs once when the component is created on, or instantiated with, an object
// that is active in the hierarchy, otherwise at the object's first activation; OnEnable follows
// whenever it becomes enabled and active; Start runs once before its first FixedUpdate or Update;
// OnDisable and OnDestroy mirror them.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject* GetGameObject() const { return gameObject; }
  Transform* GetTransform() const;
  const std::string& GetName() const;
  const std::string& GetTag() const;
  bool CompareTag(std::string_view tag) const;
  const ComponentType& GetType() const { return *type; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Frame-stepped routines owned by this component: they stop when its object is deactivated
  // (itself or a parent) or destroyed; disabling only the component does not stop them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed calls of this component's own named operations (declared in DeclareOperations), on
  // scaled game time. They are cancelled when the component is destroyed, not when disabled.
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view operation) const;

  // Engine callbacks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  // Contacts, dispatched after each physics step by the physics system to the components of the
  // collider's object and of its body's object. The records are copies, safe to keep.
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  virtual void OnTriggerExit(Collider* other) { (void)other; }
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

  // Called after an instantiated copy was made, with the map from original to copied objects, for
  // references that a type does not declare in its Fields().
  virtual void RemapReferences(const ReferenceMap& map) { (void)map; }

 private:
  friend class GameObject;
  friend class Engine;
  friend struct ComponentAccess;

  GameObject* gameObject = nullptr;
  const ComponentType* type = nullptr;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enableNotified = false;  // OnEnable delivered without its OnDisable yet
  bool destroyed = false;
  int routineCount = 0;
  int invokeCount = 0;
  int listSlots[6] = {-1, -1, -1, -1, -1, -1};  // positions in the engine's callback lists
};

}  // namespace engine

#include "engine/core/ComponentTypeImpl.h"
