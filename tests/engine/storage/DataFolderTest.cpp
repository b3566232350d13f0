/*
 * Checks which folder DataFolder picks and when it creates and logs it. A folder given to Set wins
 * over VANTU_DATA_DIR, then comes an absolute XDG_DATA_HOME, then HOME. Tests reset after changing
 * a variable that was already looked up, so that the path is worked out anew. The environment
 * belongs to the whole process, so the fixture saves, clears and restores the variables it
 * touches.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  static constexpr const char* VARIABLES[] = {"VANTU_DATA_DIR", "XDG_DATA_HOME", "HOME"};

  void SetUp() override {
    for (size_t i = 0; i < std::size(VARIABLES); ++i) {
      // Copied into a string, because the pointer need not stay valid once the variable is unset.
      // A variable that was not set leaves the optional empty.
      if (const char* value = std::getenv(VARIABLES[i])) saved[i] = value;
      ::unsetenv(VARIABLES[i]);
    }
    DataFolder::Reset();
  }

  void TearDown() override {
    for (size_t i = 0; i < std::size(VARIABLES); ++i) {
      // Unset and set to empty are different states, and each is restored as it was.
      if (saved[i]) {
        ::setenv(VARIABLES[i], saved[i]->c_str(), 1);
      } else {
        ::unsetenv(VARIABLES[i]);
      }
    }
    DataFolder::Reset();
  }

  void Set(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

  testing::TempFolder temp;
  // Must stay below temp: members are initialised in the order they are declared.
  const fs::path root = temp.Path();
  std::optional<std::string> saved[std::size(VARIABLES)];
};

TEST_F(DataFolderTest, ResolutionOrder) {
  Set("HOME", root / "home");
  EXPECT_EQ(DataFolder::Path(), root / "home" / ".local" / "share" / "vantu-sphere");

  Set("XDG_DATA_HOME", "relative/is/ignored");
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), root / "home" / ".local" / "share" / "vantu-sphere");

  Set("XDG_DATA_HOME", root / "xdg");
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), root / "xdg" / "vantu-sphere");

  Set("VANTU_DATA_DIR", root / "env");
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), root / "env");

  DataFolder::Set(root / "flag");
  EXPECT_EQ(DataFolder::Path(), root / "flag");

  // An empty path withdraws the explicit folder, and the environment decides again.
  DataFolder::Set({});
  EXPECT_EQ(DataFolder::Path(), root / "env");
}

TEST_F(DataFolderTest, CreatedOnFirstUseAndLoggedOnce) {
  const fs::path target = root / "deep" / "data";
  DataFolder::Set(target);
  // Set only notes the folder; the first Path call creates it.
  EXPECT_FALSE(fs::exists(target));
  LogCapture capture;
  EXPECT_EQ(DataFolder::Path(), target);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(DataFolder::Path(), target);
  EXPECT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "[DataFolder]"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, target.string()));
}

TEST_F(DataFolderTest, RelativeFolderIsMadeAbsolute) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  DataFolder::Set("rel");
  const fs::path resolved = DataFolder::Path();
  // Going back before the second lookup shows that the path was fixed against the directory
  // current at the first one.
  fs::current_path(previous);
  EXPECT_EQ(resolved, root / "rel");
  EXPECT_EQ(DataFolder::Path(), root / "rel");
  EXPECT_TRUE(fs::is_directory(root / "rel"));
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsReported) {
  // A plain file where a parent folder is needed makes creation fail. The path is still returned,
  // and the error log is the only sign.
  temp.Write("file", "x");
  DataFolder::Set(root / "file" / "data");
  LogCapture capture;
  EXPECT_EQ(DataFolder::Path(), root / "file" / "data");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, (root / "file" / "data").string()));
}

}  // namespace
}  // namespace engine
