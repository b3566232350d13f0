// The vantu-save program on a prepared data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "src/economy/Crypto.h"
#include "src/economy/SaveBackups.h"
#include "src/economy/UserInventory.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

// An exit code of -1 means that the program could not be started or did not end by itself; a real
// one lies between 0 and 255. The text holds both output streams, as Run merges them.
struct ToolRun {
  int exitCode = -1;
  std::string out;
};

// Tests fill the store in this process, then run the tool as a child process on the same folder
// and check its exit code, its text and what it left on disk.
class SaveToolTest : public SaveDataFixture {
 protected:
  // Runs the tool with the fixture's folder while the test's own store is closed.
  ToolRun Tool(const std::string& command) {
    // The flush puts pending writes where another process can see them, so tests need not flush
    // themselves. EXPECT and not ASSERT, because ASSERT returns without a value and does not
    // compile in a function that returns a ToolRun.
    EXPECT_TRUE(engine::Prefs::Flush());
    engine::Prefs::Close();
    ToolRun run = Run(command);
    // Open again, so the test can look at what the tool did and TearDown finds the store as usual.
    EXPECT_TRUE(engine::Prefs::Open(StorePath()));
    return run;
  }

  // Runs the tool on the folder as it is.
  ToolRun Run(const std::string& command) const {
    // The command goes in unquoted, so it may hold several words or none.
    const std::string line = std::string(VANTU_SAVE_TOOL) + " --data-dir '" +
                             folder.Path().string() + "' " + command + " 2>&1";
    ToolRun run;
    if (FILE* pipe = popen(line.c_str(), "r")) {
      // fgets takes at most 511 characters at a time; a longer line arrives in pieces and is
      // joined again.
      std::array<char, 512> buffer{};
      while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
      // pclose gives a wait status, not an exit code. WEXITSTATUS has a meaning only if WIFEXITED
      // holds.
      const int status = pclose(pipe);
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
  }

  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> FolderBytes() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      if (!entry.is_regular_file()) continue;
      // Keyed by the relative path. A file that cannot be read is still listed, with "?" as its
      // content.
      files[entry.path().lexically_relative(folder.Path()).string()] =
          engine::Files::ReadAllText(entry.path()).value_or("?");
    }
    return files;
  }

  // The names of the files that differ from before (bytes are too long for a message).
  std::string Changed(const std::map<std::string, std::string>& before) const {
    const std::map<std::string, std::string> now = FolderBytes();
    std::string changed;
    for (const auto& [name, bytes] : before) {
      // Looks for the name first, because at() throws on a missing key. A changed or removed file
      // appears as its name, a new one with a "+" in front; an empty result means the folder is
      // the same byte for byte.
      if (!now.contains(name) || now.at(name) != bytes) changed += name + " ";
    }
    for (const auto& [name, bytes] : now) {
      if (!before.contains(name)) changed += "+" + name + " ";
    }
    return changed;
  }
};

TEST_F(SaveToolTest, DumpAndCheckShowTheRecordAndTheKeys) {
  auto inventory = UserInventory::CreateInstance();
  inventory->coins = 31337;
  inventory->Save();
  engine::Prefs::SetInt("HapticEnabled", 1);

  const ToolRun dump = Tool("dump");
  EXPECT_EQ(dump.exitCode, 0) << dump.out;
  // The listing is sorted by name: HapticEnabled was written last and comes first.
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
  // Changes one character for certain: a '1' becomes '2', anything else becomes '1'.
  stored[10] = stored[10] == '1' ? '2' : '1';
  // Stored directly as text, so the altered record reaches the store without being sealed again.
  engine::Prefs::SetString(UserInventory::STORAGE_KEY, stored);

  const ToolRun check = Tool("check");
  EXPECT_EQ(check.exitCode, 1) << check.out;
  EXPECT_NE(check.out.find("seal: does not hold"), std::string::npos) << check.out;

  const ToolRun reset = Tool("reset");
  EXPECT_EQ(reset.exitCode, 0) << reset.out;
  // Tool has reopened the store, so this reads what the tool left there.
  EXPECT_FALSE(engine::Prefs::HasKey(UserInventory::STORAGE_KEY));
  ASSERT_EQ(SaveBackups::List().size(), 1u);
  // Compares an optional with the text: a backup that cannot be read is a failure too. The backup
  // must hold the damaged text as it was, altered character included.
  EXPECT_EQ(engine::Files::ReadAllText(SaveBackups::List()[0]), stored);
  EXPECT_NE(reset.out.find(SaveBackups::List()[0].string()), std::string::npos) << reset.out;
}

