// Text files under a folder, failures as results.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/LogCapture.h"
#include "src/economy/FileHandler.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(FileHandler, SavesIntoNewFoldersAndReplacesWhole) {
  engine::testing::TempFolder temp;
  // Neither of the two folder levels exists yet, so the save has to create the whole chain.
  const std::string folder = (temp.Path() / "GameRecordings" / "003_v01").string();
  ASSERT_TRUE(FileHandler::SaveFile(folder, "1", "first text, rather long"));
  // Much shorter than the first text: a write over the old content without cutting it off would
  // leave a tail. The letter is not ASCII, so its bytes must come back unchanged too.
  ASSERT_TRUE(FileHandler::SaveFile(folder, "1", "ü"));
  EXPECT_EQ(FileHandler::LoadFile(folder, "1"), "ü");
  // One entry in the folder means that replacing the file left no helper file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(FileHandler, MissingThingsAreResultsNotLogLines) {
  engine::testing::TempFolder temp;
  const std::string folder = temp.Path().string();
  // Captures from here on, so the empty log at the end covers each failure below.
  engine::LogCapture log;
  EXPECT_EQ(FileHandler::LoadFile(folder, "missing"), std::nullopt);
  EXPECT_FALSE(FileHandler::DeleteFile(folder, "missing"));
  EXPECT_FALSE(FileHandler::ClearFolder(folder + "/missing"));
  // A folder where the file should be cannot be read, deleted or replaced.
  fs::create_directories(temp.Path() / "taken");
  EXPECT_EQ(FileHandler::LoadFile(folder, "taken"), std::nullopt);
  EXPECT_FALSE(FileHandler::DeleteFile(folder, "taken"));
  EXPECT_FALSE(FileHandler::SaveFile(folder, "taken", "x"));
  // A file where the folder should be.
  temp.Write("plain", "x");
  // A path component is a plain file, so the folder cannot be created and the save reports false.
  EXPECT_FALSE(FileHandler::SaveFile(folder + "/plain", "inner", "x"));
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(FileHandler, DeleteAndClearRemoveOnlyWhatIsThere) {
  engine::testing::TempFolder temp;
  const std::string folder = (temp.Path() / "cache").string();
  ASSERT_TRUE(FileHandler::SaveFile(folder, "a.txt", "a"));
  ASSERT_TRUE(FileHandler::SaveFile(folder + "/sub/deeper", "b.txt", "b"));
  EXPECT_TRUE(FileHandler::DeleteFile(folder, "a.txt"));
  // The second delete finds nothing, and false tells the caller so.
  EXPECT_FALSE(FileHandler::DeleteFile(folder, "a.txt"));
  ASSERT_TRUE(FileHandler::SaveFile(folder, "c.txt", "c"));
  // Clearing goes down into sub/deeper as well, but keeps the folder itself.
  EXPECT_TRUE(FileHandler::ClearFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  // An already empty folder is a success, unlike the missing folder in the test above.
  EXPECT_TRUE(FileHandler::ClearFolder(folder));
}

}  // namespace
}  // namespace game
