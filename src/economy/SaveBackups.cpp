/*
 * Keeps copies of stored texts in files named by key and content hash, and lists them. Equal text
 * under one key maps to one file, while different texts lie side by side, so a newer copy does not
 * displace an older one.
 */
#include "src/economy/SaveBackups.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace game {

std::filesystem::path SaveBackups::Folder() { return engine::DataFolder::Path() / FOLDER_NAME; }

std::optional<std::filesystem::path> SaveBackups::Keep(std::string_view key,
                                                       std::string_view text) {
  const std::filesystem::path folder = Folder();
  // The key goes into the name unchanged, so it must be valid in a file name.
  const std::filesystem::path file =
      folder / (std::string(key) + "-" + engine::Md5::Hex(text) + ".txt");
  if (engine::Files::Exists(file)) {
    std::optional<std::string> kept = engine::Files::ReadAllText(file);
    // The content is compared too: a truncated or damaged copy under the right name is written
    // again.
    if (kept && *kept == text) return file;
  }
  if (!engine::Files::CreateFolder(folder) || !engine::Files::WriteAllText(file, text)) {
    engine::Log::Error("Could not keep the stored '" + std::string(key) + "' aside in " +
                       folder.string());
    return std::nullopt;
  }
  engine::Log::Warning("Stored '" + std::string(key) + "' kept aside in " + file.string());
  return file;
}

std::vector<std::filesystem::path> SaveBackups::List() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = Folder();
  // A missing folder just means nothing was kept yet.
  if (!engine::Files::Exists(folder)) return files;
  if (auto entries = engine::Files::List(folder)) {
    for (const engine::FileEntry& entry : *entries) {
      if (!entry.isFolder) files.push_back(folder / entry.name);
    }
  }
  return files;
}

}  // namespace game
