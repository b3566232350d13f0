/*
 * Checks Files on a real temporary folder, from whole-file reads and writes to listing, clearing
 * and deleting. A failed operation returns false or nullopt and logs an error that tests look for
 * with LogCapture. Questions about what exists, and deleting something already gone, answer false
 * without logging. Several tests end by comparing the folder's names, which shows that no
 * temporary file stayed behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  // Reads the folder directly instead of through Files, so the check does not lean on the code
  // under test. The iterator gives no fixed order, so compare only single names, emptiness or the
  // count.
  std::vector<std::string> Names(const fs::path& where) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  testing::TempFolder temp;
  // Must stay below temp, which has to be constructed before its path is read.
  const fs::path folder = temp.Path();
};

TEST_F(FilesTest, WriteReplacesContentAndLeavesNoTemporaryFiles) {
  const fs::path file = folder / "save.json";
  // Longer than the second text, so a write that did not truncate would leave a tail.
  ASSERT_TRUE(Files::WriteAllText(file, "first version, rather long"));
  ASSERT_TRUE(Files::WriteAllText(file, "second"));
  EXPECT_EQ(Files::ReadAllText(file), "second");
  // Empty content is a valid write and reads back as an empty string, not as nullopt.
  ASSERT_TRUE(Files::WriteAllText(file, ""));
  EXPECT_EQ(Files::ReadAllText(file), "");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, BytesRoundTripIncludingZeros) {
  const fs::path file = folder / "blob.bin";
  std::vector<uint8_t> bytes(200000);
  // Since 7 is odd, the low byte runs through all 256 values before repeating: 0, 7, 14 and so on,
  // with 37 giving 259 and so 3.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
  EXPECT_EQ(Files::ReadAllBytes(file), bytes);
  // The very first byte is zero, so text cut at a zero would have length 0 instead of 200000.
  EXPECT_EQ(Files::ReadAllText(file)->size(), bytes.size());
}

TEST_F(FilesTest, FailedWritesLogThePathAndLeaveNothingBehind) {
  const fs::path missing = folder / "nope" / "file.txt";
  const fs::path onFolder = folder / "taken";
  // The inner folder shows later that the refused write left the contents alone.
  fs::create_directories(onFolder / "inner");
  for (const fs::path& target : {missing, onFolder}) {
    SCOPED_TRACE(target.string());
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAllText(target, "data"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Files]"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, target.string()));
  }
  // The missing parent was not created either: a write does not make folders.
  EXPECT_EQ(Names(folder), std::vector<std::string>{"taken"});
  EXPECT_EQ(Names(onFolder), std::vector<std::string>{"inner"});
}

// A target that is not a plain file is never swapped for one: as root, `--record-input
// /dev/null` once replaced the machine's /dev/null.
TEST_F(FilesTest, DevicesAndFifosAreWrittenInPlaceAndLinksRefused) {
  ASSERT_TRUE(Files::WriteAllText("/dev/null", "gone"));
  // symlink_status looks at the entry itself and does not follow a link.
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));

  const fs::path fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    // Nobody reads it: refused at once rather than waiting for a reader.
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAllText(fifo, "lost"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing reads it"));
  }
  // Without O_NONBLOCK this open would wait for a writer, and the writer is this same thread
  // further down.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(Files::WriteAllText(fifo, "through"));
  char got[16] = {};
  // "through" has 7 bytes. The zero-filled buffer of 16 leaves a terminator behind them for the
  // string built next.
  EXPECT_EQ(::read(reader, got, sizeof(got)), 7);
  EXPECT_EQ(std::string(got), "through");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));

  const fs::path target = folder / "target.txt";
  ASSERT_TRUE(Files::WriteAllText(target, "kept"));
  const fs::path link = folder / "link.txt";
  fs::create_symlink(target, link);
  LogCapture capture;
  // The link is neither replaced by a file nor followed: both it and its target are checked to be
  // unchanged.
  EXPECT_FALSE(Files::WriteAllText(link, "new"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "symbolic link"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(Files::ReadAllText(target), "kept");
  // The pipe, the target and the link, and no temporary file.
  EXPECT_EQ(Names(folder).size(), 3u);
}

TEST_F(FilesTest, ReaderNeverSeesAHalfWrittenFile) {
  const fs::path file = folder / "big.txt";
  // The texts differ in letter and, by three bytes, in length, so a mixture or a shortened read
  // equals neither.
  const std::string contents[] = {std::string(1 << 20, 'a'), std::string((1 << 20) + 3, 'b')};
  ASSERT_TRUE(Files::WriteAllText(file, contents[0]));
  // Atomic because the writer thread clears it while this one polls it.
  std::atomic<bool> writing{true};
  std::thread writer([&] {
    // Odd rounds write the second text and even rounds the first, so round 40 leaves contents[0],
    // as checked at the end.
    for (int i = 1; i <= 40; ++i) Files::WriteAllText(file, contents[i % 2]);
    writing = false;
  });
  int reads = 0;
  int torn = 0;
  while (writing) {
    const std::optional<std::string> text = Files::ReadAllText(file);
    ++reads;
    // A failed read is nullopt, which equals neither text, so a moment without the file counts as
    // torn too.
    if (text != contents[0] && text != contents[1]) ++torn;
  }
  // Joined before the last checks, so that no write is still going on.
  writer.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Files::ReadAllText(file), contents[0]);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"big.txt"});
}

TEST_F(FilesTest, MissingPathsReadAsNoneWithAnError) {
  LogCapture capture;
  const fs::path missing = folder / "missing.txt";
  EXPECT_EQ(Files::ReadAllText(missing), std::nullopt);
  EXPECT_EQ(Files::ReadAllBytes(missing), std::nullopt);
  EXPECT_EQ(Files::List(folder / "no-folder"), std::nullopt);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, missing.string()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "No such file or directory"));
  // Absence is an ordinary answer here, so the count below stays at three.
  EXPECT_FALSE(Files::Exists(missing));
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST_F(FilesTest, ListGivesSortedEntriesWithLengths) {
  ASSERT_TRUE(Files::WriteAllText(folder / "b.txt", "12345"));
  ASSERT_TRUE(Files::WriteAllText(folder / "a.txt", ""));
  ASSERT_TRUE(Files::CreateFolder(folder / "c"));
  ASSERT_TRUE(Files::WriteAllText(folder / "c" / "inner.txt", "ignored"));
  ASSERT_TRUE(Files::WriteAllText(folder / "B.txt", "xy"));
  const std::optional<std::vector<FileEntry>> entries = Files::List(folder);
  ASSERT_TRUE(entries.has_value());
  // Must stop the test on a mismatch, since the loop indexes expected by the number of entries.
  ASSERT_EQ(entries->size(), 4u);
  // Capitals sort before small letters, so "B.txt" comes ahead of "a.txt". The folder is sorted in
  // by name, has length 0, and its own file is not listed.
  const struct {
    const char* name;
    uint64_t length;
    bool isFolder;
  } expected[] = {{"B.txt", 2, false}, {"a.txt", 0, false}, {"b.txt", 5, false}, {"c", 0, true}};
  for (size_t i = 0; i < entries->size(); ++i) {
    EXPECT_EQ((*entries)[i].name, expected[i].name);
    EXPECT_EQ((*entries)[i].length, expected[i].length) << expected[i].name;
    EXPECT_EQ((*entries)[i].isFolder, expected[i].isFolder) << expected[i].name;
  }
  EXPECT_EQ(Files::List(folder / "c")->size(), 1u);
}

TEST_F(FilesTest, CreateFolderMakesParentsAndRefusesFiles) {
  const fs::path nested = folder / "one" / "two" / "three";
  EXPECT_TRUE(Files::CreateFolder(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  // A folder that already exists counts as success.
  EXPECT_TRUE(Files::CreateFolder(nested));
  ASSERT_TRUE(Files::WriteAllText(folder / "file", "x"));
  LogCapture capture;
  EXPECT_FALSE(Files::CreateFolder(folder / "file"));
  // Here the file stands in the place of a parent, which fails just as it does as the target
  // itself.
  EXPECT_FALSE(Files::CreateFolder(folder / "file" / "below"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_EQ(Files::ReadAllText(folder / "file"), "x");
}

TEST_F(FilesTest, DeleteRemovesFilesAndFoldersOnce) {
  ASSERT_TRUE(Files::WriteAllText(folder / "file", "x"));
  ASSERT_TRUE(Files::CreateFolder(folder / "tree" / "deep"));
  ASSERT_TRUE(Files::WriteAllText(folder / "tree" / "deep" / "leaf", "y"));
  LogCapture capture;
  EXPECT_TRUE(Files::Delete(folder / "file"));
  // The second delete returns false because nothing was there, which is not treated as an error.
  EXPECT_FALSE(Files::Delete(folder / "file"));
  // A folder goes with everything below it.
  EXPECT_TRUE(Files::Delete(folder / "tree"));
  EXPECT_FALSE(Files::Exists(folder / "tree"));
  EXPECT_TRUE(Names(folder).empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(FilesTest, OnlyAPlainFileIsARegularFile) {
  ASSERT_TRUE(Files::WriteAllText(folder / "file", "x"));
  ASSERT_TRUE(Files::CreateFolder(folder / "sub"));
  fs::create_symlink(folder / "file", folder / "link");
  LogCapture capture;
  EXPECT_TRUE(Files::IsRegularFile(folder / "file"));
  EXPECT_FALSE(Files::IsRegularFile(folder / "sub"));
  // The link points at a plain file and still answers false, so links are not followed.
  EXPECT_FALSE(Files::IsRegularFile(folder / "link"));
  EXPECT_FALSE(Files::IsRegularFile(folder / "missing"));
  EXPECT_FALSE(Files::IsRegularFile("/dev/null"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(FilesTest, ClearFolderEmptiesItAndKeepsIt) {
  const fs::path slots = folder / "slots";
  ASSERT_TRUE(Files::CreateFolder(slots / "sub" / "subsub"));
  ASSERT_TRUE(Files::WriteAllText(slots / "one", "1"));
  ASSERT_TRUE(Files::WriteAllText(slots / "sub" / "two", "2"));
  ASSERT_TRUE(Files::WriteAllText(slots / "sub" / "subsub" / "three", "3"));
  // Lies beside the cleared folder, to show that clearing stays inside it.
  ASSERT_TRUE(Files::WriteAllText(folder / "neighbour", "stays"));
  EXPECT_TRUE(Files::ClearFolder(slots));
  EXPECT_TRUE(fs::is_directory(slots));
  EXPECT_TRUE(Names(slots).empty());
  EXPECT_EQ(Files::ReadAllText(folder / "neighbour"), "stays");
  // Clearing a folder that is already empty succeeds.
  EXPECT_TRUE(Files::ClearFolder(slots));

  LogCapture capture;
  // A missing folder is an error here, unlike a missing path given to Delete.
  EXPECT_FALSE(Files::ClearFolder(folder / "missing"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, (folder / "missing").string()));
}

}  // namespace
}  // namespace engine
