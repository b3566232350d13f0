#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/MessageArg.h"

namespace engine {

class Component;
class ReferenceMap;

// Which engine callbacks a component type overrides; the engine only keeps a component in the
// per-frame lists whose callbacks its type actually implements.
enum CallbackBits : uint32_t {
  CALLBACK_UPDATE = 1u << 0,
  CALLBACK_LATE_UPDATE = 1u << 1,
  CALLBACK_FIXED_UPDATE = 1u << 2,
  CALLBACK_START = 1u << 3,
  CALLBACK_APPLICATION_PAUSE = 1u << 4,
  CALLBACK_APPLICATION_QUIT = 1u << 5,
  // Any of the trigger or collision callbacks: contacts are only put together for these.
  CALLBACK_TRIGGER = 1u << 6,
  CALLBACK_COLLISION = 1u << 7,
};

// Named operations of a component type, reached by delayed calls, messages and animation events.
class OperationTable {
 public:
  using Invoker = std::function<void(Component&, const MessageArg&)>;

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    operations[std::move(name)] = [method](Component& c, const MessageArg&) {
      (static_cast<T&>(c).*method)();
    };
  }
  template <class T>
  void Add(std::string name, void (T::*method)(const MessageArg&)) {
    operations[std::move(name)] = [method](Component& c, const MessageArg& arg) {
      (static_cast<T&>(c).*method)(arg);
    };
  }

  const Invoker* Find(std::string_view name) const {
    auto it = operations.find(name);
    return it == operations.end() ? nullptr : &it->second;
  }
  bool Empty() const { return operations.empty(); }

 private:
  std::map<std::string, Invoker, std::less<>> operations;
};

// Everything the engine knows about one component class: its name (for resource templates), how
// to create and copy it, which callbacks it implements, its named operations and how to point its
// references at the copies when an object tree is instantiated.
struct ComponentType {
  std::string name;
  std::type_index typeIndex = typeid(void);
  uint32_t callbacks = 0;
  std::unique_ptr<Component> (*create)() = nullptr;  // null when not default-constructible
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  void (*remapReferences)(Component&, const ReferenceMap&) = nullptr;
  OperationTable operations;
  const ComponentType* base = nullptr;  // set for types declared with a registered base

  bool Has(uint32_t bit) const { return (callbacks & bit) != 0; }

  template <class T>
  static const ComponentType& Of();
};

// Type names for resource templates: explicit registration at start-up (static registration in a
// static library would be dropped by the linker).
class ComponentRegistry {
 public:
  template <class T>
  static void Register() {
    Add(ComponentType::Of<T>());
  }
  static void Add(const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
  static std::vector<std::string> Names();
};

namespace detail {
std::string ShortTypeName(const std::type_info& info);
}

}  // namespace engine
