// The level start target as a tester sees it from outside: the run report's level, coins and
// obstacles after the default drive over the demo levels, and the refusals of names that are no
// level template.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Plays the demo levels in full runs of the program and compares the JSON report each run writes
// with what the level is known to hold. Exact counts are used for what the level places, and
// bounds for what depends on the ball's way through it. Targets that name no level have to end the
// program with exit code 2 and a reason.
class HeadlessLevelTest : public testing::HeadlessRun {};

TEST_F(HeadlessLevelTest, TheDemoLevelIsInitialisedAndTheDefaultDriveCollectsCoins) {
  ASSERT_EQ(Run("--start level:demo_001_v01 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  // The lookups below need a JSON object, so anything else ends the test here with the program's
  // output as the explanation.
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  const Json& level = report["level"];
  EXPECT_EQ(level["name"], "demo_001_v01");
  EXPECT_EQ(level["id"], 1) << "numbered by its name";
  EXPECT_EQ(level["initialized"], true);
  EXPECT_EQ(level["spawnpoints"], 3);
  EXPECT_EQ(level["activeSpawnpoints"], 3);
  // Group 0 as coins, the bananas' group dropped; key 0 only.
  EXPECT_EQ(level["pickups"], (Json{{"coin", 9}, {"banana", 0}, {"bomb", 0}}));
  EXPECT_EQ(level["keys"], 1);
  EXPECT_GT(report["coins"].get<int>(), 0) << "the row of coins lies on the drive's line";
  // The level places nine coins, so a higher number would mean that one was counted twice.
  EXPECT_LE(report["coins"].get<int>(), 9);
  EXPECT_EQ(report["ball"]["grounded"], true) << "the ball rolls on the level's terrain";
  EXPECT_GT(report["ball"]["position"][2].get<double>(), 4.0);
}

TEST_F(HeadlessLevelTest, WithoutALevelTheKeysAreNull) {
  ASSERT_EQ(Run("--frames 60 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  // A lookup alone does not tell a key written as null from one left out; readers of the report
  // can rely on the key being there.
  EXPECT_TRUE(report.contains("level"));
  EXPECT_TRUE(report["level"].is_null());
  EXPECT_TRUE(report["coins"].is_null());
  EXPECT_TRUE(report.contains("obstacles"));
  EXPECT_TRUE(report["obstacles"].is_null());
}

TEST_F(HeadlessLevelTest, NamesOfNoLevelTemplateAreRefusedWithExitCodeTwo) {
  struct Case {
    const char* target;
    const char* says;
  };
  // The three cases are a well-formed name that does not exist, an empty name, and a relative path
  // that climbs to a template of another kind. The path has to get the same answer as the unknown
  // name, so the target cannot be used to load just any template.
  for (const Case& c : {Case{"level:demo_999_v01", "no level template"},
                        Case{"level:", "a level template name is needed"},
                        Case{"level:../../Prefabs/_Level/CollectableCoin", "no level template"}}) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + c.target + "'"), 2) << Output();
    EXPECT_NE(Output().find(c.says), std::string::npos) << Output();
    EXPECT_NE(Output().find("level:<template name>"), std::string::npos) << Output();
  }
}

TEST_F(HeadlessLevelTest, TheObstacleCourseMovesAndWearsTheLevelsSkins) {
  ASSERT_EQ(Run("--start level:demo_002_v01 --report '" + Report().string() + "'"), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["level"]["name"], "demo_002_v01");
  const Json& obstacles = report["obstacles"];
  // The key is null in a run without a level, so this has to hold before the counts inside it are
  // read.
  ASSERT_TRUE(obstacles.is_object()) << Output();
  EXPECT_GT(obstacles["moving"].get<int>(), 0) << "the movers advance once the level starts";
  EXPECT_EQ(obstacles["skinned"], 8) << "one of each skinable kind, each in the level's look";
  EXPECT_EQ(obstacles["missingSkins"], 0);
  EXPECT_EQ(obstacles["temporaryGone"], 0) << "the default drive never reaches the tiles";
}

}  // namespace
}  // namespace vantu
