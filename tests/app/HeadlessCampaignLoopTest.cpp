// The campaign loop from outside, over a copy of the content with the campaign fixtures in its
// LevelPrefabs/ (the folder tests/inputs/campaign_loop.json was recorded on): "play:1" enters
// level 1 through the menu's start, the committed script rolls it from its start to its finish,
// the finish flow unlocks level 2 and the loop comes back to the menu, with no error lines; and
// the target's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "SourceDir.h"
#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

const std::filesystem::path SCRIPT =
    std::filesystem::path(VANTU_SOURCE_DIR) / "tests/inputs/campaign_loop.json";
// The script's ball reaches the finish gate near frame 600; pachinko opens before 830, the script
// drops its free ball at 900 and leaves at 1250, and the menu is back soon after.
constexpr int LOOP_FRAMES = 1500;

class HeadlessCampaignLoopTest : public testing::CampaignFixturesRun {};

TEST_F(HeadlessCampaignLoopTest, TheScriptFinishesLevelOneAndTheMenuComesBackWithLevelTwo) {
  ASSERT_EQ(Run("--start play:1 --input-script " + testing::Quoted(SCRIPT) + " --frames " +
                std::to_string(LOOP_FRAMES) + " --report " + testing::Quoted(Report())),
            0)
      << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["state"], "StateMenu") << Output();
  EXPECT_EQ(report["campaign"]["lastUnlockedLevel"], 2) << report["campaign"];
  EXPECT_EQ(report["currentLevel"], 2) << "the window moved on to level 2";
}

TEST_F(HeadlessCampaignLoopTest, PlayNeedsALevelNumberOfOneOrMore) {
  for (const char* target : {"play", "play:0", "play:-2", "play:one"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start ") + target), 2) << Output();
    EXPECT_NE(Output().find("a level number of 1 or more is needed"), std::string::npos)
        << Output();
  }
  // Past the campaign's last level number the window around it overflowed.
  for (const char* target : {"play:2147483647", "campaign:2147483647", "play:1000001"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start ") + target), 2) << Output();
    EXPECT_NE(Output().find("a level number of at most 1000000 is needed"), std::string::npos)
        << Output();
  }
}

}  // namespace
}  // namespace vantu
