// Settings resources by name and folder.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/resources/Resources.h"
#include "src/economy/JsonSettingsManager.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Load puts the folder, the name and ".json" together exactly as given. "v5/" reaches
// v5/UserInventory.json, while "v5" without the slash reaches v5UserInventory.json beside it.
// Callers must therefore end a folder with its separator.
TEST(JsonSettingsManager, ReadsFromSettingsOrTheGivenPathWithoutAddingASeparator) {
  engine::testing::TempFolder temp;
  const std::filesystem::path root = engine::Resources::Root();
  engine::Resources::SetRoot(temp.Path());
  temp.Write("Settings/Table.json", "{\"a\":1}");
  temp.Write("v5/UserInventory.json", "{\"b\":2}");
  temp.Write("v5UserInventory.json", "{\"c\":3}");
  EXPECT_EQ(JsonSettingsManager::Load("Table"), "{\"a\":1}");
  EXPECT_EQ(JsonSettingsManager::Load("UserInventory", "v5/"), "{\"b\":2}");
  EXPECT_EQ(JsonSettingsManager::Load("UserInventory", "v5"), "{\"c\":3}");
  // Capturing starts just before the failing load, so the error found below can come from that
  // load alone.
  engine::LogCapture log;
  EXPECT_EQ(JsonSettingsManager::Load("Missing"), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Settings/Missing"));
  // The resource root is shared by the whole process, so a test that leaves its temporary folder
  // there would mislead the tests after it.
  engine::Resources::SetRoot(root);
}

TEST(JsonSettingsManager, SaveCreatesItsFolderAndReadsBack) {
  engine::testing::TempFolder temp;
  const std::filesystem::path root = engine::Resources::Root();
  engine::Resources::SetRoot(temp.Path());
  EXPECT_TRUE(JsonSettingsManager::Save("{\"a\":1}", "Fresh"));
  EXPECT_EQ(JsonSettingsManager::Load("Fresh"), "{\"a\":1}");
  // Two missing folder levels have to be created, and the closing slash is added by hand for the
  // same reason as in Load.
  std::string folder = (temp.Path() / "authoring" / "deep").string() + "/";
  EXPECT_TRUE(JsonSettingsManager::Save("{}", "Other", folder));
  EXPECT_TRUE(std::filesystem::exists(folder + "Other.json"));
  engine::Resources::SetRoot(root);
}

}  // namespace
}  // namespace game
