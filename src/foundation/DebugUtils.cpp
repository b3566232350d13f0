/*
 * Builds the listing in one static string that ListDirectory clears and the recursion appends to,
 * so listings must not run at the same time.
 */
#include "src/foundation/DebugUtils.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/base/Text.h"

namespace game {

namespace fs = std::filesystem;

std::string DebugUtils::outputListDir;

std::string DebugUtils::ListDirectory(const fs::path& path) {
  outputListDir.clear();
  ListDirRecursive(path, 1);
  return outputListDir;
}

void DebugUtils::ListDirRecursive(const fs::path& path, int depth) {
  // Decimal megabytes: 1500000 bytes count as 1.5.
  auto megabytes = [](uintmax_t bytes) {
    return engine::Text::ToFixed(static_cast<double>(bytes) / 1000000.0, 4) + " MB\n";
  };
  std::vector<fs::path> folders;
  std::vector<std::pair<fs::path, uintmax_t>> files;
  // Sums only the files directly in this folder; subfolders report their own totals.
  uintmax_t total = 0;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
      } else if (entry.is_regular_file()) {
        const uintmax_t size = entry.file_size();
        files.emplace_back(entry.path(), size);
        total += size;
      }
    }
  } catch (const fs::filesystem_error& error) {
    // A folder that can't be read leaves the error text in place of its entry, and the listing
    // goes on with its siblings.
    outputListDir += error.what();
    outputListDir += "\n";
    return;
  }
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  // "a/b/" names b, as "a/b" does.
  const fs::path named = path.has_filename() ? path : path.parent_path();
  outputListDir +=
      std::string(depth, '\t') + named.filename().string() + " : files size = " + megabytes(total);
  // The recursion stays outside the try block; each call handles its own folder's errors.
  for (const fs::path& folder : folders) ListDirRecursive(folder, depth + 1);
  for (const auto& [file, size] : files) {
    outputListDir +=
        std::string(depth + 1, '\t') + file.filename().string() + " : size = " + megabytes(size);
  }
}

}  // namespace game
