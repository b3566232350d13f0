#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/LegacyUserInventory.h"
#include "src/economy/v1_MissionData.h"
#include "src/economy/v1_UserLevelData.h"
#include "src/economy/v1_VantuSphereData.h"

namespace game {

// Inventory format one: experience, diamonds, five ball slots with energy, and missions; unsealed
// indented JSON. Read-only towards the stored inventory.
class v1_UserInventory : public LegacyUserInventory<v1_UserInventory> {
 public:
  static constexpr const char* defaultInventoryFile = "v1/UserInventory";
  static constexpr int sphereSlotCount = 5;

  std::string playerName;
  int xpPoints = 0;
  int coins = 0;
  int diamonds = 0;
  int tickets = 0;
  int lastUsedSphereIndex = 0;
  int xpLevelCheck = 0;
  v1_MissionData missionData;
  std::vector<v1_UserLevelData> serializedLevelData;
  // Only the occupied slots, compacted.
  std::vector<v1_VantuSphereData> serializedVantuSphereData;
  std::string path;
  std::string filename = defaultInventoryFile;

  std::map<int, v1_UserLevelData> levelData;
  // A slot is free while its ball's slotIndex is -1.
  std::array<v1_VantuSphereData, sphereSlotCount> spheres{};

  // A record with five empty times; false when the level has one.
  bool UnlockLevel(int levelID);
  int GetXpLevel() const { return 0; }
  // The starting inventory of that format: 500 diamonds, 1400 experience, 2000 coins, no ball
  // selected, three fresh balls in the first slots, level 1 open.
  void TemporarySetDefault();
  // Writes that starting inventory as the format's settings file (an authoring step).
  bool CreateDefaultJson();

  static auto Fields() {
    using V = v1_UserInventory;
    using engine::Field;
    return std::tuple{Field("playerName", &V::playerName),
                      Field("xpPoints", &V::xpPoints),
                      Field("coins", &V::coins),
                      Field("diamonds", &V::diamonds),
                      Field("tickets", &V::tickets),
                      Field("lastUsedSphereIndex", &V::lastUsedSphereIndex),
                      Field("xpLevelCheck", &V::xpLevelCheck),
                      Field("missionData", &V::missionData),
                      Field("serializedLevelData", &V::serializedLevelData),
                      Field("serializedVantuSphereData", &V::serializedVantuSphereData),
                      Field("path", &V::path),
                      Field("filename", &V::filename)};
  }

 private:
  friend class LegacyUserInventory<v1_UserInventory>;
  void OnBeforeSerialize();
  void OnAfterDeserialize();
};

}  // namespace game
