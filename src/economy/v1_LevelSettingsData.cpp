/*
 * Reads the level table and builds from it a map by level id, giving each copy its number and
 * arena.
 */
#include "src/economy/v1_LevelSettingsData.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/EconomyConfig.h"
#include "src/economy/JsonSettingsManager.h"

namespace game {
namespace {

// The first arena, counted from 1, whose running level total reaches the level.
int ArenaForLevel(int levelID) {
  int total = 0;
  for (size_t arena = 0; arena < EconomyConfig::levelsPerArena.size(); ++arena) {
    total += EconomyConfig::levelsPerArena[arena];
    // With arenas of 10 and 15 levels, level 11 fails at 10, passes at 25 and gets arena 2.
    if (total >= levelID) return static_cast<int>(arena) + 1;
  }
  engine::Log::Warning("Arena not found for level: " + engine::Text::ToString(levelID));
  return 1;
}

}  // namespace

bool v1_LevelSettingsData::Load() {
  std::optional<std::string> text = JsonSettingsManager::Load(filename, path);
  return text && Load(*text);
}

bool v1_LevelSettingsData::Load(std::string_view json) {
  // A failed read returns before the clear, so the map of the last good read survives.
  if (!engine::JsonRecord::Read(json, *this).ok) return false;
  levelData.clear();
  // A copy, so the entries in levels keep the environment they were read with.
  for (v1_LevelDefinition level : levels) {
    level.levelNumber = level.levelID;
    level.environment = ArenaForLevel(level.levelID);
    levelData[level.levelID] = level;
  }
  return true;
}

}  // namespace game
