#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"
#include "src/economy/LevelSettings.h"

namespace game {

// The authored campaign levels, read once from the settings resource "Settings/LevelSettingsData".
class LevelSettingsData : public IStorable {
 public:
  static constexpr const char* default_filename = "LevelSettingsData";

  std::vector<LevelSettings> levels;
  // Built from levels after every load.
  std::map<int, LevelSettings> levelData;
  std::string path;
  std::string filename = default_filename;

  static std::unique_ptr<LevelSettingsData> CreateInstance(const std::string& filename);

  // Reads the settings resource over the record, then rebuilds levelData with star times in
  // milliseconds. A missing or malformed resource leaves the record empty, with an error line.
  void Load() override;
  // Writes the authoring file; the running game never saves it.
  void Save() override;

  int GetEnvironmentForLevel(int levelID) const;

  static auto Fields() { return std::tuple{engine::Field("levels", &LevelSettingsData::levels)}; }

 private:
  void Prepare();
};

}  // namespace game
