#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Field.h"
#include "src/economy/IStorable.h"
#include "src/economy/SeasonID.h"
#include "src/economy/UserInventoryBase.h"
#include "src/economy/UserLevelData.h"
#include "src/foundation/Counters.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The player's whole progress, stored under "UserInventory" as compact JSON in field order followed
// by its seal. The field names and their order are the stored format: old records depend on them,
// misspellings included. Every instance starts from the default resource "Settings/UserInventory";
// a stored record that passes its seal and version checks is laid over it, so keys an older record
// lacks keep their defaults. A stored record that fails is not used, and is kept aside (see
// SaveBackups) before the first save that would replace it.
class UserInventory : public UserInventoryBase, public IStorable {
 public:
  static constexpr const char* defaultInventoryFile = "UserInventory";
  static constexpr const char* STORAGE_KEY = "UserInventory";
  static constexpr int32_t classVersion = 666;
  static constexpr int lastRacesMaxCount = 10;

  // Kept in memory only.
  bool corrupted = false;
  bool nonconvertible = false;

  std::string playerName;
  bool visitedTiktok = false;
  bool visitedInstagram = false;
  bool visitedDiscord = false;
  int coins = 0;
  int lives = 0;
  int keys = 0;
  int tickets = 0;
  int rvTickets = 0;
  int freeSkips = 0;
  int afterFinishMiniGamesPlayed = 0;
  int keysMiniGamesPlayed = 0;
  int lastXmassYear = 0;
  int pvpPlayCount = 0;
  int pvpDifficulty = 0;
  int giftProgressPercent = 0;
  int giftOpenCount = 0;
  int wofSpins = 0;
  int wofSpinsCompleted = 0;
  int wofPlayLevelID = 1;
  int slotsSpins = 0;
  std::vector<int> spheres;
  int selectedSphere = 0;
  int ringsMasterRings = 0;
  std::vector<int> environments;
  int selectedEnvironment = 0;
  int lastUnlockedLevel = 0;
  int lastSuperBonusLevel = 0;
  int lastChallegeLevel = 0;
  int lastRaceLevel = 0;
  int lastPortalRunLevel = 0;
  int lastBananaLevel = 0;
  int lastBonusPortalLevel = 0;
  int lastBonusPortalLevelSource = 0;
  int lastAirtimeLevel = 0;
  int tournamentPosition = 1000;
  int64_t tournamentPositionTime = 0;
  int64_t tournamentEndTime = 0;
  std::vector<float> lastRacesResults;
  int totalRacesPlayed = 0;
  std::vector<int> roadTripsCompleted;
  int roadTrip = -1;
  int roadTripItemsCount = 0;
  int roadTripCompletedMilestones = 0;
  int64_t roadTripDoublerEndTime = 0;
  int64_t roadTripJoinTime = 0;
  SeasonID season = SeasonID::None;
  int seasonCollectItemsCount = 0;
  int seasonCompletedMilestones = 0;
  int64_t seasonDoublerEndTime = 0;
  int seasonSphere = 0;
  int seasonEnvironment = 0;
  int64_t seasonJoinTime = 0;
  int rollingOfferCount = 0;
  int64_t lastRollingOfferStartTime = 0;
  int rollingOfferCurrentIndex = 0;

  // The level records while the game runs, in the order they were added.
  engine::OrderedMap<int, UserLevelData> levelData;
  // Their stored form, refreshed around every read and write.
  std::vector<UserLevelData> serializedLevelData;

  // Noted from the default resource at construction; read only by IsEmpty.
  int defaultCoins = 0;
  int defaultStars = 0;
  int defaultLevelsCount = 0;
  int defaultSpheresCount = 0;

  // The default inventory.
  UserInventory();

  // The default inventory with the stored record laid over it.
  static std::unique_ptr<UserInventory> CreateInstance();
  static std::unique_ptr<UserInventory> CreateInstance(std::string_view json, bool isSecured);

  // Reads the stored record when there is one.
  void Load() override;
  void Load(std::string_view json, bool isSecured);
  // Stores the sealed record (flushed with the store). A rejected stored record is kept aside
  // first; when that fails nothing is stored and an error is logged.
  void Save() override;
  // Stamps modified and returns the sealed JSON.
  std::string ToSecuredJson();
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // The stored text that was not used and is not yet kept aside.
  const std::optional<std::string>& RejectedText() const { return rejectedText; }

