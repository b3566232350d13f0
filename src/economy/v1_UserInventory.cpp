/*
 * Moves format-one data between its working form, a level map and five fixed ball slots, and the
 * flat lists that are stored, and sets up the starting inventory.
 */
#include "src/economy/v1_UserInventory.h"

#include "src/economy/JsonSettingsManager.h"

namespace game {

bool v1_UserInventory::UnlockLevel(int levelID) {
  v1_UserLevelData level;
  level.levelID = levelID;
  // An existing record is left alone by emplace, so its best times are kept.
  return levelData.emplace(levelID, level).second;
}

void v1_UserInventory::TemporarySetDefault() {
  diamonds = 500;
  xpPoints = 1400;
  coins = 2000;
  lastUsedSphereIndex = -1;
  // Frees all five slots first; then 0 to 2 are taken, and 3 and 4 stay at -1.
  spheres = {};
  for (int slot = 0; slot < 3; ++slot) spheres[static_cast<size_t>(slot)].slotIndex = slot;
  levelData.clear();
  UnlockLevel(1);
}

bool v1_UserInventory::CreateDefaultJson() {
  TemporarySetDefault();
  return JsonSettingsManager::Save(ToJson(), filename, path);
}

void v1_UserInventory::OnBeforeSerialize() {
  serializedLevelData.clear();
  for (const auto& [id, level] : levelData) serializedLevelData.push_back(level);
  serializedVantuSphereData.clear();
  for (const v1_VantuSphereData& sphere : spheres) {
    if (sphere.slotIndex >= 0) serializedVantuSphereData.push_back(sphere);
  }
}

void v1_UserInventory::OnAfterDeserialize() {
  levelData.clear();
  for (const v1_UserLevelData& level : serializedLevelData) levelData[level.levelID] = level;
  spheres = {};
  for (const v1_VantuSphereData& sphere : serializedVantuSphereData) {
    // A slot outside the five is not one of ours; it is left out.
    if (sphere.slotIndex >= 0 && sphere.slotIndex < sphereSlotCount) {
      // Placed by slotIndex, not by list position, since free slots are dropped when saving: balls
      // from slots 0 and 4 return to 0 and 4.
      spheres[static_cast<size_t>(sphere.slotIndex)] = sphere;
    }
  }
}

}  // namespace game
