#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// The one reset of everything reached through Single: test fixtures call it so that no test sees
// what an earlier one left behind.
class Singles {
 public:
  Singles() = delete;

  // Forgets every held instance (the objects themselves are left alone) and makes every state
  // anew, in the storage it had, so references to it stay good.
  static void ResetForTests();

 private:
  template <class T>
  friend class Single;
  static void Track(void (*reset)());
};

// The one instance the game reaches by a class-wide name: every such name (AdController::Instance,
// Localization::instance, Singleton<T>::Instance, ...) is a thin spelling over this. For a scene
// component T it holds a Ref, so a destroyed instance reads as none:
// - Get: the held instance or none; Find also looks for the scene's active one and keeps it;
//   GetOrCreate makes one with the given maker when none is held.
// - Claim (from Awake): the first instance wins while it lives; Set: the last one wins; Release
//   (from OnDestroy): gives the place up when this instance holds it.
// For any other T, State is the one value of T for the run, made on first use: the state of a
// class that is all static.
template <class T>
class Single {
  static constexpr bool IS_OBJECT = std::is_base_of_v<engine::Object, T>;

 public:
  Single() = delete;

  static T* Get() requires IS_OBJECT {
    Tracked();
    return held.Get();
  }

  static T* Find() requires IS_OBJECT {
    if (!Get()) held = engine::GameObject::FindObjectOfType<T>();
    return held.Get();
  }

  template <class Make>
  static T* GetOrCreate(Make make) requires IS_OBJECT {
    if (!Get()) held = make();
    return held.Get();
  }

  // False (and nothing changes) while another live instance holds the place.
  static bool Claim(T* instance) requires IS_OBJECT {
    T* current = Get();
    if (current && current != instance) return false;
    held = instance;
    return true;
  }

  static void Set(T* instance) requires IS_OBJECT {
    Tracked();
    held = instance;
  }

  static void Release(T* instance) requires IS_OBJECT {
    if (Get() == instance) held = nullptr;
  }

  static T& State() requires(!IS_OBJECT) {
    Tracked();
    if (!value) value.emplace();
    return *value;
  }

 private:
  static void Tracked() {
    static const bool tracked = (Singles::Track(&Reset), true);
    (void)tracked;
  }

  static void Reset() {
    if constexpr (IS_OBJECT) {
      held = nullptr;
    } else if (value) {
      value.emplace();
    }
  }

  struct None {};
  static inline std::conditional_t<IS_OBJECT, engine::Ref<T>, None> held{};
  static inline std::conditional_t<IS_OBJECT, None, std::optional<T>> value{};
};

}  // namespace game