  int GetHighestUnlockedLevelID() const;
  int GetTotalStarsOnLevels() const;
  bool IsEmpty() const;
  void DebugLogJson() const;
  void DebugLogLevelData() const;

  // Plain twins of the economy's currency rules: no caps, switches or events.
  void AddCoins(int amount);
  void AddLives(int amount);
  void AddKeys(int amount);
  void AddTickets(int amount);
  void AddRVTickets(int amount);
  void AddFreeSkips(int amount);
  bool SpendCoins(int amount);
  bool ConsumeLives(int amount);
  bool ConsumeKeys(int amount);
  bool ConsumeTickets(int amount);
  bool ConsumeRVTickets(int amount);
  bool ConsumeFreeSkips(int amount);

  // Level numbers stop at MAX_LEVEL_NUMBER, counts at the largest int.
  void UnlockNextLevel() { NextLevel(lastUnlockedLevel); }
  void AddSuperBonusLevel() { NextLevel(lastSuperBonusLevel); }
  void AddChallengeLevel() { NextLevel(lastChallegeLevel); }
  void AddRaceLevel() { NextLevel(lastRaceLevel); }
  void AddPortalRunLevel() { NextLevel(lastPortalRunLevel); }
  void AddBananaLevel() { NextLevel(lastBananaLevel); }
  void AddAirtimeLevel() { NextLevel(lastAirtimeLevel); }
  void AddBonusPortalLevel(int source);
  void AddWOFSpin() { wofSpins = SaturatingAdd(wofSpins, 1); }
  void CompleteWOFSpin() { wofSpinsCompleted = SaturatingAdd(wofSpinsCompleted, 1); }
  void AddSlotsSpin() { slotsSpins = SaturatingAdd(slotsSpins, 1); }
  // Clamped to 0..100.
  void SetGiftProgressPercent(int percent);
  // One more offer, from its first item, starting now.
  void StartRollingOffer();
  void IncreaseRollingOfferCurrentIndex() { ++rollingOfferCurrentIndex; }

  // Owned balls and worlds. Selecting needs ownership unless forced; the defaults are the first
  // owned entries.
  bool HasSphere(VantuSphereModels model) const;
  // False when already owned.
  bool AddSphere(VantuSphereModels model);
  bool SelectSphere(VantuSphereModels model);
  bool SelectDefaultSphere();
  bool HasEnvironment(int id) const;
  bool AddEnvironment(int id);
  bool SelectEnvironment(int id, bool forced);
  bool SelectDefaultEnvironment();
  // Only the first ball of the collection, selected.
  void ResetSpheresToDefault();
  // Take back the stored season prize; a selected prize gives way to the first ball or world
  // still owned. False when the prize is not owned.
  bool DropSeasonSphere();
  bool DropSeasonEnvironment();
  int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
  int GetEnvironmentsCount() const { return static_cast<int>(environments.size()); }
  // The largest owned ball value; none when nothing is owned.
  VantuSphereModels GetHighestSphere() const;

  // False when the level already has a record.
  bool AddLevel(int levelID, int levelVersion);
  // Refused without a record, or when a faster time of the same level version is stored.
  bool SetBestTime(int levelID, int levelVersion, int time, int stars);
  // Refused without a record, or when a score at least as high is stored for the same version and
  // maximum.
  bool SetBestScore(int levelID, int levelVersion, int score, int maximumScore);
  void ResetLevelVersion(int levelID);
  // Once: stars already marked stay as they are.
  void MarkStarsAsInvalid(int levelID);
  void UpdateStars(int levelID, int stars);
  void UpdateLeaderboardPercent(int levelID, float percent);
  int GetLevelsCount() const { return static_cast<int>(levelData.Size()); }
  // 0 for level 1, else 10 x level + 80.
  static int GetLevelCost(int levelID);
  // The level's version in the level settings data; 0 for a level not in it.
  static int GetLevelVersion(int levelID);
  static int GetSphereCost(int sphereTier);
  static int GetSphereTierNeededForLevel(int levelID);

