#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "src/economy/JsonSettingsManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"

namespace game {

// How the unsealed formats one to three are loaded and written. Each format keeps its own fields
// and its own OnBeforeSerialize / OnAfterDeserialize, which move its lookups to and from the
// stored lists; only the path around them is shared.
template <class Inventory>
class LegacyUserInventory {
 public:
  // The stored inventory's text when there is one, else the default resource.
  static std::unique_ptr<Inventory> CreateInstance() {
    auto inventory = std::make_unique<Inventory>();
    if (UserPrefs::HasKey(UserInventory::STORAGE_KEY)) {
      inventory->Load(UserPrefs::GetString(UserInventory::STORAGE_KEY, ""));
    } else if (std::optional<std::string> defaults =
                   JsonSettingsManager::Load(Inventory::defaultInventoryFile)) {
      inventory->Load(*defaults);
    }
    return inventory;
  }

  static std::unique_ptr<Inventory> CreateInstance(std::string_view json) {
    auto inventory = std::make_unique<Inventory>();
    inventory->Load(json);
    return inventory;
  }

  // False, with the record unchanged, for text that does not read.
  bool Load(std::string_view json) {
    Inventory& self = static_cast<Inventory&>(*this);
    // The lists first, so fields the text lacks keep what the lookups hold.
    self.OnBeforeSerialize();
    if (!engine::JsonRecord::Read(json, self).ok) return false;
    self.OnAfterDeserialize();
    return true;
  }

  std::string ToJson() {
    Inventory& self = static_cast<Inventory&>(*this);
    self.OnBeforeSerialize();
    return engine::JsonRecord::Write(self, true);
  }
};

}  // namespace game
