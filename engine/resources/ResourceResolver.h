#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonReadContext.h"

namespace engine {

class GameObject;
class Mesh;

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
  // The mesh of a side file once read for this document: every field naming the file shares it,
  // as they shared it when the document was written.
  std::shared_ptr<Mesh>& SideMesh(const std::string& file) { return sideMeshes[file]; }

 private:
  std::map<std::string, std::shared_ptr<Mesh>> sideMeshes;
};

}  // namespace engine
