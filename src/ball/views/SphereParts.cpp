/*
 * Builds a template path from the folder and the given path, makes an instance under the parent
 * and names it, or logs an error and gives null.
 */
#include "src/ball/views/SphereParts.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace game {

engine::GameObject* SphereParts::Load(std::string_view name, std::string_view path,
                                      engine::Transform* parent) {
  const engine::GameObject* part =
      engine::Resources::LoadTemplate(std::string(FOLDER) + std::string(path));
  if (!part) {
    engine::Log::Error("PART '" + std::string(name) + "' NOT FOUND for " + std::string(path));
    return nullptr;
  }
  engine::GameObject* instance = engine::Instantiate(part, parent, false);
  // Instantiation can also give nothing, so callers must expect null even when the template was
  // found.
  if (instance) instance->SetName(std::string(name));
  return instance;
}

}  // namespace game
