#include "engine/resources/DocumentResolver.h"

#include "engine/resources/Resources.h"

namespace engine {

DocumentResolver::DocumentResolver(const std::filesystem::path& file)
    : folder(file.parent_path()) {}

GameObject* DocumentResolver::ResolveObject(const nlohmann::ordered_json& spec,
                                            JsonReadContext& context) {
  if (spec.is_object() && spec.contains("ref")) {
    context.Fail("object references need a template document");
    return nullptr;
  }
  return ResolveTemplate(spec, context);
}

GameObject* DocumentResolver::ResolveTemplate(const nlohmann::ordered_json& spec,
                                              JsonReadContext& context) {
  if (!spec.is_object() || !spec.contains("template") || !spec["template"].is_string()) {
    context.Fail("expected null, {\"ref\": path} or {\"template\": path}");
    return nullptr;
  }
  std::string path = spec["template"].get<std::string>();
  GameObject* found = Resources::LoadTemplate(path);
  if (!found) context.Fail("template '" + path + "' is missing or did not load");
  return found;
}

}  // namespace engine
