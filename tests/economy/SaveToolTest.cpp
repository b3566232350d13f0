// The vantu-save program on a prepared data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserInventory.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string out;
};

class SaveToolTest : public SaveDataFixture {
 protected:
  // Runs the tool with the fixture's folder while the test's own store is closed.
  ToolRun Tool(const std::string& command) {
    EXPECT_TRUE(engine::Prefs::Flush());
    engine::Prefs::Close();
    const std::string line = std::string(VANTU_SAVE_TOOL) + " --data-dir '" +
                             folder.Path().string() + "' " + command + " 2>&1";
    ToolRun run;
    if (FILE* pipe = popen(line.c_str(), "r")) {
      std::array<char, 512> buffer{};
      while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
      const int status = pclose(pipe);
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    EXPECT_TRUE(engine::Prefs::Open(StorePath()));
    return run;
  }
};

TEST_F(SaveToolTest, DumpAndCheckShowTheRecordAndTheKeys) {
  auto inventory = UserInventory::CreateInstance();
  inventory->coins = 31337;
  inventory->Save();
  engine::Prefs::SetInt("HapticEnabled", 1);

  const ToolRun dump = Tool("dump");
  EXPECT_EQ(dump.exitCode, 0) << dump.out;
  EXPECT_NE(dump.out.find("keys (2):\n  HapticEnabled\n  UserInventory\n"), std::string::npos)
      << dump.out;
  EXPECT_NE(dump.out.find("\"coins\": 31337"), std::string::npos) << dump.out;

  const ToolRun check = Tool("check");
  EXPECT_EQ(check.exitCode, 0) << check.out;
  EXPECT_NE(check.out.find("seal: holds"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("format version: 666"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("HapticEnabled"), std::string::npos) << check.out;
}

TEST_F(SaveToolTest, CheckFailsOnABrokenSealAndResetKeepsTheTextFirst) {
  auto inventory = UserInventory::CreateInstance();
  std::string stored = inventory->ToSecuredJson();
  stored[10] = stored[10] == '1' ? '2' : '1';
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, stored);

  const ToolRun check = Tool("check");
  EXPECT_EQ(check.exitCode, 1) << check.out;
  EXPECT_NE(check.out.find("seal: does not hold"), std::string::npos) << check.out;

  const ToolRun reset = Tool("reset");
  EXPECT_EQ(reset.exitCode, 0) << reset.out;
  EXPECT_FALSE(engine::Prefs::HasKey(UserInventory::STORAGE_KEY));
  ASSERT_EQ(SaveBackups::List().size(), 1u);
  EXPECT_EQ(engine::Files::ReadAllText(SaveBackups::List()[0]), stored);
  EXPECT_NE(reset.out.find(SaveBackups::List()[0].string()), std::string::npos) << reset.out;
}

TEST_F(SaveToolTest, BadUseAndMissingStores) {
  EXPECT_EQ(Tool("").exitCode, 2);
  EXPECT_EQ(Tool("explode").exitCode, 2);
  const ToolRun empty = Tool("check");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.out.find("no stored inventory"), std::string::npos) << empty.out;
  std::filesystem::remove(StorePath());
  engine::Prefs::Close();
  const std::string line = std::string(VANTU_SAVE_TOOL) + " --data-dir '" +
                           (folder.Path() / "elsewhere").string() + "' dump > /dev/null 2>&1";
  const int status = std::system(line.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  ASSERT_TRUE(engine::Prefs::Open(StorePath()));
}

}  // namespace
}  // namespace game
