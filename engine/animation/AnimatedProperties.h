#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Float properties of component types that clips may animate, named "<TypeName>.<property>" in a
// clip (TypeName as templates spell it). Register at start-up, like template components.
class AnimatedProperties {
 public:
  using Setter = std::function<void(Component&, float)>;

  template <class T>
  static void Add(std::string property, float T::*member) {
    Add(ComponentType::Of<T>().name, std::move(property),
        [member](Component& c, float value) { static_cast<T&>(c).*member = value; });
  }
  template <class T>
  static void Add(std::string property, void (T::*setter)(float)) {
    Add(ComponentType::Of<T>().name, std::move(property),
        [setter](Component& c, float value) { (static_cast<T&>(c).*setter)(value); });
  }

  // Null when that type registered no such property.
  static const Setter* Find(std::string_view typeName, std::string_view property);

 private:
  static void Add(const std::string& typeName, std::string property, Setter setter);
};

}  // namespace engine
