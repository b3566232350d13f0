/*
 * Maps type names to the component descriptions that ComponentType::Of builds, and derives a short
 * name for classes that declare none. The map holds plain pointers, so a registered description
 * must live as long as the program uses it.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {
std::map<std::string, const ComponentType*, std::less<>>& Registry() {
  // Created at the first call, so it exists whichever caller comes first.
  static std::map<std::string, const ComponentType*, std::less<>> registry;
  return registry;
}
}  // namespace

void ComponentRegistry::Add(const ComponentType& type) {
  auto [it, inserted] = Registry().emplace(type.name, &type);
  // Registering the same type twice is silent; for two different types the first one keeps the
  // name.
  if (!inserted && it->second != &type) {
    Log::Error("[ComponentRegistry] two component types are named '" + type.name + "'");
  }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Registry()) names.push_back(name);
  return names;
}

std::string detail::ShortTypeName(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : info.name();
  // The demangler allocates its result with malloc; on failure this frees null, which does
  // nothing.
  std::free(demangled);
  // Drop namespaces (and anything before the last "::" that is not inside template brackets).
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    // For "engine::Slot<engine::Item>" the cut moves to 8 at the first "::" and stays there, since
    // the second lies at depth 1, giving "Slot<engine::Item>".
    if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace engine
