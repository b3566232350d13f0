/*
 * Declares the format-two inventory, which keeps its levels twice: levelData is the working form
 * and serializedLevelData the list that is stored. The friend declaration lets the base class
 * template reach the private hooks that copy between them.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/LegacyLevelMap.h"
#include "src/economy/LegacyUserInventory.h"
#include "src/economy/v5_UserLevelData.h"

namespace game {

// Inventory format two: unsealed indented JSON, levels without race ids. Read-only towards the
// stored inventory.
class v2_UserInventory : public LegacyUserInventory<v2_UserInventory> {
 public:
  static constexpr const char* defaultInventoryFile = "v2/UserInventory";

  std::string playerName;
  int lastUsedSphereIndex = 0;
  int spheresCount = 0;
  // Goes stale as soon as levelData changes; change levels there, as this list is refilled before
  // writing.
  std::vector<v2_UserLevelData> serializedLevelData;

  LegacyLevelMap<v2_UserLevelData> levelData;
  // Unlike in format one, path and filename are left out of Fields, so they are not stored.
  std::string path;
  std::string filename = defaultInventoryFile;

  bool UnlockLevel(int levelID, int levelVersion) { return levelData.Add(levelID, levelVersion); }
  bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
    return levelData.SetBestTime(levelID, levelVersion, time, stars);
  }

  static auto Fields() {
    using V = v2_UserInventory;
    return std::tuple{engine::Field("playerName", &V::playerName),
                      engine::Field("lastUsedSphereIndex", &V::lastUsedSphereIndex),
                      engine::Field("spheresCount", &V::spheresCount),
                      engine::Field("serializedLevelData", &V::serializedLevelData)};
  }

 private:
  friend class LegacyUserInventory<v2_UserInventory>;
  // Without this copy a write would hold the levels of an earlier state.
  void OnBeforeSerialize() { serializedLevelData = levelData.ToArray(); }
  void OnAfterDeserialize() { levelData.FromArray(serializedLevelData); }
};

}  // namespace game
