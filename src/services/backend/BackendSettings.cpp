/*
 * Finds the backend's base addresses in a JSON file in the data folder and falls back to the
 * built-in defaults when that gives nothing usable. Load returns settings in every case, so a
 * caller cannot tell defaults from read values; only the log shows a bad file.
 */
#include "src/services/backend/BackendSettings.h"

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

constexpr const char* TAG = "[Backend] ";

}  // namespace

BackendSettings BackendSettings::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / FILE_NAME;
  BackendSettings settings;
  if (!engine::Files::Exists(path)) {
    // The folder has to exist before the file can be written. A failure of either is not logged,
    // and the next load tries again.
    if (engine::Files::CreateFolder(dataFolder) &&
        engine::Files::WriteAllText(path, engine::JsonRecord::Write(settings, true) + "\n")) {
      engine::Log::Info(std::string(TAG) + "wrote the default settings to " + path.string());
    }
    return settings;
  }
  const auto text = engine::Files::ReadAllText(path);
  if (!text) {
    engine::Log::Error(std::string(TAG) + path.string() +
                       " could not be read; using the default settings");
    return settings;
  }
  const engine::JsonResult read = engine::JsonRecord::Read(*text, settings);
  if (!read.ok) {
    engine::Log::Error(std::string(TAG) + path.string() + " is not valid (" + read.error +
                       "); using the default settings and leaving the file as it is");
    // A fresh object, because the failed read was given settings to fill and may have changed part
    // of it.
    return BackendSettings{};
  }
  return settings;
}

}  // namespace game
