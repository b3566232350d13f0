#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Log, CaptureSeesLevelsAndText) {
  LogCapture capture;
  Log::Info("[Thing] started");
  Log::Warning("[Thing] slow");
  Log::Error("[Thing] missing: x");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing: x"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "missing"));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(capture.Entries().size(), 3u);
  capture.Clear();
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(Log, NestedCapturesEachSeeTheirLines) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Info("one");
    EXPECT_TRUE(inner.Contains("one"));
  }
  Log::Info("two");
  EXPECT_TRUE(outer.Contains("one"));
  EXPECT_TRUE(outer.Contains("two"));
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct FileLine {
  long long milliseconds = -1;
  std::string rest;  // the level and the message
};

// Each line of a log file split into its time stamp and the rest; a line without a stamp keeps
// milliseconds at -1.
std::vector<FileLine> ReadLines(const std::filesystem::path& path) {
  static const std::regex STAMPED(R"(^\[ *([0-9]+) ms\] (.*)$)");
  std::vector<FileLine> lines;
  std::istringstream in(ReadFile(path));
  for (std::string text; std::getline(in, text);) {
    std::smatch match;
    if (std::regex_match(text, match, STAMPED)) {
      lines.push_back({std::stoll(match[1]), match[2]});
    } else {
      lines.push_back({-1, text});
    }
  }
  return lines;
}

TEST(Log, WritesTheFileAndKeepsThePreviousRun) {
  testing::TempFolder folder;
  // The log's own folder does not exist yet: opening creates it.
  auto path = folder.Path() / "logs" / "log.txt";
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("first run");
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Error("second run");
  Log::CloseFile();

  const std::vector<FileLine> current = ReadLines(path);
  ASSERT_EQ(current.size(), 1u) << ReadFile(path);
  EXPECT_EQ(current[0].rest, "[error] second run");
  auto previous = path;
  previous += ".prev";
  const std::vector<FileLine> kept = ReadLines(previous);
  ASSERT_EQ(kept.size(), 1u) << ReadFile(previous);
  EXPECT_EQ(kept[0].rest, "[info] first run");
}

// Start-up phases are read from the stamps: milliseconds since the process started, on every
// line of a message, counting on across files rather than from each file's opening.
TEST(Log, StampsEveryFileLineWithTheTimeSinceStart) {
  testing::TempFolder folder;
  const auto path = folder.Path() / "log.txt";
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("[Thing] one");
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Warning("[Thing] two");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Log::Error("[Thing] first\nsecond\n");
  Log::CloseFile();

  auto previous = path;
  previous += ".prev";
  const std::vector<FileLine> before = ReadLines(previous);
  const std::vector<FileLine> lines = ReadLines(path);
  ASSERT_EQ(before.size(), 1u) << ReadFile(previous);
  ASSERT_EQ(lines.size(), 3u) << ReadFile(path);
  EXPECT_EQ(before[0].rest, "[info] [Thing] one");
  EXPECT_EQ(lines[0].rest, "[warning] [Thing] two");
  EXPECT_EQ(lines[1].rest, "[error] [Thing] first");
  EXPECT_EQ(lines[2].rest, "[error] second");
  for (const FileLine& line : lines) EXPECT_GE(line.milliseconds, 0) << line.rest;
  EXPECT_GE(lines[0].milliseconds, before[0].milliseconds);
  // The sleep shows in the stamps (each is rounded down to the millisecond).
  EXPECT_GE(lines[1].milliseconds, lines[0].milliseconds + 29);
  EXPECT_EQ(lines[2].milliseconds, lines[1].milliseconds);
}

// When the previous run's log cannot be moved to ".prev" (here a folder has that name), its lines
// stay where they are and this run's follow them.
TEST(Log, AFailedRotationKeepsThePreviousRunAndWarns) {
  testing::TempFolder folder;
  const auto path = folder.Path() / "log.txt";
  auto previous = path;
  previous += ".prev";
  folder.Write("log.txt.prev/kept.txt", "something of the player's");
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("first run");
  LogCapture capture;
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("second run");
  Log::CloseFile();

  const std::string log = ReadFile(path);
  const size_t first = log.find("first run");
  const size_t warning = log.find("could not keep the previous log");
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(warning, std::string::npos) << log;
  EXPECT_LT(first, warning);
  EXPECT_LT(warning, log.find("second run"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, previous.string()));
  EXPECT_TRUE(std::filesystem::is_directory(previous));
  EXPECT_TRUE(std::filesystem::exists(previous / "kept.txt"));
}

}  // namespace
}  // namespace engine
