// vantu-save [--data-dir DIR] dump | check | reset
// Reads the preference store of a data folder (the game's own when no folder is given). dump prints
// the stored inventory's JSON, check says whether its seal and format version hold (exit 1 when
// not), both list the store's keys; reset keeps the stored inventory aside, then removes it so the
// next start begins from the default inventory. dump and check only look: they read a copy of the
// store, so they change nothing on disk, and a damaged store is reported (exit 1), not repaired.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserInventoryBase.h"

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr const char* KEY = game::UserInventory::STORAGE_KEY;

int Usage() {
  std::cerr << "usage: vantu-save [--data-dir DIR] dump | check | reset\n";
  return EXIT_USAGE;
}

void PrintKeys(const engine::PreferenceStore& store) {
  const std::vector<std::string> keys = store.Keys();
  std::cout << "keys (" << keys.size() << "):\n";
  for (const std::string& key : keys) std::cout << "  " << key << "\n";
}

int Dump(const engine::PreferenceStore& store) {
  PrintKeys(store);
  if (!store.HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return 0;
  }
  const std::string stored = store.ValueText(KEY).value_or("");
  std::string payload;
  if (!game::Crypto::ConvertFromSecuredText(stored, payload)) {
    std::cout << "the seal does not hold; the text as stored:\n" << stored << "\n";
    return 0;
  }
  nlohmann::ordered_json document;
  if (engine::JsonResult parsed = engine::JsonRecord::Parse(payload, document); !parsed.ok) {
    std::cout << "the record does not read (" << parsed.error << "); the text as stored:\n"
              << payload << "\n";
    return 0;
  }
  std::cout << document.dump(2) << "\n";
  return 0;
}

int Check(const engine::PreferenceStore& store) {
  PrintKeys(store);
  if (!store.HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return EXIT_FAILED;
  }
  std::string payload;
  if (!game::Crypto::ConvertFromSecuredText(store.ValueText(KEY).value_or(""), payload)) {
    std::cout << "seal: does not hold\n";
    return EXIT_FAILED;
  }
  std::cout << "seal: holds\n";
  game::UserInventoryBase header;
  if (engine::JsonResult read = engine::JsonRecord::Read(payload, header); !read.ok) {
    std::cout << "record: does not read (" << read.error << ")\n";
    return EXIT_FAILED;
  }
  std::cout << "format version: " << header.version << "\n";
  return header.version == game::UserInventory::classVersion ? 0 : EXIT_FAILED;
}

int Reset() {
  if (!engine::Prefs::HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return 0;
  }
  // A row of another type is kept as what it holds, not as an empty text.
  auto kept = game::SaveBackups::Keep(KEY, engine::Prefs::ValueText(KEY).value_or(""));
  if (!kept) {
    std::cerr << "the stored inventory could not be kept aside; nothing was reset\n";
    return EXIT_FAILED;
  }
  std::cout << "kept aside: " << kept->string() << "\n";
  engine::Prefs::DeleteKey(KEY);
  if (!engine::Prefs::Flush()) {
    std::cerr << "the store could not be written\n";
    return EXIT_FAILED;
  }
  std::cout << "stored inventory removed\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string command;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      engine::DataFolder::Set(args[++i]);
    } else if (args[i].rfind("--data-dir=", 0) == 0) {
      engine::DataFolder::Set(args[i].substr(11));
    } else if (command.empty() && (args[i] == "dump" || args[i] == "check" || args[i] == "reset")) {
      command = args[i];
    } else {
      return Usage();
    }
  }
  if (command.empty()) return Usage();

  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  const std::filesystem::path path = engine::DataFolder::Path() / "prefs.db";
  if (!engine::Files::Exists(path)) {
    std::cerr << "no preference store at " << path.string() << "\n";
    return EXIT_FAILED;
  }
  if (command == "reset") {
    if (!engine::Prefs::Open(path)) {
      std::cerr << "the preference store at " << path.string() << " does not open\n";
      return EXIT_FAILED;
    }
    const int result = Reset();
    engine::Prefs::Close();
    return result;
  }
  engine::PreferenceStore store;
  std::string problem;
  if (!store.OpenReadOnly(path, problem)) {
    std::cout << "the preference store at " << path.string() << " is damaged or unreadable ("
              << problem << "); nothing was changed\n";
    return EXIT_FAILED;
  }
  return command == "dump" ? Dump(store) : Check(store);
}
