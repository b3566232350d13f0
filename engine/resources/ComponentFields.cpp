/*
 * Keeps the field readers and writers of component types in two maps keyed by type name, filled by
 * Add and searched by the two finders.
 */
#include "engine/resources/ComponentFields.h"

namespace engine {
namespace {
// Built on first call, so registration works even during static initialisation.
std::map<std::string, ComponentFields::Reader, std::less<>>& Readers() {
  static std::map<std::string, ComponentFields::Reader, std::less<>> readers;
  return readers;
}
std::map<std::string, ComponentFields::Writer, std::less<>>& Writers() {
  static std::map<std::string, ComponentFields::Writer, std::less<>> writers;
  return writers;
}
}  // namespace

void ComponentFields::Add(const std::string& typeName, Reader reader, Writer writer) {
  Readers()[typeName] = reader;
  Writers()[typeName] = writer;
}

const ComponentFields::Writer* ComponentFields::FindWriter(std::string_view typeName) {
  auto it = Writers().find(typeName);
  return it == Writers().end() ? nullptr : &it->second;
}

// Null for an unregistered name. Map entries do not move, so the pointer outlasts later additions.
const ComponentFields::Reader* ComponentFields::Find(std::string_view typeName) {
  auto it = Readers().find(typeName);
  return it == Readers().end() ? nullptr : &it->second;
}

}  // namespace engine
