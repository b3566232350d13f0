/*
 * Lists real temporary folders and compares the text: the whole listing for a small tree, and for
 * a missing folder an error text that contains the path.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/foundation/DebugUtils.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

TEST(DebugUtils, ListsFoldersBeforeFilesWithSizes) {
  engine::testing::TempFolder folder;
  folder.Write("saves/b.json", std::string(1500, 'x'));
  folder.Write("saves/a.json", std::string(500, 'x'));
  folder.Write("saves/ghosts/run.txt", std::string(2'000'000, 'x'));
  folder.Write("prefs.db", "1234");
  const std::string name = folder.Path().filename().string();
  // A folder's size counts the files directly in it, not those of its subfolders: saves holds 1500
  // + 500 = 2000 bytes, shown as 0.0020 MB, while the 2,000,000 bytes below it appear under
  // ghosts.
  const std::string expected =
      "\t" + name + " : files size = 0.0000 MB\n" + "\t\tsaves : files size = 0.0020 MB\n" +
      "\t\t\tghosts : files size = 2.0000 MB\n" + "\t\t\t\trun.txt : size = 2.0000 MB\n" +
      "\t\t\ta.json : size = 0.0005 MB\n" + "\t\t\tb.json : size = 0.0015 MB\n" +
      "\t\tprefs.db : size = 0.0000 MB\n";
  EXPECT_EQ(DebugUtils::ListDirectory(folder.Path()), expected);
  // The listing starts afresh every time.
  EXPECT_EQ(DebugUtils::ListDirectory(folder.Path() / ""), expected);
}

TEST(DebugUtils, AMissingFolderListsTheError) {
  engine::testing::TempFolder folder;
  const std::string listing = DebugUtils::ListDirectory(folder.Path() / "gone");
  EXPECT_NE(listing.find("gone"), std::string::npos);
  EXPECT_EQ(listing.find("files size"), std::string::npos);
}

}  // namespace
}  // namespace game
