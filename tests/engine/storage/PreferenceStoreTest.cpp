/*
 * Drives PreferenceStore against a real SQLite file in a temporary folder and checks what reaches
 * the disk. Most tests write through one store, flush, and read back after a reopen, so a value
 * that was merely held in memory can't pass as saved. The fixture opens raw SQLite connections
 * beside the store to read keys, plant a trigger or leave a write-ahead log behind, and it
 * snapshots the folder's bytes to show which files an open touched. The final test forks a child
 * that flushes in a loop, kills it, and inspects the file from the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Matches by substring, so the -wal and -shm companions of a file moved aside are listed too.
  // Directory order is unspecified: sort the result before indexing into it when more than one
  // name is expected.
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  // A second connection, the way a developer tool would look at the file.
  std::vector<std::string> KeysOnDisk() const {
    // Sees committed rows only, whatever the store under test still holds in memory. The checks
    // here are EXPECT rather than ASSERT because a fatal gtest assertion returns without a value
    // and compiles only in void functions.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &select, nullptr),
              SQLITE_OK);
    std::vector<std::string> keys;
    while (sqlite3_step(select) == SQLITE_ROW) {
      // SQLite owns the column text and may drop it at the next step, so each key is copied into a
      // string here. The copy ends at the first NUL byte.
      keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    }
    // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while one is still
    // alive.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return keys;
  }

  // Runs the SQL on a short-lived connection and commits it before returning. sqlite3_open creates
  // a missing file, which the foreign database case relies on. The error pointer stays null on
  // success, where sqlite3_free does nothing with it.
  void Execute(const char* sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
  }

  // Writes through a second connection that leaves its write-ahead log unfinished, as a process
  // killed before its checkpoint does. Checks are off so the row may break the store's rules.
  void ExecuteLeavingTheLog(const char* sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The last connection to close normally merges the log into the main file and deletes it. This
    // switch suppresses that, so the statement below stays in the -wal file alone.
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, &error),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
    // Fails if the database is not in write-ahead mode, in which case the callers would be testing
    // an ordinary file without a log.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  }

  // Every file of the folder with its bytes.
  std::map<std::string, std::string> FolderBytes() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      files[entry.path().filename().string()] = *Files::ReadAllText(entry.path());
    }
    return files;
  }

  // The names of the files that differ from before (bytes are too long for a message).
  std::string Changed(const std::map<std::string, std::string>& before) const {
    // An empty result means nothing changed. Altered and vanished files appear by name, new ones
    // with a plus: a rewritten prefs.db next to a new other.db gives "prefs.db +other.db ".
    const std::map<std::string, std::string> now = FolderBytes();
    std::string changed;
    for (const auto& [name, bytes] : before) {
      if (!now.contains(name) || now.at(name) != bytes) changed += name + " ";
    }
    for (const auto& [name, bytes] : now) {
      if (!before.contains(name)) changed += "+" + name + " ";
    }
    return changed;
  }

  // Members initialize in declaration order, and folder and file are each built from the one
  // before, so this order must stay. The temporary folder is also destroyed last.
  testing::TempFolder temp;
  const fs::path folder = temp.Path();
  const fs::path file = folder / "prefs.db";
};

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
  const std::vector<std::string> strings = {"", "plain", std::string(100000, 'x')};
  // The extremes of the 32-bit range show that nothing is narrowed or wrapped on the way through
  // the file.
  const std::vector<int32_t> ints = {0, -1, 42, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     -3.5e-12f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    for (size_t i = 0; i < strings.size(); ++i)
      store.SetString("s" + std::to_string(i), strings[i]);
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
    // NaN is kept out of the list because it compares unequal even to itself, so the EXPECT_EQ
    // loop below would fail on a correct value.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  for (size_t i = 0; i < strings.size(); ++i) {
    // The defaults passed here and below ("default", 7 and 7.0f) occur in none of the lists, so a
    // lost key can't look like a stored one. That matters most for the empty string and for zero.
    EXPECT_EQ(store.GetString("s" + std::to_string(i), "default"), strings[i]) << i;
  }
  for (size_t i = 0; i < ints.size(); ++i)
    EXPECT_EQ(store.GetInt("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    const float value = store.GetFloat("f" + std::to_string(i), 7.0f);
    EXPECT_EQ(value, floats[i]) << i;
    // -0.0f == 0.0f holds, so the equality above would miss a lost sign.
    EXPECT_EQ(std::signbit(value), std::signbit(floats[i])) << i;
  }
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
  // 3 strings, 5 ints, 8 floats and the NaN make 17 keys: none was dropped and none was added.
  EXPECT_EQ(store.Keys().size(), strings.size() + ints.size() + floats.size() + 1);
}

TEST_F(PreferenceStoreTest, AnotherTypeReadsAsTheDefault) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetString("name", "12");
  store.SetInt("coins", 12);
  store.SetFloat("volume", 0.5f);
  ASSERT_TRUE(store.Flush());
  // The first pass reads what the setters left in memory. The close and reopen at its end make the
  // second pass read types that came from the file.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
    // The text "12" would parse as a number, yet the typed getter must return the default instead
    // of converting it.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("name", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_EQ(store.GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("missing"));
    store.Close();
    ASSERT_TRUE(store.Open(file));
  }
  // Tools and backups still see what a row holds.
  EXPECT_EQ(store.ValueText("name"), "12");
  EXPECT_EQ(store.ValueText("coins"), "12");
  EXPECT_EQ(store.ValueText("volume"), "0.5");
  EXPECT_EQ(store.ValueText("missing"), std::nullopt);
  // Setting a key with another type replaces the old value and its type, so the int getter falls
  // back to its default from here on.
  store.SetFloat("coins", 2.5f);
  EXPECT_EQ(store.GetInt("coins", -1), -1);
  EXPECT_EQ(store.GetFloat("coins"), 2.5f);
}

TEST_F(PreferenceStoreTest, OnlyFlushedChangesSurvive) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("level", 1);
    store.SetString("kept", "yes");
    ASSERT_TRUE(store.Flush());
    // One overwrite, one new key and one delete after the flush make up the 3 in the expected
    // warning.
    store.SetInt("level", 2);
    store.SetInt("extra", 5);
    store.DeleteKey("kept");
    LogCapture capture;
    store.Close();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Closing '" + file.string() + "' drops 3 unflushed changes"));
  }
  {
    // Changes made before any file was opened name no file: they say so instead of "''".
    PreferenceStore store;
    // Setters work without a file, so there is something to lose on Close even though nothing was
    // opened.
    store.SetInt("early", 1);
    LogCapture capture;
    store.Close();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Closing a store that never opened a file drops 1 unflushed"));
  }
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_EQ(store.GetString("kept"), "yes");
    EXPECT_FALSE(store.HasKey("extra"));
    store.SetInt("level", 3);
  }  // destroyed without a flush
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("level"), 1);
  // The dropped changes left no trace: "kept" is back, "extra" never arrived, and level is neither
  // 2 nor 3.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"kept", "level"}));
}

TEST_F(PreferenceStoreTest, DeletesReachTheFileOnFlush) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  for (const char* key : {"a", "b", "c", "d"}) store.SetInt(key, 1);
  ASSERT_TRUE(store.Flush());
  store.DeleteKey("b");
  // Deleting a key that has no row must not make the flush fail.
  store.DeleteKey("never-there");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"a", "c", "d"}));

  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  // "c" was on disk before the clear and is set again after it. The flush has to apply the clear
  // before the writes, or this new value would be wiped along with the old rows.
  store.SetInt("c", 9);
  store.SetString("e", "new");
  ASSERT_TRUE(store.Flush());
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"c", "e"}));
  EXPECT_EQ(store.GetInt("c"), 9);
}

TEST_F(PreferenceStoreTest, FailedFlushChangesNothingAndKeepsEverythingForTheNextTry) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  for (const char* key : {"old1", "old2", "old3"}) store.SetInt(key, 1);
  ASSERT_TRUE(store.Flush());

  // The clear and the first inserts succeed before the poisoned row fails the transaction.
  store.DeleteAll();
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.SetInt("poison", 3);
  store.SetInt("z", 4);
  // The trigger is planted from outside while the store is open. RAISE(ABORT) fails the insert of
  // that one key, and its text becomes the SQLite error that the log is searched for.
  Execute(
      "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'poisoned row'); END");
  {
    LogCapture capture;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "poisoned row"));
    // The clear counts as one change and the four sets as one each, which gives 5.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "5 changes kept"));
  }
  // The disk still has the old rows, so the clear was rolled back with the inserts, while the
  // store's own view below already shows the new state.
  EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"old1", "old2", "old3"}));
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "poison", "z"}));

  Execute("DROP TRIGGER poison");
  // Nothing is set again before this retry. The pending clear must have been kept along with the
  // writes, or old1 to old3 would still be on disk.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"a", "b", "poison", "z"}));
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("z"), 4);
}

TEST_F(PreferenceStoreTest, KeysAndValuesWithOddCharacters) {
  const std::vector<std::string> keys = {
      "",
      "with space",
      "quote'single",
      "quote\"double",
      "'); DROP TABLE prefs; --",
      "emoji \xF0\x9F\x8E\xB1 ball",
      "\xC3\xA9t\xC3\xA9",
      std::string("nul\0inside", 10),
      "line\nbreak\ttab",
      "%s%n?1",
  };
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    // The key is repeated inside the value, so values go through the same quotes, NUL and
    // multi-byte characters.
    for (const std::string& key : keys) store.SetString(key, "value of " + key);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  // std::string compares bytes as unsigned, which puts the key starting with \xC3 after the ASCII
  // ones. Keys() has to return the same byte order, not a locale's.
  EXPECT_EQ(store.Keys(), sorted);
  for (const std::string& key : keys) EXPECT_EQ(store.GetString(key), "value of " + key);
}

TEST_F(PreferenceStoreTest, InvalidFileIsMovedAsideAndTheStoreOpensEmpty) {
  // The fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string garbage(8192, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  std::string foreign;
  {
    Execute("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1)");
    // A healthy SQLite database without a prefs table: being readable by SQLite is not enough for
    // the store to accept a file.
    foreign = *Files::ReadAllText(file);
    fs::remove(file);
  }
  std::string truncated;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    // 2000 values of 100 bytes take over 200000 bytes, so the cut at 100000 below keeps the start
    // of the file intact and loses later pages.
    for (int i = 0; i < 2000; ++i)
      store.SetString(Text::Format("key{0}", i), std::string(100, 'v'));
    ASSERT_TRUE(store.Flush());
    // Closing comes before reading the bytes, since the last connection to close merges the log
    // into prefs.db.
    store.Close();
    truncated = Files::ReadAllText(file)->substr(0, 100000);
    fs::remove(file);
  }
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"random bytes", garbage},
      {"short text", "this is not a database\n"},
      {"another program's database", foreign},
      {"truncated store", truncated},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Files::WriteAllText(file, c.bytes));
    // Taken before the open and in whole seconds, like the stamp in the file name, so the stamp
    // can't be smaller than this unless the clock is set back.
    const int64_t before = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    LogCapture capture;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a valid store"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));

    const std::vector<std::string> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // What follows the prefix must be a plain number: "prefs.db.corrupt-1700000000" yields
    // 1700000000. An extra suffix would leave no value.
    const std::optional<int64_t> stamp =
        Text::ParseInt64(aside[0].substr(std::string("prefs.db.corrupt-").size()));
    ASSERT_TRUE(stamp.has_value()) << aside[0];
    EXPECT_GE(*stamp, before);
    // The five seconds leave room for a slow machine between reading the clock and the move.
    EXPECT_LE(*stamp, before + 5);
    EXPECT_EQ(Files::ReadAllText(folder / aside[0]), c.bytes);

    // The replacement has to be a working store, not just an empty view: it takes a write and
    // gives it back after a reopen.
    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Flush());
    store.Close();
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("fresh"), 1);
    store.Close();
    // Both files go before the next case, which expects to find exactly one file moved aside.
    fs::remove(folder / aside[0]);
    fs::remove(file);
  }
}

// The checking connection must not merge the log into a damaged file (or delete it): the copy
// aside is what was on disk, and opens as it was.
TEST_F(PreferenceStoreTest, DamagedStoreWithAnUnfinishedLogIsMovedAsideByteForByte) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("level", 7);
    ASSERT_TRUE(store.Flush());
  }
  ExecuteLeavingTheLog("INSERT INTO prefs VALUES ('coins', 1, 'not a number')");
  const std::map<std::string, std::string> before = FolderBytes();
  // prefs.db with its -wal and -shm companions.
  ASSERT_EQ(before.size(), 3u);

  LogCapture capture;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a valid store"));
  EXPECT_TRUE(store.Keys().empty());
  std::vector<std::string> aside = AsideFiles();
  // Sorting makes the positions below certain: the bare name is a prefix of the other two and
  // comes first, then -shm before -wal.
  std::sort(aside.begin(), aside.end());
  ASSERT_EQ(aside.size(), 3u);
  EXPECT_EQ(aside[1], aside[0] + "-shm");
  EXPECT_EQ(aside[2], aside[0] + "-wal");
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // Compared inside EXPECT_TRUE so that a mismatch does not print binary file contents.
    EXPECT_TRUE(Files::ReadAllText(folder / (aside[0] + suffix)) ==
                before.at("prefs.db" + std::string(suffix)))
        << "prefs.db" << suffix << " changed on its way aside";
  }

  sqlite3* db = nullptr;
  // SQLite finds a log by adding -wal to the database's name, so the companions must carry the new
  // name as well. The coins row exists in the log alone, and reading it back proves that the pair
  // still belongs together.
  ASSERT_EQ(sqlite3_open((folder / aside[0]).c_str(), &db), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &select, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), "not a number");
  sqlite3_finalize(select);
  sqlite3_close(db);

  store.SetInt("fresh", 1);
  EXPECT_TRUE(store.Flush());
}

// A tool that only looks reads a copy: whatever the file's state, nothing on disk changes.
TEST_F(PreferenceStoreTest, ReadOnlyOpeningChangesNothingOnDisk) {
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("level", 7);
    ASSERT_TRUE(store.Flush());
  }
  ExecuteLeavingTheLog("UPDATE prefs SET value = 8 WHERE key = 'level'");
  std::map<std::string, std::string> before = FolderBytes();
  {
    PreferenceStore store;
    std::string problem;
    ASSERT_TRUE(store.OpenReadOnly(file, problem)) << problem;
    // prefs.db itself still holds 7; the 8 is in the log only.
    EXPECT_EQ(store.GetInt("level"), 8) << "the unfinished log counts";
    // The setter still works in memory; it is the flush that is refused.
    store.SetInt("level", 9);
    LogCapture capture;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "read-only"));
    store.Close();
    EXPECT_EQ(Changed(before), "");
  }

  ExecuteLeavingTheLog("INSERT INTO prefs VALUES ('coins', 1, 'not a number')");
  // Taken again because the snapshot above predates the damaged row. Its names are also the list
  // of files to remove in the second case.
  before = FolderBytes();
  const struct {
    const char* name;
    std::string bytes;  // of prefs.db; none keeps the damaged store with its log
    const char* problem;
  } cases[] = {
      {"a damaged row in the log", {}, "not a valid store"},
      {"not a database", "this is not a database\n", "not a database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case uses the damaged store as it lies. The second removes it together with its
    // log, so that the stray text is not paired with an old -wal file; the cases therefore have to
    // run in this order.
    if (!c.bytes.empty()) {
      for (const auto& [name, bytes] : before) fs::remove(folder / name);
      ASSERT_TRUE(Files::WriteAllText(file, c.bytes));
    }
    const std::map<std::string, std::string> damaged = FolderBytes();
    PreferenceStore store;
    std::string problem;
    EXPECT_FALSE(store.OpenReadOnly(file, problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(Changed(damaged), "");
  }

  PreferenceStore store;
  std::string problem;
  EXPECT_FALSE(store.OpenReadOnly(folder / "missing.db", problem));
  EXPECT_FALSE(problem.empty());
  // A plain sqlite3_open would have created the file.
  EXPECT_FALSE(fs::exists(folder / "missing.db"));
}

TEST_F(PreferenceStoreTest, FileThatCannotBeOpenedIsNotTouched) {
  PreferenceStore store;
  LogCapture capture;
  EXPECT_FALSE(store.Open(folder / "missing-folder" / "prefs.db"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot open"));
  EXPECT_FALSE(store.IsOpen());
  EXPECT_FALSE(fs::exists(folder / "missing-folder"));

  ASSERT_TRUE(store.Open(file));
  // A store holds one file at a time. The refused call must leave the first file alone and move
  // nothing aside.
  EXPECT_FALSE(store.Open(folder / "other.db"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "still open"));
  EXPECT_TRUE(AsideFiles().empty());
}

// Every flush sets all keys to one generation; whatever moment the kill lands on, the file must
// hold exactly one complete generation.
[[noreturn]] void FlushForever(const fs::path& file, int keyCount) {
  PreferenceStore store;
  // A forked child leaves through _exit, which skips the exit handlers and buffered output
  // inherited from the test process. Codes 2 and 3 tell a failed open from a failed flush in the
  // parent's status message.
  if (!store.Open(file)) ::_exit(2);
  // Continues from what the file holds: after a flush of generation 7 the next child starts at 8,
  // which is why the parent can require that the number never falls.
  for (int32_t generation = store.GetInt("generation") + 1;; ++generation) {
    for (int i = 0; i < keyCount; ++i) store.SetInt(Text::Format("key{0}", i), generation);
    store.SetInt("generation", generation);
    if (!store.Flush()) ::_exit(3);
  }
}

TEST_F(PreferenceStoreTest, KilledWhileFlushingLeavesOneCompleteFlush) {
  constexpr int KEY_COUNT = 300;
  constexpr int ROUNDS = 60;
  // Seeded differently on each run, so the kills land at other moments.
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayMs(1, 40);
  int32_t lastGeneration = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE(round);
    // The parent's store from the previous round is already destroyed here. An open SQLite
    // connection must not be carried across a fork.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) FlushForever(file, KEY_COUNT);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that left by itself, through one of its exit codes, fails here and not as a puzzling
    // mismatch later.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    const int32_t generation = store.GetInt("generation", 0);
    const std::vector<std::string> keys = store.Keys();
    // The kill may land before the first commit. Then the store must be entirely empty, with no
    // stray keys from an unfinished flush.
    if (generation == 0) {
      EXPECT_TRUE(keys.empty());
    } else {
      // 300 numbered keys and "generation" itself make 301.
      EXPECT_EQ(keys.size(), static_cast<size_t>(KEY_COUNT + 1));
      int mismatched = 0;
      for (int i = 0; i < KEY_COUNT; ++i) {
        mismatched += store.GetInt(Text::Format("key{0}", i), -1) != generation;
      }
      EXPECT_EQ(mismatched, 0) << "generation " << generation;
    }
    // Equal is allowed, since a child may die before it commits anything new. A smaller number
    // would mean that a finished flush was lost.
    EXPECT_GE(generation, lastGeneration);
    lastGeneration = generation;

    store.SetString("probe", "usable");
    ASSERT_TRUE(store.Flush());
    // Removed again, and flushed, so that the next round's count of keys still holds.
    store.DeleteKey("probe");
    ASSERT_TRUE(store.Flush());
  }
  // Guards against a run in which each kill came too early and the checks above only ever saw an
  // empty store.
  EXPECT_GT(lastGeneration, 0) << "no flush ever completed";
  // A log left by a killed process is normal and must not be taken for damage.
  EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
}  // namespace engine
