/*
 * Holds the player's balances, owned items and level records, and moves them to and from sealed
 * JSON. An inventory always starts from the packaged defaults, and a stored record is then read
 * over them; a record that is refused is remembered, and Save must set it aside before writing.
 * Levels live in levelData while the game runs and in serializedLevelData inside the JSON, so the
 * two are synchronised around each read and write. Save only hands the text to UserPrefs; flushing
 * is a separate call.
 */
#include "src/economy/UserInventory.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/Crypto.h"
#include "src/economy/EconomyConfig.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserPrefs.h"

namespace game {

using engine::Text;

namespace {

void AddPositive(int& held, int amount) { held = SaturatingAdd(held, amount); }

// Refuses zero and negative amounts as well as more than is held, and leaves the balance alone
// when it does. With 3 held, taking 5 returns false and 3 remain.
bool ConsumePositive(int& held, int amount) {
  if (amount <= 0 || amount > held) return false;
  held -= amount;
  return true;
}

bool Contains(const std::vector<int>& owned, int value) {
  return std::find(owned.begin(), owned.end(), value) != owned.end();
}

// Refusing duplicates matters to Drop, which erases a single occurrence. New values go to the
// back, so the front stays the default choice.
bool Append(std::vector<int>& owned, int value) {
  if (Contains(owned, value)) return false;
  owned.push_back(value);
  return true;
}

// An empty list leaves the selection as it was and reports false.
bool SelectFirst(const std::vector<int>& owned, int& selected) {
  if (owned.empty()) return false;
  selected = owned.front();
  return true;
}

// Removed before the selection moves, so a prize that heads the list cannot stay selected.
bool Drop(std::vector<int>& owned, int& selected, int value) {
  auto found = std::find(owned.begin(), owned.end(), value);
  if (found == owned.end()) return false;
  owned.erase(found);
  // With {7, 3} owned and 7 selected, dropping 7 leaves {3} and selects 3. Dropping an item that
  // is not selected leaves the selection alone.
  if (selected == value) SelectFirst(owned, selected);
  return true;
}

}  // namespace

UserInventory::UserInventory() {
  // The resource is part of the package: without it the game has nothing sane to start from.
  std::optional<std::string> defaults = JsonSettingsManager::Load(defaultInventoryFile);
  if (!defaults || !engine::JsonRecord::Read(*defaults, *this).ok) {
    engine::Log::Error("The default inventory could not be read");
  }
  OnAfterDeserialize();
  // These baselines must be taken before any stored record is loaded, because IsEmpty compares the
  // player's state with them.
  defaultCoins = coins;
  defaultLevelsCount = GetLevelsCount();
  defaultSpheresCount = static_cast<int>(spheres.size());
  modified = engine::WallClock::UtcNowTicks();
}

// Never returns null: with nothing stored, or a refused record, the caller gets the defaults.
std::unique_ptr<UserInventory> UserInventory::CreateInstance() {
  auto inventory = std::make_unique<UserInventory>();
  inventory->Load();
  return inventory;
}

std::unique_ptr<UserInventory> UserInventory::CreateInstance(std::string_view json,
                                                             bool isSecured) {
  auto inventory = std::make_unique<UserInventory>();
  inventory->Load(json, isSecured);
  return inventory;
}

void UserInventory::Load() {
  // A row of another type fails its seal like damaged text, and its value is what is kept aside.
  if (UserPrefs::HasKey(STORAGE_KEY)) Load(UserPrefs::GetStoredText(STORAGE_KEY), true);
}

// Each check guards the next: seal, JSON, format version, then the full record. Every failure
// passes Reject the text as it was received, still sealed if it came sealed, so the backup matches
// what was stored.
void UserInventory::Load(std::string_view json, bool isSecured) {
  std::string payload;
  if (!isSecured) {
    payload = json;
  } else if (!Crypto::ConvertFromSecuredText(json, payload)) {
    corrupted = true;
    Reject(json, "its seal does not match");
    return;
  }
  // Parsed once: the header decides whether the rest is read at all.
  nlohmann::ordered_json document;
  UserInventoryBase header;
  if (!engine::JsonRecord::Parse(payload, document).ok ||
      !engine::JsonRecord::FromJsonValue(document, header).ok) {
    Reject(json, "it does not read");
    return;
  }
  if (header.version != classVersion) {
    // Set only for a record from a newer format than this build knows; an older format is refused
    // too, but leaves this false.
    nonconvertible = header.version > classVersion;
    Reject(json, "its format version is " + Text::ToString(header.version));
    return;
  }
  // A record without level records keeps the current ones.
  OnBeforeSerialize();
  if (!engine::JsonRecord::FromJsonValue(document, *this).ok) {
    Reject(json, "it does not read");
    return;
  }
  // Reached only after a complete read; until then levelData still holds the levels from before
  // the load.
  OnAfterDeserialize();
}

// Leaves the store alone and only remembers the text, so a session that never saves does not alter
// the stored record. A later rejection replaces the remembered text.
void UserInventory::Reject(std::string_view json, const std::string& reason) {
  engine::Log::Warning("Stored inventory not used (" + reason +
                       "); playing on with the default inventory. It is kept aside before the "
                       "next save.");
  rejectedText = std::string(json);
}

void UserInventory::Save() {
  if (rejectedText) {
    // When the backup fails, nothing is written and rejectedText stays set, so the next Save tries
    // again.
    if (!SaveBackups::Keep(STORAGE_KEY, *rejectedText)) {
      engine::Log::Error(
          "Inventory not saved: the stored record it would replace could not be kept");
      return;
    }
    // Cleared once the text is kept, so later saves do not back up the same record again.
    rejectedText.reset();
  }
  UserPrefs::SetString(STORAGE_KEY, ToSecuredJson());
}

// Changes the object as well as returning text: the timestamp and the level list must both be
// refreshed before Write, or the JSON would carry old values.
std::string UserInventory::ToSecuredJson() {
  modified = engine::WallClock::UtcNowTicks();
  OnBeforeSerialize();
  return Crypto::ConvertToSecuredText(engine::JsonRecord::Write(*this));
}

void UserInventory::OnBeforeSerialize() {
  // Cleared first because this runs on every save and load; appending to the previous list would
  // repeat each level.
  serializedLevelData.clear();
  serializedLevelData.reserve(levelData.Size());
  for (const auto& [id, level] : levelData) serializedLevelData.push_back(level);
}

void UserInventory::OnAfterDeserialize() {
  // A stored level number past what the campaign holds would wrap at the next finish.
  for (int* level : {&lastUnlockedLevel, &lastSuperBonusLevel, &lastChallegeLevel, &lastRaceLevel,
                     &lastPortalRunLevel, &lastBananaLevel, &lastBonusPortalLevel,
                     &lastAirtimeLevel, &wofPlayLevelID}) {
    *level = std::clamp(*level, 0, MAX_LEVEL_NUMBER);
  }
  // The list replaces the map, so a level absent from the list does not survive the load.
  levelData.Clear();
  for (const UserLevelData& level : serializedLevelData) levelData.Assign(level.levelID, level);
}

// Goes by the highest id that has a record, whatever its stars or time, and gives 0 with no
// records. Ids in levelData are not clamped on load, hence the cap here.
int UserInventory::GetHighestUnlockedLevelID() const {
  int highest = 0;
  for (const auto& [id, level] : levelData) highest = std::max(highest, id);
  return std::min(highest, MAX_LEVEL_NUMBER);
}

int UserInventory::GetTotalStarsOnLevels() const {
  int total = 0;
  // Goes through GetStars because the raw field may hold a value shifted by MarkStarsAsInvalid.
  for (const auto& [id, level] : levelData) total += level.GetStars();
  return total;
}

// Means "looks like a new game", not "owns nothing". Only coins, stars, level count and sphere
// count are compared; tickets, keys and environments do not affect the answer.
bool UserInventory::IsEmpty() const {
  return coins == defaultCoins && GetTotalStarsOnLevels() == defaultStars &&
         GetLevelsCount() == defaultLevelsCount &&
         static_cast<int>(spheres.size()) == defaultSpheresCount;
}

void UserInventory::DebugLogJson() const {
  // OnBeforeSerialize rewrites the level list, which a const method cannot do to itself, so a copy
  // is serialised. The logged JSON is not sealed.
  UserInventory copy = *this;
  copy.OnBeforeSerialize();
  engine::Log::Info(engine::JsonRecord::Write(copy, true));
}

void UserInventory::DebugLogLevelData() const {
  std::string text = "LevelData: ";
  for (const auto& [id, level] : levelData) {
    text += "\n\tLevelID: " + Text::ToString(id) +
            "\n\t\tVersion: " + Text::ToString(level.levelVersion) +
            "\n\t\tBest: " + Text::ToString(level.bestTime) +
            "\n\t\tStars: " + Text::ToString(level.stars);
  }
  engine::Log::Info(text + "\n");
}

void UserInventory::AddCoins(int amount) { AddPositive(coins, amount); }
void UserInventory::AddLives(int amount) { AddPositive(lives, amount); }
void UserInventory::AddKeys(int amount) { AddPositive(keys, amount); }
void UserInventory::AddTickets(int amount) { AddPositive(tickets, amount); }
void UserInventory::AddRVTickets(int amount) { AddPositive(rvTickets, amount); }
void UserInventory::AddFreeSkips(int amount) { AddPositive(freeSkips, amount); }

// Differs from the Consume methods in accepting zero. With 100 coins, spending 100 leaves 0, while
// 101 is refused and leaves 100.
bool UserInventory::SpendCoins(int amount) {
  // Spending nothing is allowed: free items go through the same path.
  if (amount < 0 || amount > coins) return false;
  coins -= amount;
  return true;
}

bool UserInventory::ConsumeLives(int amount) { return ConsumePositive(lives, amount); }
bool UserInventory::ConsumeKeys(int amount) { return ConsumePositive(keys, amount); }
bool UserInventory::ConsumeTickets(int amount) { return ConsumePositive(tickets, amount); }
bool UserInventory::ConsumeRVTickets(int amount) { return ConsumePositive(rvTickets, amount); }
bool UserInventory::ConsumeFreeSkips(int amount) { return ConsumePositive(freeSkips, amount); }

void UserInventory::AddBonusPortalLevel(int source) {
  NextLevel(lastBonusPortalLevel);
  lastBonusPortalLevelSource = source;
}

void UserInventory::SetGiftProgressPercent(int percent) {
  // Out-of-range input is pulled to the nearest limit: 130 becomes 100 and -5 becomes 0.
  giftProgressPercent = std::clamp(percent, 0, 100);
}

void UserInventory::StartRollingOffer() {
  ++rollingOfferCount;
  // Without this the new offer would continue from the step the previous one had reached.
  rollingOfferCurrentIndex = 0;
  lastRollingOfferStartTime = engine::WallClock::UtcNowTicks();
}

bool UserInventory::HasSphere(VantuSphereModels model) const {
  return Contains(spheres, static_cast<int>(model));
}

// Returns false for a sphere already owned. Adding does not select it; SelectSphere does that.
bool UserInventory::AddSphere(VantuSphereModels model) {
  return Append(spheres, static_cast<int>(model));
}

bool UserInventory::SelectSphere(VantuSphereModels model) {
  if (!HasSphere(model)) return false;
  selectedSphere = static_cast<int>(model);
  return true;
}

bool UserInventory::SelectDefaultSphere() { return SelectFirst(spheres, selectedSphere); }

bool UserInventory::HasEnvironment(int id) const { return Contains(environments, id); }

bool UserInventory::AddEnvironment(int id) { return Append(environments, id); }

// With forced set, an environment the player does not own can be selected; it is not added to the
// owned list.
bool UserInventory::SelectEnvironment(int id, bool forced) {
  if (!forced && !HasEnvironment(id)) return false;
  selectedEnvironment = id;
  return true;
}

bool UserInventory::SelectDefaultEnvironment() {
  return SelectFirst(environments, selectedEnvironment);
}

void UserInventory::ResetSpheresToDefault() {
  // The progression collection must not be empty, since front is taken unchecked. List and
  // selection are set together so the selected sphere is an owned one.
  const int first = static_cast<int>(EconomySettings::spheresProgressionCollection.front());
  spheres = {first};
  selectedSphere = first;
}

// Returns false when the season sphere is not owned. The selection moves to the first remaining
// sphere only if the season one was selected.
bool UserInventory::DropSeasonSphere() { return Drop(spheres, selectedSphere, seasonSphere); }

bool UserInventory::DropSeasonEnvironment() {
  return Drop(environments, selectedEnvironment, seasonEnvironment);
}

VantuSphereModels UserInventory::GetHighestSphere() const {
  // The maximum of an empty list would be its end iterator, which must not be dereferenced.
  // "Highest" is the largest enum value, not the latest sphere added.
  if (spheres.empty()) return VantuSphereModels::none;
  return static_cast<VantuSphereModels>(*std::max_element(spheres.begin(), spheres.end()));
}

bool UserInventory::AddLevel(int levelID, int levelVersion) {
  return levelData.Insert(levelID, UserLevelData(levelID, levelVersion));
}

// Lower is better, and 0 means no time yet. With 5000 stored for the same level version, 5200 is
// refused, while 5000 and 4800 are stored; on another version even 5200 replaces it. The level
// must already have a record.
bool UserInventory::SetBestTime(int levelID, int levelVersion, int time, int stars) {
  UserLevelData* level = levelData.Find(levelID);
  if (!level) return false;
  if (level->levelVersion == levelVersion && level->bestTime != 0 && level->bestTime < time) {
    return false;
  }
  level->levelVersion = levelVersion;
  level->bestTime = time;
  level->stars = stars;
  // The percentage belonged to the replaced result, so it goes back to -1 until a new one is
  // supplied.
  level->lastLeaderboardPercent = -1.0f;
  return true;
}

// Higher is better, and -1 means no score yet. With 80 of 100 stored, another 80 is refused and 81
// is stored. A different maximum or level version makes the old score incomparable, so 60 of 120
// replaces it.
bool UserInventory::SetBestScore(int levelID, int levelVersion, int score, int maximumScore) {
  UserLevelData* level = levelData.Find(levelID);
  if (!level) return false;
  if (level->levelVersion == levelVersion && level->maximumScore == maximumScore &&
      level->score != -1 && level->score >= score) {
    return false;
  }
  level->levelVersion = levelVersion;
  level->score = score;
  level->maximumScore = maximumScore;
  level->lastLeaderboardPercent = -1.0f;
  return true;
}

void UserInventory::ResetLevelVersion(int levelID) {
  // Overwrites the record in place instead of erasing it, so the level still counts as present and
  // CheckUserData can call this while it iterates over levelData.
  if (UserLevelData* level = levelData.Find(levelID)) *level = UserLevelData(levelID, 0);
}

void UserInventory::MarkStarsAsInvalid(int levelID) {
  UserLevelData* level = levelData.Find(levelID);
  // The offset is subtracted rather than the stars cleared, so the earned number can still be
  // worked out. The validity test keeps a marked record from being shifted twice.
  if (level && level->IsValidStars()) level->stars -= UserLevelData::INVALID_STARS_OFFSET;
}

// Replaces the raw value, including one marked invalid, and leaves the best time alone.
void UserInventory::UpdateStars(int levelID, int stars) {
  if (UserLevelData* level = levelData.Find(levelID)) level->stars = stars;
}

void UserInventory::UpdateLeaderboardPercent(int levelID, float percent) {
  if (UserLevelData* level = levelData.Find(levelID)) level->lastLeaderboardPercent = percent;
}

int UserInventory::GetLevelCost(int levelID) { return EconomySettings::GetLevelCost(levelID); }

int UserInventory::GetLevelVersion(int levelID) {
  std::optional<LevelSettings> settings = EconomySettings::GetLevelSettings(levelID);
  // A level without settings gives 0, the same version ResetLevelVersion writes.
  return settings ? settings->levelVersion : 0;
}

int UserInventory::GetSphereCost(int sphereTier) {
  return EconomySettings::GetSphereCost(sphereTier);
}

int UserInventory::GetSphereTierNeededForLevel(int levelID) {
  return EconomyConfig::GetSphereTierNeededForLevel(levelID);
}

}  // namespace game
