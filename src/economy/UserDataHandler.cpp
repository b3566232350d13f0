/*
 * Checks the stored inventory and carries records of older formats forward. The check works in
 * stages: seal, format version, then each level record against the current level settings, with
 * one flush at the end. The format conversions form a chain, one step per version, and are
 * separate from the check, which replaces a record of another format instead of converting it.
 * Converted text reaches the store only through StoreConverted.
 */
#include "src/economy/UserDataHandler.h"

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/Crypto.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"
#include "src/economy/v1_UserInventory.h"
#include "src/foundation/Utils.h"

namespace game {
namespace {

constexpr const char* KEY = UserInventory::STORAGE_KEY;

// Shared by two conversion steps whose level types differ but use the same field names. Only the
// version, best time and stars are carried over; Find must return the record that Add has just
// made for the id.
template <class To, class From>
void CopyLevels(const From& from, To& to) {
  for (const auto& [id, level] : from.levelData.levels) {
    to.levelData.Add(id, level.levelVersion);
    auto* copy = to.levelData.Find(id);
    copy->bestTime = level.bestTime;
    copy->stars = level.stars;
  }
}

}  // namespace

void UserDataHandler::CheckUserData() {
  const bool newVersion = UserPrefs::isNewVersion;
  std::string payload;
  const bool stored = UserPrefs::HasKey(KEY);
  if (stored && !Crypto::ConvertFromSecuredText(UserPrefs::GetStoredText(KEY), payload)) {
    corruptedDataFound = true;
  }
  // The flag is not cleared here, so a failure found by an earlier call stops this one too. The
  // damaged text stays in the store untouched.
  if (corruptedDataFound) return;

  bool changed = false;
  UserInventoryBase header;
  if (stored && engine::JsonRecord::Read(payload, header).ok && header.version > 0 &&
      header.version != UserInventory::classVersion) {
    // The integer argument selects the overload that stores a fresh inventory, not the one that
    // converts formats.
    ConvertUserInventory(header.version);
    changed = true;
  }
  // Loaded after the replacement above, so the level pass works on the record that is now stored.
  std::unique_ptr<UserInventory> inventory = UserInventory::CreateInstance();
  bool levelsChanged = false;
  for (auto& [id, level] : inventory->levelData) {
    std::optional<LevelSettings> settings = EconomySettings::GetLevelSettings(id);
    if (!settings) continue;
    // A time made on another version of the level cannot be compared, so the whole record goes.
    // Records without a time are left alone.
    if (level.levelVersion != settings->levelVersion && level.bestTime > 0) {
      inventory->ResetLevelVersion(id);
      levelsChanged = true;
    } else if (level.IsValidStars() && level.bestTime > 0 &&
               level.stars != settings->GetStarsCountForTime(level.bestTime)) {
      inventory->MarkStarsAsInvalid(id);
      levelsChanged = true;
    }
  }
  if (levelsChanged) inventory->Save();
  // The saves above only hand text to UserPrefs; this call flushes it.
  if (changed || levelsChanged || newVersion) UserPrefs::Save();
}

InventoryVersion UserDataHandler::GetInventoryVersion(std::string_view) {
  return InventoryVersion::v4orHigher;
}

InventoryVersion UserDataHandler::GetInventoryVersionByAppVersion(std::string_view appVersion) {
  if (appVersion.empty()) return InventoryVersion::v4orHigher;
  const int version = Utils::ConvertVersionToInt(appVersion);
  // Versions are compared as numbers because as text "1.0.19" would sort before "1.0.6". For
  // example, 1.0.12 passes the first two tests and gives v3, while 1.0.20 falls through to
  // v4orHigher.
  if (version <= Utils::ConvertVersionToInt("1.0.5")) return InventoryVersion::v1;
  if (version == Utils::ConvertVersionToInt("1.0.6")) return InventoryVersion::v2;
  if (version <= Utils::ConvertVersionToInt("1.0.19")) return InventoryVersion::v3;
  return InventoryVersion::v4orHigher;
}

std::optional<std::string> UserDataHandler::ConvertUserInventory(InventoryVersion from) {
  if (from == InventoryVersion::v4orHigher || !UserPrefs::HasKey(KEY)) return std::nullopt;
  const std::string stored = UserPrefs::GetString(KEY, "");
  std::unique_ptr<v2_UserInventory> two;
  std::unique_ptr<v3_UserInventory> three;
  if (from == InventoryVersion::v1) {
    v1_UserInventory one;
    if (!one.Load(stored)) return std::nullopt;
    two = ConvertFromV1toV2(one);
  } else if (from == InventoryVersion::v2) {
    two = std::make_unique<v2_UserInventory>();
    if (!two->Load(stored)) return std::nullopt;
  } else {
    three = std::make_unique<v3_UserInventory>();
    if (!three->Load(stored)) return std::nullopt;
  }
  // Format one and two records arrive here through two; a format three record has already filled
  // three and skips this step.
  if (two) three = ConvertFromV2toV3(*two);
  return ConvertFromV3toV4(*three)->ToSecuredJson();
}

void UserDataHandler::ConvertUserInventory(int storedVersion) {
  engine::Log::Info("Replacing a stored inventory of format " + std::to_string(storedVersion));
  // The fresh inventory rejects the stored record on load and keeps it aside on save.
  UserInventory::CreateInstance()->Save();
}

bool UserDataHandler::StoreConverted(std::string_view text) {
  // The raw stored text is kept, seal included, and the backup must succeed before the overwrite
  // below destroys the only copy. Flushing is left to the caller.
  if (UserPrefs::HasKey(KEY) && !SaveBackups::Keep(KEY, UserPrefs::GetStoredText(KEY))) {
    engine::Log::Error("Converted inventory not stored: the stored one could not be kept aside");
    return false;
  }
  UserPrefs::SetString(KEY, text);
  return true;
}

std::unique_ptr<v2_UserInventory> UserDataHandler::ConvertFromV1toV2(const v1_UserInventory& old) {
  auto next = std::make_unique<v2_UserInventory>();
  next->playerName = old.playerName;
  return next;
}

std::unique_ptr<v3_UserInventory> UserDataHandler::ConvertFromV2toV3(const v2_UserInventory& old) {
  auto next = std::make_unique<v3_UserInventory>();
  next->playerName = old.playerName;
  CopyLevels(old, *next);
  return next;
}

std::unique_ptr<v4_UserInventory> UserDataHandler::ConvertFromV3toV4(const v3_UserInventory& old) {
  auto next = std::make_unique<v4_UserInventory>();
  next->playerName = old.playerName;
  // Emptied first so the result holds just the old record's levels, not a mixture with those a new
  // inventory may start with.
  next->levelData.levels.Clear();
  CopyLevels(old, *next);
  return next;
}

}  // namespace game
