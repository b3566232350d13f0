/*
 * Loads the authored level list, scales its star times from seconds to milliseconds and indexes
 * the levels by id. Load runs Prepare even when reading fails, so levelData never keeps entries of
 * an earlier load. The map holds copies: edits to levels reach it only at the next Load.
 */
#include "src/economy/LevelSettingsData.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/JsonSettingsManager.h"

namespace game {

std::unique_ptr<LevelSettingsData> LevelSettingsData::CreateInstance(const std::string& name) {
  auto data = std::make_unique<LevelSettingsData>();
  data->filename = name;
  data->path = "";
  data->Load();
  return data;
}

void LevelSettingsData::Load() {
  // Star times held from an earlier load are already in milliseconds.
  levels.clear();
  std::optional<std::string> text = JsonSettingsManager::Load(filename, path);
  if (!text) {
    engine::Log::Error("Level settings '" + filename + "' are missing: no campaign level has " +
                       "star times");
  } else if (!engine::JsonRecord::Read(*text, *this).ok) {
    engine::Log::Error("Level settings '" + filename + "' do not read: no campaign level has " +
                       "star times");
  }
  Prepare();
}

void LevelSettingsData::Save() {
  // The file holds seconds, as it is read.
  LevelSettingsData stored;
  // Divides in a copy, so the live levels stay in milliseconds. Integer division drops fractions:
  // 45500 is written as 45.
  stored.levels = levels;
  for (LevelSettings& level : stored.levels) {
    for (int& time : level.starTime) time /= 1000;
  }
  JsonSettingsManager::Save(engine::JsonRecord::Write(stored, true), filename, path);
}

int LevelSettingsData::GetEnvironmentForLevel(int /*levelID*/) const { return 0; }

// Scales levels in place, so it may run only once per read: a second pass would turn 45000 into
// 45000000.
void LevelSettingsData::Prepare() {
  levelData.clear();
  for (LevelSettings& level : levels) {
    if (level.starTime.size() != 3) {
      // The level is still indexed; LevelSettings answers 0 for its stars and times.
      engine::Log::Error("Level settings of level " + engine::Text::ToString(level.levelID) +
                         " need three star times");
    }
    for (int& time : level.starTime) time *= 1000;
    level.environment = 0;
    level.levelName = engine::Text::Format("Level {0}", level.levelID);
    if (levelData.count(level.levelID)) {
      engine::Log::Error("Level settings list level " + engine::Text::ToString(level.levelID) +
                         " twice; the later entry is used");
    }
    levelData[level.levelID] = level;
  }
}

}  // namespace game
