#include "src/economy/v3_UserInventory.h"

#include "engine/json/JsonRecord.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"

namespace game {

std::unique_ptr<v3_UserInventory> v3_UserInventory::CreateInstance() {
  auto inventory = std::make_unique<v3_UserInventory>();
  if (UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
    inventory->Load(UserPrefs::GetString(UserInventory::STORAGE_KEY, ""));
  } else if (std::optional<std::string> defaults =
                 JsonSettingsManager::Load(defaultInventoryFile)) {
    inventory->Load(*defaults);
  }
  return inventory;
}

std::unique_ptr<v3_UserInventory> v3_UserInventory::CreateInstance(std::string_view json) {
  auto inventory = std::make_unique<v3_UserInventory>();
  inventory->Load(json);
  return inventory;
}

bool v3_UserInventory::Load(std::string_view json) {
  serializedLevelData = levelData.ToArray();
  if (!engine::JsonRecord::Read(json, *this).ok) return false;
  levelData.FromArray(serializedLevelData);
  return true;
}

std::string v3_UserInventory::ToJson() {
  serializedLevelData = levelData.ToArray();
  return engine::JsonRecord::Write(*this, true);
}

void v3_UserInventory::SetRaceID(int levelID, int64_t raceID) {
  if (v3_UserLevelData* level = levelData.Find(levelID)) level->raceId = raceID;
}

}  // namespace game
