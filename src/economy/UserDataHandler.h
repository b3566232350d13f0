#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/economy/InventoryVersion.h"
#include "src/economy/v2_UserInventory.h"
#include "src/economy/v3_UserInventory.h"
#include "src/economy/v4_UserInventory.h"

namespace game {

class v1_UserInventory;

// The check of saved data from older builds, and the conversions between the older formats. The
// running game does not call it. Nothing here replaces the stored inventory without keeping the
// previous text aside first.
class UserDataHandler {
 public:
  static inline bool corruptedDataFound = false;

  // Flags a stored inventory whose seal fails; otherwise replaces a record of another format with a
  // fresh one, resets level records made on other level versions and marks stars their best time
  // does not earn. Saves and flushes when something changed or the version is new.
  static void CheckUserData();

  // Which format a previous build wrote. On this platform every build wrote format four or later.
  static InventoryVersion GetInventoryVersion(std::string_view appVersion);
  // The same by application version: up to 1.0.5 format one, 1.0.6 two, up to 1.0.19 three.
  static InventoryVersion GetInventoryVersionByAppVersion(std::string_view appVersion);

  // The stored record read as format `from` and carried up to format four: its sealed text, or none
  // for nothing stored or a record that does not read as that format. The store is not touched.
  static std::optional<std::string> ConvertUserInventory(InventoryVersion from);
  // A fresh inventory over a stored record of format version storedVersion.
  static void ConvertUserInventory(int storedVersion);
  // Stores text as the inventory after keeping the stored one aside; false, the store untouched,
  // when that cannot be done.
  static bool StoreConverted(std::string_view text);

  static std::unique_ptr<v2_UserInventory> ConvertFromV1toV2(const v1_UserInventory& old);
  static std::unique_ptr<v3_UserInventory> ConvertFromV2toV3(const v2_UserInventory& old);
  static std::unique_ptr<v4_UserInventory> ConvertFromV3toV4(const v3_UserInventory& old);
};

}  // namespace game