// A sealed record nested far too deep is damaged, not a crash.
TEST_F(SaveToolTest, CheckReportsADeeplyNestedRecordAsDamaged) {
  // The two loops open and close 50000 objects, and the outer one is closed by the literal below.
  // The JSON is therefore well formed and its depth is the only thing wrong with it.
  std::string payload = R"({"version":666,"playerName":)";
  for (int i = 0; i < 50000; ++i) payload += R"({"a":)";
  payload += "0";
  for (int i = 0; i < 50000; ++i) payload += "}";
  // Sealed after the nesting, so the seal is right and check has to report the two findings
  // separately.
  engine::Prefs::SetString(UserInventory::STORAGE_KEY,
                           Crypto::ConvertToSecuredText(payload + R"(,"coins":1,"lives":2})"));
  const ToolRun check = Tool("check");
  EXPECT_EQ(check.exitCode, 1) << check.out;
  EXPECT_NE(check.out.find("seal: holds"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("record: does not read (nested deeper than"), std::string::npos)
      << check.out;
  const ToolRun dump = Tool("dump");
  // Dump shows what it can and still ends with 0, where check ends with 1. The message is cut
  // because the payload alone has some 300000 characters.
  EXPECT_EQ(dump.exitCode, 0) << dump.out.substr(0, 300);
  EXPECT_NE(dump.out.find("the record does not read (nested deeper than"), std::string::npos)
      << dump.out.substr(0, 300);
}

// The commands that only look change nothing, least of all a damaged store: no copy aside, no
// fresh store, and the damage is what they report.
TEST_F(SaveToolTest, DumpAndCheckChangeNothingAndReportADamagedStore) {
  auto inventory = UserInventory::CreateInstance();
  inventory->Save();
  ASSERT_TRUE(engine::Prefs::Flush());
  engine::Prefs::Close();
  // What a kill leaves: the last flush still in the write-ahead log.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
  // SQLite normally copies the log into the database and deletes it when the last connection
  // closes. This setting turns that off, so the row inserted next stays in the log.
  ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('HapticEnabled', 1, 1)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::map<std::string, std::string> before = FolderBytes();
  // Guards the premise: without a log file the loop below would prove nothing about it.
  ASSERT_TRUE(before.contains("prefs.db-wal"));
  for (const char* command : {"dump", "check"}) {
    SCOPED_TRACE(command);
    // Run and not Tool, which would open the store in between and could change the very files
    // being compared.
    const ToolRun run = Run(command);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The row exists only in the write-ahead log, so finding it shows that the tool reads the log
    // too.
    EXPECT_NE(run.out.find("HapticEnabled"), std::string::npos) << run.out;
    EXPECT_EQ(Changed(before), "");
  }

  // The log and its index go as well, so nothing is left beside the damaged file to read from.
  std::filesystem::remove(StorePath().string() + "-wal");
  std::filesystem::remove(StorePath().string() + "-shm");
  ASSERT_TRUE(engine::Files::WriteAllText(StorePath(), "this is not a database\n"));
  const std::map<std::string, std::string> damaged = FolderBytes();
  for (const char* command : {"dump", "check"}) {
    SCOPED_TRACE(command);
    const ToolRun run = Run(command);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("is damaged"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("nothing was changed"), std::string::npos) << run.out;
    // A damaged store must not be passed off as an empty one.
    EXPECT_EQ(run.out.find("no stored inventory"), std::string::npos) << run.out;
    EXPECT_EQ(Changed(damaged), "");
  }
  // The fixture's store opens again (moving the damaged file aside).
  ASSERT_TRUE(engine::Prefs::Open(StorePath()));
}

TEST_F(SaveToolTest, BadUseAndMissingStores) {
  // 2 stands for wrong use, a missing or unknown command; 1 stands for a proper command that found
  // no inventory.
  EXPECT_EQ(Tool("").exitCode, 2);
  EXPECT_EQ(Tool("explode").exitCode, 2);
  const ToolRun empty = Tool("check");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.out.find("no stored inventory"), std::string::npos) << empty.out;
  std::filesystem::remove(StorePath());
  engine::Prefs::Close();
  // Built by hand, since Run always passes the fixture's own folder. The folder named here was
  // never created.
  const std::string line = std::string(VANTU_SAVE_TOOL) + " --data-dir '" +
                           (folder.Path() / "elsewhere").string() + "' dump > /dev/null 2>&1";
  const int status = std::system(line.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  ASSERT_TRUE(engine::Prefs::Open(StorePath()));
}

}  // namespace
}  // namespace game
