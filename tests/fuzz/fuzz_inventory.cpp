// The saved inventory as found in the store: the start-up check, the load of format 666 and the
// older formats and their conversions. Whatever the store holds, loading never crashes, and an
// inventory that loaded saves as text that loads back to the same inventory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserDataHandler.h"
#include "src/economy/UserInventory.h"
#include "src/economy/v1_UserInventory.h"
#include "src/economy/v2_UserInventory.h"
#include "src/economy/v3_UserInventory.h"
#include "src/economy/v4_UserInventory.h"
#include "src/economy/v5_UserInventory.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::fuzz::Require;
using game::UserInventory;

constexpr const char* KEY = UserInventory::STORAGE_KEY;

// A launch: the start-up check over what is stored, then the game's load.
void Launch() {
  game::UserDataHandler::CheckUserData();
  std::unique_ptr<UserInventory> inventory = UserInventory::CreateInstance();
  if (inventory->RejectedText()) return;
  const std::string saved = inventory->ToSecuredJson();
  std::unique_ptr<UserInventory> again = UserInventory::CreateInstance(saved, true);
  Require(!again->RejectedText(), "a saved inventory loads");
  Require(again->ToSecuredJson() == saved, "a saved inventory loads as it was saved");
}

void Converted(game::InventoryVersion from, const std::string& text) {
  engine::Prefs::SetString(KEY, text);
  std::optional<std::string> converted = game::UserDataHandler::ConvertUserInventory(from);
  if (!converted) return;
  auto four = game::v4_UserInventory::CreateInstance(*converted, true);
  Require(!four->corrupted, "a converted inventory holds its seal");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::fuzz::Quiet();
  engine::DataFolder::Set(engine::fuzz::Scratch());
  engine::WallClock::SetSource([] { return int64_t{639000000000000000}; });
  // The store stays in memory: no file is opened, nothing is flushed.
  engine::Prefs::DeleteAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzz::FuzzInput input(data, size);
  const uint8_t mode = input.ConsumeIntegralInRange<uint8_t>(0, 8);
  const std::string text = input.ConsumeRemainingBytesAsString();
  engine::Prefs::DeleteAll();
  game::UserDataHandler::corruptedDataFound = false;
  switch (mode) {
    case 0:  // the stored text as it is (mostly a broken seal)
      engine::Prefs::SetString(KEY, text);
      Launch();
      break;
    case 1:  // the text sealed, so that the record itself is read
      engine::Prefs::SetString(KEY, game::Crypto::ConvertToSecuredText(text));
      Launch();
      break;
    case 2:  // a row of another type
      engine::Prefs::SetInt(KEY, static_cast<int32_t>(text.size()));
      Launch();
      break;
    case 3:
      Converted(game::InventoryVersion::v1, text);
      break;
    case 4:
      Converted(game::InventoryVersion::v2, text);
      break;
    case 5:
      Converted(game::InventoryVersion::v3, text);
      break;
    case 6:
      game::v4_UserInventory::CreateInstance(game::Crypto::ConvertToSecuredText(text), true);
      break;
    case 7:
      game::v5_UserInventory::CreateInstance(game::Crypto::ConvertToSecuredText(text), true);
      break;
    default:
      UserInventory::CreateInstance(text, false);
      break;
  }
  // What was kept aside, so the scratch folder does not fill up.
  if (engine::Files::Exists(game::SaveBackups::Folder())) {
    engine::Files::Delete(game::SaveBackups::Folder());
  }
  return 0;
}
