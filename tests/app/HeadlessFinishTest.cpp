// The campaign finish from outside, over the content with the campaign fixtures: the start
// target "finish:<N>:<coins>:<keys>" unlocks up to N and finishes level N at once; a normal level
// collects by itself and the loop returns to the menu on the next level (after the chooser on
// every fifth), a bonus level waits for the player's claim, and bad arguments are refused. After
// every level pachinko waits for the player: the committed script drops its free ball and leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "SourceDir.h"
#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessFinishTest : public testing::CampaignFixturesRun {
 protected:
  // Through pachinko by the script (its exit near frame 800), or stopping before it.
  Json RunFor(const std::string& target, bool leavePachinko = true) {
    const std::filesystem::path script =
        std::filesystem::path(VANTU_SOURCE_DIR) / "tests/inputs/pachinko_finish.json";
    const std::string input = leavePachinko
                                  ? " --frames 1100 --input-script " + testing::Quoted(script)
                                  : " --frames 900";
    EXPECT_EQ(Run("--start " + target + input + " --report " + testing::Quoted(Report())), 0)
        << Output();
    return ReadReport();
  }
  bool Said(const std::string& text) const { return Output().find(text) != std::string::npos; }
};

TEST_F(HeadlessFinishTest, ANormalLevelCollectsAndTheLoopReturnsToTheMenu) {
  const Json report = RunFor("finish:3:7:1");
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["lastFinish"], (Json{{"level", 3},
                                        {"bonus", false},
                                        {"rewardCoins", 70},
                                        {"multiplier", 2},
                                        {"keysCount", 1},
                                        {"boxGame", "none"}}));
  EXPECT_EQ(report["state"], "StateMenu") << Output();
  EXPECT_EQ(report["mediators"], Json::array()) << "the flow ended";
  EXPECT_EQ(report["currentLevel"], 4) << "the window moved on";
  EXPECT_EQ(report["campaign"]["lastUnlockedLevel"], 4);
  EXPECT_EQ(report["campaign"]["coins"], 100 + 70) << "a new inventory's coins and the reward";
  EXPECT_EQ(report["campaign"]["keys"], 1) << "one key for the run";
  EXPECT_FALSE(Said("[MediatorPickGame]"));
}

TEST_F(HeadlessFinishTest, PachinkoWaitsForItsFreeBallAndTheExit) {
  const Json waiting = RunFor("finish:3:7:0", false);
  EXPECT_EQ(waiting["mediators"], Json::array({"MediatorGameFinish", "MediatorPachinko"}));
  EXPECT_EQ(waiting["state"], "StateGame");
  const Json report = RunFor("finish:3:7:0");
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["state"], "StateMenu") << Output();
  EXPECT_EQ(report["campaign"]["lastUnlockedLevel"], 4);
  EXPECT_EQ(report["pachinko"]["ballsDropped"], 1) << report["pachinko"];
  EXPECT_EQ(report["pachinko"]["gamesPlayed"], 0);
  EXPECT_GT(report["pachinko"]["piggyCoins"], 0) << "the ball landed in a target";
  EXPECT_EQ(report["pachinko"]["targetsCoins"], Json::array({10, 50, 100, 50, 10}));
}

TEST_F(HeadlessFinishTest, TheChooserFollowsTheFifthLevelOnly) {
  const struct {
    const char* target;
    bool offered;
    int reward;
  } cases[] = {
      {"finish:5:0:0", true, 10}, {"finish:6:0:0", false, 10}, {"finish:10:2:0", true, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const Json report = RunFor(c.target);
    ASSERT_TRUE(report.is_object()) << Output();
    EXPECT_EQ(report["errors"], 0) << Output();
    EXPECT_EQ(Said("[MediatorPickGame]"), c.offered) << Output();
    EXPECT_EQ(report["state"], "StateMenu") << "the chooser continues to the menu for now";
    EXPECT_EQ(report["lastFinish"]["rewardCoins"], c.reward) << "10 per coin, at least 10";
  }
}

TEST_F(HeadlessFinishTest, ABonusLevelWaitsForTheClaim) {
  const Json report = RunFor("finish:8:4:0", false);
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["lastFinish"]["bonus"], true);
  EXPECT_EQ(report["lastFinish"]["rewardCoins"], 40);
  EXPECT_EQ(report["lastFinish"]["boxGame"], "swing") << "the ball swings over the boxes";
  EXPECT_EQ(report["matchThree"]["gamesPlayed"], 0);
  EXPECT_EQ(report["mediators"], Json::array({"MediatorGameFinish"}));
  EXPECT_EQ(report["state"], "StateGame");
  EXPECT_EQ(report["campaign"]["lastUnlockedLevel"], 8) << "nothing unlocked before the end";
}

TEST_F(HeadlessFinishTest, BadArgumentsAreRefused) {
  for (const auto& [target, why] : {std::pair{"finish:0:1:1", "the level is a number of 1 or more"},
                                    {"finish:3:-1:0", "the coins are a number of 0 or more"},
                                    {"finish:3:1", "three numbers are needed"},
                                    // Past these the level window and the reward overflowed.
                                    {"finish:2147483647:0:0", "the level is at most 1000000"},
                                    {"finish:1:300000000:0", "the coins are at most 100000"},
                                    {"finish:1:0:2147483647", "the keys are at most 3"}}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start ") + target), 2) << Output();
    EXPECT_TRUE(Said(why)) << Output();
  }
}

}  // namespace
}  // namespace vantu
