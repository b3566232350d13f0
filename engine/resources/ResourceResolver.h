#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/json/JsonReadContext.h"

namespace engine {

class GameObject;

// Resolves what a resource document refers to while it is read: objects of the same template by
// path ({"ref": "Child/Sub"}, "" for the root), other templates ({"template": "Prefabs/X"}) and
// side files next to the document ({"file": "Gate.mesh"}). Reached through
// JsonReadContext::User().
class ResourceResolver {
 public:
  virtual ~ResourceResolver() = default;
  // Reports a failure through the context and returns null when the reference does not resolve.
  virtual GameObject* ResolveObject(const nlohmann::ordered_json& reference,
                                    JsonReadContext& context) = 0;
  virtual const std::filesystem::path& DocumentFolder() const = 0;
};

}  // namespace engine
