// vantu-save [--data-dir DIR] dump | check | reset
// Reads the preference store of a data folder (the game's own when no folder is given). dump prints
// the stored inventory's JSON, check says whether its seal and format version hold (exit 1 when
// not), both list the store's keys; reset keeps the stored inventory aside, then removes it so the
// next start begins from the default inventory.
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
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserInventoryBase.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr const char* KEY = game::UserInventory::STORAGE_KEY;

int Usage() {
  std::cerr << "usage: vantu-save [--data-dir DIR] dump | check | reset\n";
  return EXIT_USAGE;
}

void PrintKeys() {
  const std::vector<std::string> keys = engine::Prefs::Keys();
  std::cout << "keys (" << keys.size() << "):\n";
  for (const std::string& key : keys) std::cout << "  " << key << "\n";
}

// The JSON part of a stored record, indented when it parses.
std::string Readable(const std::string& payload) {
  nlohmann::ordered_json document;
  if (!engine::JsonRecord::Parse(payload, document).ok) return payload;
  return document.dump(2);
}

int Dump() {
  PrintKeys();
  if (!engine::Prefs::HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return 0;
  }
  const std::string stored = engine::Prefs::GetString(KEY);
  std::string payload;
  if (!game::Crypto::ConvertFromSecuredText(stored, payload)) {
    std::cout << "the seal does not hold; the text as stored:\n" << stored << "\n";
    return 0;
  }
  std::cout << Readable(payload) << "\n";
  return 0;
}

int Check() {
  PrintKeys();
  if (!engine::Prefs::HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return 1;
  }
  std::string payload;
  if (!game::Crypto::ConvertFromSecuredText(engine::Prefs::GetString(KEY), payload)) {
    std::cout << "seal: does not hold\n";
    return 1;
  }
  std::cout << "seal: holds\n";
  game::UserInventoryBase header;
  if (!engine::JsonRecord::Read(payload, header).ok) {
    std::cout << "record: does not read\n";
    return 1;
  }
  std::cout << "format version: " << header.version << "\n";
  return header.version == game::UserInventory::classVersion ? 0 : 1;
}

int Reset() {
  if (!engine::Prefs::HasKey(KEY)) {
    std::cout << "no stored inventory\n";
    return 0;
  }
  auto kept = game::SaveBackups::Keep(KEY, engine::Prefs::GetString(KEY));
  if (!kept) {
    std::cerr << "the stored inventory could not be kept aside; nothing was reset\n";
    return 1;
  }
  std::cout << "kept aside: " << kept->string() << "\n";
  engine::Prefs::DeleteKey(KEY);
  if (!engine::Prefs::Flush()) {
    std::cerr << "the store could not be written\n";
    return 1;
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
  const std::filesystem::path store = engine::DataFolder::Path() / "prefs.db";
  if (!engine::Files::Exists(store)) {
    std::cerr << "no preference store at " << store.string() << "\n";
    return 1;
  }
  if (!engine::Prefs::Open(store)) {
    std::cerr << "the preference store at " << store.string() << " does not open\n";
    return 1;
  }
  int result = 0;
  if (command == "dump") {
    result = Dump();
  } else if (command == "check") {
    result = Check();
  } else {
    result = Reset();
  }
  engine::Prefs::Close();
  return result;
}
