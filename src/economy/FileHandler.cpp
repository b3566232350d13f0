/*
 * Reads, replaces and removes files below a folder through the error_code forms of
 * std::filesystem, so a disk failure becomes a false or empty result. Writes go to a temporary
 * file beside the target, which is then renamed over it. No state is kept between calls.
 */
#include "src/economy/FileHandler.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace game {

namespace fs = std::filesystem;

bool FileHandler::SaveFile(const std::string& filePath, const std::string& fileName,
                           const std::string& content) {
  std::error_code error;
  const fs::path folder(filePath);
  // With an empty path there is no folder to create, and the file name resolves against the
  // working directory.
  if (!folder.empty()) {
    fs::create_directories(folder, error);
    if (error) return false;
  }
  const fs::path target = folder / fileName;
  fs::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a late write failure such as a full disk shows in the stream
    // state tested next, before the old file is replaced.
    out.close();
    if (!out) {
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  return true;
}

std::optional<std::string> FileHandler::LoadFile(const std::string& filePath,
                                                 const std::string& fileName) {
  const fs::path file = fs::path(filePath) / fileName;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts no characters and comes back as an empty string, not as none.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool FileHandler::DeleteFile(const std::string& filePath, const std::string& fileName) {
  const fs::path file = fs::path(filePath) / fileName;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  return fs::remove(file, error) && !error;
}

bool FileHandler::ClearFolder(const std::string& folderPath) {
  std::error_code error;
  if (!fs::is_directory(folderPath, error)) return false;
  // Paths are gathered first because deleting entries during the iteration could affect what the
  // iterator still visits.
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folderPath, error), end; !error && it != end;
       it.increment(error)) {
    entries.push_back(it->path());
  }
  bool ok = true;
  for (const fs::path& entry : entries) {
    std::error_code removeError;
    fs::remove_all(entry, removeError);
    // One failed removal does not stop the rest; it only turns the result false.
    ok = ok && !removeError;
  }
  return ok && !error;
}

}  // namespace game
