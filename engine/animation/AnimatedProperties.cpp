/*
 * Keeps one process-wide table from type name to property name to setter, which Add fills and Find
 * searches with string views.
 */
#include "engine/animation/AnimatedProperties.h"

#include <map>

namespace engine {

namespace {

using Table = std::map<std::string, std::map<std::string, AnimatedProperties::Setter, std::less<>>,
                       std::less<>>;

// Built on first use, so registrations made during static initialisation work too.
Table& Properties() {
  static Table table;
  return table;
}

}  // namespace

void AnimatedProperties::Add(const std::string& typeName, std::string property, Setter setter) {
  // Registering the same name again replaces the earlier setter.
  Properties()[typeName][std::move(property)] = std::move(setter);
}

const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view typeName,
                                                           std::string_view property) {
  auto byType = Properties().find(typeName);
  if (byType == Properties().end()) return nullptr;
  auto found = byType->second.find(property);
  return found == byType->second.end() ? nullptr : &found->second;
}

}  // namespace engine
