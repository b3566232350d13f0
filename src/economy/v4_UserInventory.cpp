/*
 * Builds a format-four inventory on top of the default file, then lays stored or given text over
 * it if its version matches. Load returns nothing but can set two flags: corrupted for sealed text
 * that does not open, and nonconvertible for data of a newer version. Writing stamps the time and
 * gathers the levels before it seals the JSON.
 */
#include "src/economy/v4_UserInventory.h"

#include "engine/core/WallClock.h"
#include "engine/json/JsonRecord.h"
#include "src/economy/Crypto.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"

namespace game {

v4_UserInventory::v4_UserInventory() {
  if (std::optional<std::string> defaults = JsonSettingsManager::Load(defaultInventoryFile)) {
    engine::JsonRecord::Read(*defaults, *this);
  }
  levelData.FromArray(serializedLevelData);
  // Set after the defaults are read, so they cannot replace it.
  modified = engine::WallClock::UtcNowTicks();
}

std::unique_ptr<v4_UserInventory> v4_UserInventory::CreateInstance() {
  auto inventory = std::make_unique<v4_UserInventory>();
  if (UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
    inventory->Load(UserPrefs::GetString(UserInventory::STORAGE_KEY, ""), true);
  }
  return inventory;
}

std::unique_ptr<v4_UserInventory> v4_UserInventory::CreateInstance(std::string_view json,
                                                                   bool isSecured) {
  auto inventory = std::make_unique<v4_UserInventory>();
  inventory->Load(json, isSecured);
  return inventory;
}

void v4_UserInventory::Load(std::string_view json, bool isSecured) {
  std::string payload(json);
  if (isSecured && !Crypto::ConvertFromSecuredText(json, payload)) {
    corrupted = true;
    return;
  }
  // Parsed once: the header decides whether the rest is read at all.
  nlohmann::ordered_json document;
  // Reads just the shared header first, so the version is known before any member here is touched.
  UserInventoryBase header;
  if (!engine::JsonRecord::Parse(payload, document).ok ||
      !engine::JsonRecord::FromJsonValue(document, header).ok) {
    // Neither flag is set here; the inventory stays as it was.
    return;
  }
  if (header.version > classVersion) {
    nonconvertible = true;
  } else if (header.version == classVersion) {
    // With the current levels in the list, a document that leaves it untouched brings the same
    // levels back.
    serializedLevelData = levelData.ToArray();
    if (engine::JsonRecord::FromJsonValue(document, *this).ok) {
      levelData.FromArray(serializedLevelData);
    }
  }
}

std::string v4_UserInventory::ToSecuredJson() {
  modified = engine::WallClock::UtcNowTicks();
  serializedLevelData = levelData.ToArray();
  return Crypto::ConvertToSecuredText(engine::JsonRecord::Write(*this));
}

bool v4_UserInventory::IsEmpty() const {
  // A starting inventory counts as empty: no stars, level 1 the last open, one ball.
  return GetTotalNumberOfStars() == 0 && GetLastUnlockedLevelID() == 1 && spheresCount == 1;
}

}  // namespace game