  static auto Fields() {
    using U = UserInventory;
    using engine::Field;
    return std::tuple_cat(
        UserInventoryBase::Fields(),
        std::tuple{Field("playerName", &U::playerName),
                   Field("visitedTiktok", &U::visitedTiktok),
                   Field("visitedInstagram", &U::visitedInstagram),
                   Field("visitedDiscord", &U::visitedDiscord),
                   Field("coins", &U::coins),
                   Field("lives", &U::lives),
                   Field("keys", &U::keys),
                   Field("tickets", &U::tickets),
                   Field("rvTickets", &U::rvTickets),
                   Field("freeSkips", &U::freeSkips),
                   Field("afterFinishMiniGamesPlayed", &U::afterFinishMiniGamesPlayed),
                   Field("keysMiniGamesPlayed", &U::keysMiniGamesPlayed),
                   Field("lastXmassYear", &U::lastXmassYear),
                   Field("pvpPlayCount", &U::pvpPlayCount),
                   Field("pvpDifficulty", &U::pvpDifficulty),
                   Field("giftProgressPercent", &U::giftProgressPercent),
                   Field("giftOpenCount", &U::giftOpenCount),
                   Field("wofSpins", &U::wofSpins),
                   Field("wofSpinsCompleted", &U::wofSpinsCompleted),
                   Field("wofPlayLevelID", &U::wofPlayLevelID),
                   Field("slotsSpins", &U::slotsSpins),
                   Field("spheres", &U::spheres),
                   Field("selectedSphere", &U::selectedSphere),
                   Field("ringsMasterRings", &U::ringsMasterRings),
                   Field("environments", &U::environments),
                   Field("selectedEnvironment", &U::selectedEnvironment),
                   Field("lastUnlockedLevel", &U::lastUnlockedLevel),
                   Field("lastSuperBonusLevel", &U::lastSuperBonusLevel),
                   Field("lastChallegeLevel", &U::lastChallegeLevel),
                   Field("lastRaceLevel", &U::lastRaceLevel),
                   Field("lastPortalRunLevel", &U::lastPortalRunLevel),
                   Field("lastBananaLevel", &U::lastBananaLevel),
                   Field("lastBonusPortalLevel", &U::lastBonusPortalLevel),
                   Field("lastBonusPortalLevelSource", &U::lastBonusPortalLevelSource),
                   Field("lastAirtimeLevel", &U::lastAirtimeLevel),
                   Field("tournamentPosition", &U::tournamentPosition),
                   Field("tournamentPositionTime", &U::tournamentPositionTime),
                   Field("tournamentEndTime", &U::tournamentEndTime),
                   Field("lastRacesResults", &U::lastRacesResults),
                   Field("totalRacesPlayed", &U::totalRacesPlayed),
                   Field("roadTripsCompleted", &U::roadTripsCompleted),
                   Field("roadTrip", &U::roadTrip),
                   Field("roadTripItemsCount", &U::roadTripItemsCount),
                   Field("roadTripCompletedMilestones", &U::roadTripCompletedMilestones),
                   Field("roadTripDoublerEndTime", &U::roadTripDoublerEndTime),
                   Field("roadTripJoinTime", &U::roadTripJoinTime),
                   Field("season", &U::season),
                   Field("seasonCollectItemsCount", &U::seasonCollectItemsCount),
                   Field("seasonCompletedMilestones", &U::seasonCompletedMilestones),
                   Field("seasonDoublerEndTime", &U::seasonDoublerEndTime),
                   Field("seasonSphere", &U::seasonSphere),
                   Field("seasonEnvironment", &U::seasonEnvironment),
                   Field("seasonJoinTime", &U::seasonJoinTime),
                   Field("rollingOfferCount", &U::rollingOfferCount),
                   Field("lastRollingOfferStartTime", &U::lastRollingOfferStartTime),
                   Field("rollingOfferCurrentIndex", &U::rollingOfferCurrentIndex),
                   Field("serializedLevelData", &U::serializedLevelData)});
  }

 private:
  static void NextLevel(int& level) { level = SaturatingAdd(level, 1, MAX_LEVEL_NUMBER); }
  void Reject(std::string_view json, const std::string& reason);

  std::optional<std::string> rejectedText;
};

}  // namespace game
