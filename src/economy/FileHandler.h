#pragma once

#include <optional>
#include <string>

namespace game {

// Text files under a folder, UTF-8. Failures come back as the result and are not logged: callers
// decide whether a missing file is worth a line.
class FileHandler {
 public:
  // Creates filePath when missing and replaces filePath/fileName whole (a reader sees the old or
  // the new text, never a mix).
  static bool SaveFile(const std::string& filePath, const std::string& fileName,
                       const std::string& content);
  // None when the file does not exist or cannot be read.
  static std::optional<std::string> LoadFile(const std::string& filePath,
                                             const std::string& fileName);
  // True only when the file existed and is gone.
  static bool DeleteFile(const std::string& filePath, const std::string& fileName);
  // Empties the folder and keeps it; false when it does not exist or something stays behind.
  static bool ClearFolder(const std::string& folderPath);
};

}  // namespace game
