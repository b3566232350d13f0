#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/LegacyLevelMap.h"
#include "src/economy/UserInventoryBase.h"
#include "src/economy/v5_UserLevelData.h"

namespace game {

// Inventory format four: level records and a ball count, sealed. Kept for the conversion to format
// five and for developer tools; it never writes or deletes the stored inventory itself.
class v4_UserInventory : public UserInventoryBase {
 public:
  static constexpr int32_t classVersion = 4;
  static constexpr const char* defaultInventoryFile = "v4/UserInventory";

  bool corrupted = false;
  bool nonconvertible = false;

  std::string playerName;
  int lastUsedSphereIndex = 0;
  int spheresCount = 0;
  std::vector<v4_UserLevelData> serializedLevelData;

  LegacyLevelMap<v4_UserLevelData> levelData;

  v4_UserInventory();

  static std::unique_ptr<v4_UserInventory> CreateInstance();
  static std::unique_ptr<v4_UserInventory> CreateInstance(std::string_view json, bool isSecured);

  // Only version 4 is read; an older one leaves the defaults, a newer one sets nonconvertible.
  void Load(std::string_view json, bool isSecured);
  std::string ToSecuredJson();

  // No stars, level 1 the last unlocked, one ball.
  bool IsEmpty() const;
  // The highest level with a record; 0 without records.
  int GetLastUnlockedLevelID() const { return levelData.HighestLevelID(); }
  bool UnlockLevel(int levelID, int levelVersion) { return levelData.Add(levelID, levelVersion); }
  bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
    return levelData.SetBestTime(levelID, levelVersion, time, stars);
  }
  int GetLevelsCount() const { return levelData.Count(); }
  void ResetLevelVersion(int levelID) { levelData.ResetLevelVersion(levelID); }
  void MarkStarsAsInvalid(int levelID) { levelData.MarkStarsAsInvalid(levelID); }
  void UpdateStars(int levelID, int stars) { levelData.UpdateStars(levelID, stars); }
  int GetTotalNumberOfStars() const { return levelData.TotalStars(); }

  static auto Fields() {
    using V = v4_UserInventory;
    return std::tuple_cat(
        UserInventoryBase::Fields(),
        std::tuple{engine::Field("playerName", &V::playerName),
                   engine::Field("lastUsedSphereIndex", &V::lastUsedSphereIndex),
                   engine::Field("spheresCount", &V::spheresCount),
                   engine::Field("serializedLevelData", &V::serializedLevelData)});
  }
};

}  // namespace game
