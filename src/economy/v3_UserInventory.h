/*
 * Declares the format-three inventory, whose level calls hand over to levelData. The class
 * declares no reading or writing of its own: its part in both is the pair of private hooks, which
 * copy levels between the working map and the stored list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/LegacyLevelMap.h"
#include "src/economy/LegacyUserInventory.h"
#include "src/economy/v3_UserLevelData.h"

namespace game {

// Inventory format three: unsealed indented JSON with race ids on the level records. Read-only
// towards the stored inventory.
class v3_UserInventory : public LegacyUserInventory<v3_UserInventory> {
 public:
  static constexpr const char* defaultInventoryFile = "v3/UserInventory";

  std::string playerName;
  int lastUsedSphereIndex = 0;
  int spheresCount = 0;
  // Only as fresh as the last copy by the hooks; level changes go to levelData.
  std::vector<v3_UserLevelData> serializedLevelData;

  LegacyLevelMap<v3_UserLevelData> levelData;
  // Neither path nor filename is in Fields, so they are not stored.
  std::string path;
  std::string filename = defaultInventoryFile;

  bool UnlockLevel(int levelID, int levelVersion) { return levelData.Add(levelID, levelVersion); }
  // Also drops the race recorded on the level.
  bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
    return levelData.SetBestTime(levelID, levelVersion, time, stars);
  }
  void ResetLevelVersion(int levelID) { levelData.ResetLevelVersion(levelID); }
  void MarkStarsAsInvalid(int levelID) { levelData.MarkStarsAsInvalid(levelID); }
  void UpdateStars(int levelID, int stars) { levelData.UpdateStars(levelID, stars); }
  // Call after SetBestTime for the same run: the other way round, the id just set is dropped.
  void SetRaceID(int levelID, int64_t raceID);

  static auto Fields() {
    using V = v3_UserInventory;
    return std::tuple{engine::Field("playerName", &V::playerName),
                      engine::Field("lastUsedSphereIndex", &V::lastUsedSphereIndex),
                      engine::Field("spheresCount", &V::spheresCount),
                      engine::Field("serializedLevelData", &V::serializedLevelData)};
  }

 private:
  friend class LegacyUserInventory<v3_UserInventory>;
  void OnBeforeSerialize() { serializedLevelData = levelData.ToArray(); }
  // Builds the working map from the list just read; without it the levels would be in
  // serializedLevelData only.
  void OnAfterDeserialize() { levelData.FromArray(serializedLevelData); }
};

}  // namespace game
