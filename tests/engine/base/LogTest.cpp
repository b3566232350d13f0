#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

TEST(Log, WritesTheFileAndKeepsThePreviousRun) {
  testing::TempFolder folder;
  // The log's own folder does not exist yet: opening creates it.
  auto path = folder.Path() / "logs" / "log.txt";
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("first run");
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Error("second run");
  Log::CloseFile();

  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(read(path), "[error] second run\n");
  auto previous = path;
  previous += ".prev";
  EXPECT_EQ(read(previous), "[info] first run\n");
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

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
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
