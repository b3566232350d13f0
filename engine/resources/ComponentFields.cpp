#include "engine/resources/ComponentFields.h"

namespace engine {
namespace {
std::map<std::string, ComponentFields::Reader, std::less<>>& Readers() {
  static std::map<std::string, ComponentFields::Reader, std::less<>> readers;
  return readers;
}
}  // namespace

void ComponentFields::Add(const std::string& typeName, Reader reader) {
  Readers()[typeName] = reader;
}

const ComponentFields::Reader* ComponentFields::Find(std::string_view typeName) {
  auto it = Readers().find(typeName);
  return it == Readers().end() ? nullptr : &it->second;
}

}  // namespace engine
