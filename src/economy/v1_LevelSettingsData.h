#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/v1_LevelDefinition.h"

namespace game {

// Format one's level table, read from a settings resource.
class v1_LevelSettingsData {
 public:
  std::string path;
  std::string filename = "LevelSettingsData";
  std::vector<v1_LevelDefinition> levels;
  // By level id, numbered and placed in their arenas after every read.
  std::map<int, v1_LevelDefinition> levelData;

  // False, with an error line, when the resource is missing or does not read.
  bool Load();
  bool Load(std::string_view json);

  static auto Fields() {
    using V = v1_LevelSettingsData;
    return std::tuple{engine::Field("path", &V::path), engine::Field("filename", &V::filename),
                      engine::Field("levels", &V::levels)};
  }
};

}  // namespace game
