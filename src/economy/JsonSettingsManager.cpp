/*
 * Reads settings text through the engine's resources and writes it as plain files, each direction
 * with its own default folder.
 */
#include "src/economy/JsonSettingsManager.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"

namespace game {

std::optional<std::string> JsonSettingsManager::Load(const std::string& name,
                                                     const std::string& path) {
  // Joined as plain strings: name "A" alone gives "Settings/A", but path "X" gives "XA", so a path
  // needs its trailing slash.
  std::string resource = (path.empty() ? std::string(defaultLoadPath) : path) + name;
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) engine::Log::Error("Settings resource '" + resource + "' is missing");
  return text;
}

bool JsonSettingsManager::Save(const std::string& data, const std::string& name,
                               const std::string& path) {
  std::string folder =
      path.empty() ? (engine::Resources::Root() / "Settings").string() + "/" : path;
  engine::Log::Info("Writing settings file [" + name + "] to " + folder);
  std::filesystem::path file = folder + name + ".json";
  // A bare file name has no parent folder, so creation is skipped.
  if (file.has_parent_path() && !engine::Files::CreateFolder(file.parent_path())) return false;
  return engine::Files::WriteAllText(file, data);
}

}  // namespace game
