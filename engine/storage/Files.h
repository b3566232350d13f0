#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileEntry {
  std::string name;
  uint64_t length = 0;  // bytes; 0 for folders
  bool isFolder = false;
};

// File helpers for the data folder. Nothing throws: every failure logs one "[Files] ..." error
// naming the path and the system error, and shows in the return value. A missing file or folder is
// a failure for reads and listings; check Exists() first where absence is normal.
class Files {
 public:
  // Atomic replace: the content goes to a temporary file in the same folder, is synced, and is
  // renamed over the target, then the folder is synced. Readers see the old or the new content,
  // never a mix, and a crash leaves one of the two. The folder must exist. On failure the target is
  // untouched and no temporary file is left behind, except when only the final folder sync fails:
  // the new content is then in place but may not survive a power cut. A target that exists and is
  // not a plain file is never replaced: a device or FIFO is written in place (failing at once when
  // a FIFO has no reader), a symbolic link or anything else is refused.
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
  static bool WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);

  // A path that cannot be checked (e.g. no permission on the way) logs and reads as absent.
  static bool Exists(const std::filesystem::path& path);
  // True only for a plain file itself: not a folder, a device or a link (not even to a file). A
  // missing path is false without a log line.
  static bool IsRegularFile(const std::filesystem::path& path);
  // Creates the folder and its missing parents; true when it exists afterwards.
  static bool CreateFolder(const std::filesystem::path& path);
  // The folder's entries sorted by name (byte order); nullopt when it is missing or unreadable.
  // Entries whose details cannot be read (e.g. dangling links) are logged and left out.
  static std::optional<std::vector<FileEntry>> List(const std::filesystem::path& folder);
  // Removes a file, or a folder with everything inside it. False when nothing was there (not
  // logged) or the removal failed (logged).
  static bool Delete(const std::filesystem::path& path);
  // Removes everything inside the folder and keeps the folder. False when the folder is missing or
  // something could not be removed; the rest is still removed.
  static bool ClearFolder(const std::filesystem::path& folder);
};

}  // namespace engine
