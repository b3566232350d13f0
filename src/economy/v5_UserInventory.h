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

namespace VantuV5 {
// Formats four and five start with the same header as the current format.
using UserInventoryBase = game::UserInventoryBase;
}  // namespace VantuV5

// Inventory format five: coins, ball tiers and level records, sealed. Kept so developer tools can
// read and build such records; it never writes or deletes the stored inventory itself.
class v5_UserInventory : public VantuV5::UserInventoryBase {
 public:
  static constexpr int32_t classVersion = 5;
  static constexpr const char* defaultInventoryFile = "v5/UserInventory";

  bool corrupted = false;
  bool nonconvertible = false;

  std::string playerName;
  int coins = 0;
  // Ball tiers owned.
  std::vector<int> spheres;
  int selectedSphere = 0;
  std::vector<v5_UserLevelData> serializedLevelData;

  LegacyLevelMap<v5_UserLevelData> levelData;
  int defaultCoins = 0;
  int defaultStars = 0;
  int defaultLevelsCount = 0;
  int defaultSpheresCount = 0;

  // The default resource.
  v5_UserInventory();

  // Read from the stored inventory when there is one (never written back).
  static std::unique_ptr<v5_UserInventory> CreateInstance();
  static std::unique_ptr<v5_UserInventory> CreateInstance(std::string_view json, bool isSecured);

  // A failed seal sets corrupted; an older version is converted from format four; a newer one
  // sets nonconvertible. Rejected texts change nothing else.
  void Load(std::string_view json, bool isSecured);
  // Builds this record from a format-four text: the levels (and the next one when the last is
  // finished), the balls those levels call for, and coins for the stars earned less what the
  // levels and balls cost, but never less than the next three levels cost.
  void ConvertFromPreviousVersion(std::string_view json);
  // Stamps modified; the sealed compact JSON.
  std::string ToSecuredJson();

  bool IsEmpty() const;
  int GetCoins() const { return coins; }
  void AddCoins(int amount);
  bool SpendCoins(int amount);
  int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
  int GetHighestSphereTier() const;
  bool HasSphere(int tier) const;
  void AddSphere(int tier);
  bool SelectSphere(int tier);
  int GetSelectedSphere() const { return selectedSphere; }
  void ExportSpheres(std::vector<int>& list) const { list = spheres; }

  bool AddLevel(int levelID, int levelVersion) { return levelData.Add(levelID, levelVersion); }
  bool SetBestTime(int levelID, int levelVersion, int time, int stars) {
    return levelData.SetBestTime(levelID, levelVersion, time, stars);
  }
  int GetLevelsCount() const { return levelData.Count(); }
  int GetHighestUnlockedLevelID() const { return levelData.HighestLevelID(); }
  void ResetLevelVersion(int levelID) { levelData.ResetLevelVersion(levelID); }
  void MarkStarsAsInvalid(int levelID) { levelData.MarkStarsAsInvalid(levelID); }
  void UpdateStars(int levelID, int stars) { levelData.UpdateStars(levelID, stars); }
  int GetTotalNumberOfStars() const { return levelData.TotalStars(); }
  void DebugLogLevelData() const;
  void DebugLogJson() const;

  static auto Fields() {
    using V = v5_UserInventory;
    return std::tuple_cat(
        VantuV5::UserInventoryBase::Fields(),
        std::tuple{engine::Field("playerName", &V::playerName), engine::Field("coins", &V::coins),
                   engine::Field("spheres", &V::spheres),
                   engine::Field("selectedSphere", &V::selectedSphere),
                   engine::Field("serializedLevelData", &V::serializedLevelData)});
  }
};

}  // namespace game
