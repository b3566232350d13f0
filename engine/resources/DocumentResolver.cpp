/*
 * Resolves object references in a document that is not a template: only the template form can be
 * met, and each failure is reported through the context with a null result.
 */
#include "engine/resources/DocumentResolver.h"

#include "engine/resources/Resources.h"

namespace engine {

DocumentResolver::DocumentResolver(const std::filesystem::path& file)
    : folder(file.parent_path()) {}

GameObject* DocumentResolver::ResolveObject(const nlohmann::ordered_json& reference,
                                            JsonReadContext& context) {
  // Caught here so that a "ref" gets its own message rather than the general one about shape.
  if (reference.is_object() && reference.contains("ref")) {
    context.Fail("object references need a template document");
    return nullptr;
  }
  return ResolveTemplate(reference, context);
}

GameObject* DocumentResolver::ResolveTemplate(const nlohmann::ordered_json& reference,
                                              JsonReadContext& context) {
  // Checked in this order because indexing a missing key of a const object is undefined, and get
  // would throw on a non-string.
  if (!reference.is_object() || !reference.contains("template") ||
      !reference["template"].is_string()) {
    context.Fail("expected null, {\"ref\": path} or {\"template\": path}");
    return nullptr;
  }
  std::string path = reference["template"].get<std::string>();
  GameObject* found = Resources::LoadTemplate(path);
  if (!found) context.Fail("template '" + path + "' is missing or did not load");
  return found;
}

}  // namespace engine
