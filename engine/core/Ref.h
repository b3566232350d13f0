#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a scene object or component. It reads as none as soon as its target is
// destroyed, so code may always ask "does it still exist" of what it holds.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr(object) {
    // Qualified: a component may have a GetAnchor of its own (the hinge joint's anchor point).
    if (object) anchor = object->Object::GetAnchor();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return anchor && anchor->alive ? ptr : nullptr; }
  // Dereferencing a destroyed target is a programming error.
  T* operator->() const {
    T* object = Get();
    if (!object) throw std::logic_error("Ref: access to a destroyed or unset object");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  void Reset() {
    anchor.reset();
    ptr = nullptr;
  }

  // Compares live targets: two refs to destroyed objects are both none and so equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<detail::Anchor> anchor;
  T* ptr = nullptr;
};

}  // namespace engine
