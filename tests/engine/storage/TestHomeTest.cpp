#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The test main moves every per-user folder into a fresh folder of the process's own, so a test
// that starts the platform services or a GL driver writes nothing the player owns.
TEST(TestHome, EveryUserFolderIsTheProcesssOwn) {
  static constexpr const char* VARIABLES[] = {
      "HOME",           "VANTU_DATA_DIR",  "XDG_DATA_HOME",
      "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};
  const fs::path temp = fs::temp_directory_path();
  std::set<fs::path> parents;
  for (const char* variable : VARIABLES) {
    const char* value = std::getenv(variable);
    ASSERT_NE(value, nullptr) << variable;
    const fs::path path(value);
    EXPECT_TRUE(fs::is_directory(path)) << variable << " = " << path;
    EXPECT_EQ(path.parent_path().parent_path(), temp) << variable << " = " << path;
    parents.insert(path.parent_path());
  }
  EXPECT_EQ(parents.size(), 1u) << "the folders belong to one process's folder";
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), fs::path(std::getenv("VANTU_DATA_DIR")));
  DataFolder::Reset();
}

}  // namespace
}  // namespace engine
