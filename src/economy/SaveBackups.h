#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Stored records the game cannot use are copied here before anything replaces them: one flipped
// bit or a run of an older build must not cost the player their progress. Nothing in the game
// deletes these files.
class SaveBackups {
 public:
  static constexpr const char* FOLDER_NAME = "SaveBackups";

  // <data folder>/SaveBackups.
  static std::filesystem::path Folder();
  // Writes text to Folder()/<key>-<MD5 of text>.txt (a text kept before is not written twice) and
  // logs where; none, with an error line, when it could not be written.
  static std::optional<std::filesystem::path> Keep(std::string_view key, std::string_view text);
  // The kept files, by name.
  static std::vector<std::filesystem::path> List();
};

}  // namespace game
