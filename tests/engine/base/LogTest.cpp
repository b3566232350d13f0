#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace engine
