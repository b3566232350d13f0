/*
 * Builds a format-two inventory from the stored text, the default file or given JSON, and writes
 * it back as indented JSON. Levels live in levelData and pass through serializedLevelData on the
 * way in and out.
 */
#include "src/economy/v2_UserInventory.h"

#include "engine/json/JsonRecord.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"

namespace game {

std::unique_ptr<v2_UserInventory> v2_UserInventory::CreateInstance() {
  auto inventory = std::make_unique<v2_UserInventory>();
  // The default file is tried only when no inventory is stored.
  if (UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
    inventory->Load(UserPrefs::GetString(UserInventory::STORAGE_KEY, ""));
  } else if (std::optional<std::string> defaults =
                 JsonSettingsManager::Load(defaultInventoryFile)) {
    inventory->Load(*defaults);
  }
  return inventory;
}

std::unique_ptr<v2_UserInventory> v2_UserInventory::CreateInstance(std::string_view json) {
  auto inventory = std::make_unique<v2_UserInventory>();
  inventory->Load(json);
  return inventory;
}

bool v2_UserInventory::Load(std::string_view json) {
  // Filled with the current levels first, so if the read leaves this list untouched, FromArray
  // puts the same levels back.
  serializedLevelData = levelData.ToArray();
  if (!engine::JsonRecord::Read(json, *this).ok) return false;
  levelData.FromArray(serializedLevelData);
  return true;
}

std::string v2_UserInventory::ToJson() {
  serializedLevelData = levelData.ToArray();
  return engine::JsonRecord::Write(*this, true);
}

}  // namespace game
