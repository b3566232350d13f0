#pragma once

#include <filesystem>
#include <string>

namespace game {

// A text tree of a folder with its sizes, for the diagnostics screens.
class DebugUtils {
 public:
  static std::string ListDirectory(const std::filesystem::path& path);
  // Appends one folder: its name and total file size, its subfolders, then its files. Entries are
  // listed in name order so that two listings of the same tree compare equal.
  static void ListDirRecursive(const std::filesystem::path& path, int depth);

 private:
  static std::string outputListDir;
};

}  // namespace game
