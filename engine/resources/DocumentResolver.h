#pragma once

#include <filesystem>

#include "engine/resources/ResourceResolver.h"

namespace engine {

// Resolves references of a resource document that holds no objects of its own (a data asset):
// other templates by path and side files next to it.
class DocumentResolver : public ResourceResolver {
 public:
  explicit DocumentResolver(const std::filesystem::path& file);
  GameObject* ResolveObject(const nlohmann::ordered_json& reference,
                            JsonReadContext& context) override;
  const std::filesystem::path& DocumentFolder() const override { return folder; }

 protected:
  // {"template": "Prefabs/X"}.
  GameObject* ResolveTemplate(const nlohmann::ordered_json& reference, JsonReadContext& context);

 private:
  std::filesystem::path folder;
};

}  // namespace engine
