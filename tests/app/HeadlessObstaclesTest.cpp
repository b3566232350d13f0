// The obstacle course as a tester sees it from outside: the run report's obstacles after the
// default drive over demo_002_v01, and null without a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Starts the program headless with its data, report and captured output all under one temporary
// folder, then checks the obstacle part of the report. A test passes --report with Report() to
// Run, checks the exit code, and only then reads the JSON; Output() serves as the message when a
// check fails.
class HeadlessObstaclesTest : public ::testing::Test {
 protected:
  std::filesystem::path Report() const { return folder.Path() / "r.json"; }

  // Hands back RunProgram's result, which the tests compare with 0. The arguments are appended as
  // they are, so a caller has to quote paths itself, as the tests do around Report().
  int Run(const std::string& arguments) {
    return testing::RunProgram(
        "--headless --data-dir " + testing::Quoted(folder.Path() / "data") + " " + arguments,
        folder.Path() / "out.txt");
  }
  std::string Output() const { return testing::ReadText(folder.Path() / "out.txt"); }

  // GoogleTest builds a new fixture object for each test, so every test has its own folder object
  // and the runs within one test share it.
  engine::testing::TempFolder folder;
};

TEST_F(HeadlessObstaclesTest, TheObstacleCourseMovesAndWearsTheLevelsSkins) {
  ASSERT_EQ(Run("--start level:demo_002_v01 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["level"]["name"], "demo_002_v01");
  const Json& obstacles = report["obstacles"];
  ASSERT_TRUE(obstacles.is_object()) << Output();
  EXPECT_GT(obstacles["moving"].get<int>(), 0) << "the movers advance once the level starts";
  EXPECT_EQ(obstacles["skinned"], 8) << "one of each skinable kind, each in the level's look";
  EXPECT_EQ(obstacles["missingSkins"], 0);
  EXPECT_EQ(obstacles["temporaryGone"], 0) << "the default drive never reaches the tiles";
}

TEST_F(HeadlessObstaclesTest, WithoutALevelTheKeyIsNull) {
  ASSERT_EQ(Run("--frames 60 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_TRUE(report.contains("obstacles"));
  EXPECT_TRUE(report["obstacles"].is_null());
}

}  // namespace
}  // namespace vantu
