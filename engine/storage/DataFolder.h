#pragma once

#include <filesystem>

namespace engine {

// The persistent folder that holds the player's data. Resolved on the first Path() call, in this
// order: the folder given to Set() (the app's --data-dir flag), $VANTU_DATA_DIR,
// $XDG_DATA_HOME/vantu-sphere (only when XDG_DATA_HOME is absolute),
// $HOME/.local/share/vantu-sphere, and as a last resort <current folder>/vantu-sphere (with a
// warning). Relative folders are made absolute at resolution so later changes of the working folder
// do not move the data. The folder is created on resolution; a failure is logged and the path is
// still returned (the file operations on it then report their own errors).
class DataFolder {
 public:
  static std::filesystem::path Path();
  // Overrides the environment; takes effect on the next Path() call. An empty path removes the
  // override.
  static void Set(const std::filesystem::path& path);
  // Forgets the override and the resolved folder (for tests).
  static void Reset();
};

}  // namespace engine
