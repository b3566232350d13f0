/*
 * Keeps the record in two forms: a serialized list that JSON reads and writes, and a level map
 * that the level methods work on. Loading fills the map from the list, and writing rebuilds the
 * list from the map. The constructor starts from the default resource and notes its totals, which
 * IsEmpty compares against later. Load opens the seal, reads the version header, then reads the
 * text, converts it from an older format or refuses it.
 */
#include "src/economy/v5_UserInventory.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/Crypto.h"
#include "src/economy/EconomyConfig.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"
#include "src/economy/v4_UserInventory.h"

namespace game {

v5_UserInventory::v5_UserInventory() {
  if (std::optional<std::string> defaults = JsonSettingsManager::Load(defaultInventoryFile)) {
    engine::JsonRecord::Read(*defaults, *this);
  }
  levelData.FromArray(serializedLevelData);
  // Taken after the map is filled, because the star and level totals come from it. These totals
  // are not JSON fields, so a later Load leaves the baseline alone.
  defaultCoins = coins;
  defaultStars = GetTotalNumberOfStars();
  defaultLevelsCount = GetLevelsCount();
  defaultSpheresCount = GetSpheresCount();
  modified = engine::WallClock::UtcNowTicks();
}

std::unique_ptr<v5_UserInventory> v5_UserInventory::CreateInstance() {
  auto inventory = std::make_unique<v5_UserInventory>();
  if (UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
    inventory->Load(UserPrefs::GetString(UserInventory::STORAGE_KEY, ""), true);
  }
  return inventory;
}

std::unique_ptr<v5_UserInventory> v5_UserInventory::CreateInstance(std::string_view json,
                                                                   bool isSecured) {
  auto inventory = std::make_unique<v5_UserInventory>();
  inventory->Load(json, isSecured);
  return inventory;
}

void v5_UserInventory::Load(std::string_view json, bool isSecured) {
  std::string payload(json);
  if (isSecured && !Crypto::ConvertFromSecuredText(json, payload)) {
    corrupted = true;
    return;
  }
  // Parsed once: the header decides whether the rest is read at all.
  nlohmann::ordered_json document;
  VantuV5::UserInventoryBase header;
  if (!engine::JsonRecord::Parse(payload, document).ok ||
      !engine::JsonRecord::FromJsonValue(document, header).ok) {
    return;
  }
  if (header.version > classVersion) {
    nonconvertible = true;
  } else if (header.version < classVersion) {
    ConvertFromPreviousVersion(payload);
  } else {
    // Brings the list in step with the map first, so if the reader leaves that field alone, the
    // map is rebuilt from the current levels.
    serializedLevelData = levelData.ToArray();
    if (engine::JsonRecord::FromJsonValue(document, *this).ok) {
      levelData.FromArray(serializedLevelData);
    }
  }
}

void v5_UserInventory::ConvertFromPreviousVersion(std::string_view json) {
  const int count = static_cast<int>(EconomySettings::GetAllLevelSettings().size());
  // Load passes text it has already unsealed, hence false.
  std::unique_ptr<v4_UserInventory> old = v4_UserInventory::CreateInstance(json, false);
  int last = old->GetLastUnlockedLevelID();
  const v4_UserLevelData* lastLevel = old->levelData.Find(last);
  // A finished last level opens the next one, as the older game did on its next start.
  if (last < count && (last == 0 || (lastLevel && lastLevel->bestTime > 0))) {
    // Without records last is 0, so level 1 is opened. The tier and the coin floor below count
    // from the newly opened level.
    ++last;
    old->UnlockLevel(last, UserInventory::GetLevelVersion(last));
  }
  playerName = old->playerName;

  int levelTotal = 0;
  int coinSum = 0;
  levelData.levels.Clear();
  for (const auto& [id, level] : old->levelData.levels) {
    levelData.levels.Assign(id, level.Clone());
    levelTotal += EconomySettings::GetLevelCost(id);
    // Three stars give 250 * 3 + 75 = 825; no stars still give 75. A count marked invalid is worth
    // the same as before: -998 reads as 2 stars, so 575.
    coinSum += 250 * level.GetStars() + 75;
  }
  int sphereTotal = 0;
  // Looks three levels ahead but not past the end: with 100 levels and last at 99, the tier is
  // that of level 100.
  const int tier = EconomyConfig::GetSphereTierNeededForLevel(std::clamp(last + 3, 1, count));
  if (tier >= 1) {
    spheres.clear();
    for (int t = 1; t <= tier; ++t) {
      spheres.push_back(t);
      sphereTotal += EconomySettings::GetSphereCost(t);
    }
    selectedSphere = tier;
  }
  int floor = 0;
  for (int level = last + 1; level <= last + 3 && level <= count; ++level) {
    floor += EconomySettings::GetLevelCost(level);
  }
  // Earnings of 1650 against costs of 1900 give -250, so a floor of 300 would win. After the final
  // level the floor is 0, which keeps coins from going negative.
  coins = std::max(coinSum - levelTotal - sphereTotal, floor);
}

std::string v5_UserInventory::ToSecuredJson() {
  modified = engine::WallClock::UtcNowTicks();
  serializedLevelData = levelData.ToArray();
  return Crypto::ConvertToSecuredText(engine::JsonRecord::Write(*this));
}

bool v5_UserInventory::IsEmpty() const {
  return coins == defaultCoins && GetTotalNumberOfStars() == defaultStars &&
         GetLevelsCount() == defaultLevelsCount && GetSpheresCount() == defaultSpheresCount;
}

void v5_UserInventory::AddCoins(int amount) {
  if (amount > 0) coins += amount;
}

bool v5_UserInventory::SpendCoins(int amount) {
  // Zero and negative amounts are refused too, so spending cannot raise the balance.
  if (amount <= 0 || amount > coins) return false;
  coins -= amount;
  return true;
}

int v5_UserInventory::GetHighestSphereTier() const {
  int highest = 0;
  // AddSphere appends in call order, so the last entry need not be the highest. The result is 0
  // when no tier is owned.
  for (int tier : spheres) highest = std::max(highest, tier);
  return highest;
}

bool v5_UserInventory::HasSphere(int tier) const {
  return std::find(spheres.begin(), spheres.end(), tier) != spheres.end();
}

void v5_UserInventory::AddSphere(int tier) {
  if (!HasSphere(tier)) spheres.push_back(tier);
}

bool v5_UserInventory::SelectSphere(int tier) {
  if (!HasSphere(tier)) return false;
  selectedSphere = tier;
  return true;
}

void v5_UserInventory::DebugLogLevelData() const { engine::Log::Info(levelData.DebugText()); }

void v5_UserInventory::DebugLogJson() const {
  // A const method cannot refresh its own list, so a copy is filled and written; modified is not
  // stamped.
  v5_UserInventory copy = *this;
  copy.serializedLevelData = levelData.ToArray();
  engine::Log::Info(engine::JsonRecord::Write(copy, true));
}

}  // namespace game
