/*
 * Builds the description of a component class at compile time from what the class declares, so
 * that no type needs hand-written glue. Concepts test for the optional static members,
 * DetectCallbacks compares member pointer types to find overrides, and ComponentType::Of puts the
 * results into one static object per class.
 */
#pragma once

// Template part of ComponentType, included at the end of Component.h where Component is complete.

#include <type_traits>

#include "engine/core/ReferenceMap.h"

namespace engine {

namespace detail {

template <class T>
concept HasOperations = requires(OperationTable& table) {
  T::DeclareOperations(table);
};

template <class T>
concept HasTypeName = requires {
  T::TYPE_NAME;
};

template <class T>
concept HasFieldList = requires {
  T::Fields();
};

// Naming an inherited member gives a pointer typed by the class that declares it, so &T::Update is
// a Component pointer unless T or a base between them overrides it. A class that inherits an
// override thus gets the bit too. The callbacks must be accessible and not overloaded in T, or the
// expression does not compile.
template <class T>
constexpr uint32_t DetectCallbacks() {
  uint32_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
    bits |= CALLBACK_UPDATE;
  }
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
    bits |= CALLBACK_LATE_UPDATE;
  }
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
    bits |= CALLBACK_FIXED_UPDATE;
  }
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) {
    bits |= CALLBACK_START;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) {
    bits |= CALLBACK_APPLICATION_PAUSE;
  }
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) {
    bits |= CALLBACK_APPLICATION_QUIT;
  }
  using TriggerCallback = void (Component::*)(Collider*);
  // One override out of the three is enough, since they share a bit.
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCallback> ||
                !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCallback> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCallback>) {
    bits |= CALLBACK_TRIGGER;
  }
  using CollisionCallback = void (Component::*)(const Collision&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCallback> ||
                !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCallback> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCallback>) {
    bits |= CALLBACK_COLLISION;
  }
  return bits;
}

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  // Initialised once, at the first call for T; its address then serves as the identity that
  // ComponentRegistry::Add compares.
  static const ComponentType type = [] {
    ComponentType t;
    // An inherited TYPE_NAME counts as well, so a derived class needs its own to be registered
    // beside its base.
    if constexpr (detail::HasTypeName<T>) {
      t.name = std::string(T::TYPE_NAME);
    } else {
      t.name = detail::ShortTypeName(typeid(T));
    }
    t.typeIndex = typeid(T);
    t.callbacks = detail::DetectCallbacks<T>();
    // Otherwise create stays null, and the type cannot be made from its name alone.
    if constexpr (std::is_default_constructible_v<T>) {
      t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      t.clone = [](const Component& original) -> std::unique_ptr<Component> {
        // The cast is unchecked: the original must really be a T.
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    if constexpr (detail::HasFieldList<T>) {
      t.remapReferences = [](Component& c, const ReferenceMap& map) {
        map.RemapFields(static_cast<T&>(c));
      };
    }
    if constexpr (detail::HasOperations<T>) {
      T::DeclareOperations(t.operations);
    }
    return t;
  }();
  return type;
}

}  // namespace engine
