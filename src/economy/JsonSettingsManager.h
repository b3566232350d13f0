#pragma once

#include <optional>
#include <string>

namespace game {

// JSON settings shipped as text resources (the default inventory, the level settings data), and
// the authoring-time writer of those files.
class JsonSettingsManager {
 public:
  // Resource folder the settings are read from.
  static constexpr const char* defaultLoadPath = "Settings/";

  // The text of the resource path + name ("Settings/" when path is empty; no separator is
  // added); none with an error line when there is no such resource.
  static std::optional<std::string> Load(const std::string& name, const std::string& path = "");
  // Writes path + name + ".json"; an empty path is the content folder's "Settings/".
  static bool Save(const std::string& data, const std::string& name, const std::string& path = "");
};

}  // namespace game
