// The bot from outside, over a copy of the content with the campaign fixtures and the bot's own
// fixture (a course whose finish stands out of reach) in its LevelPrefabs/: it finishes levels
// and courses of sections with a finger's drags, reports what its run took, respawns after a
// fall and gives up after five simulated minutes; its touches are input like any other, so a
// recorded bot run replays to the gate without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "SourceDir.h"
#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int GIVE_UP_FRAMES = 5 * 60 * FRAMES_PER_SECOND;

class BotInputTest : public testing::CampaignFixturesRun {
 protected:
  void SetUp() override {
    CampaignFixturesRun::SetUp();
    std::filesystem::copy(
        std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/BotLevelPrefabs",
        folder.Path() / "content/LevelPrefabs",
        std::filesystem::copy_options::recursive |
            std::filesystem::copy_options::overwrite_existing);
  }

  // A bot run of the target; its report, or a discarded value when the run failed.
  Json Play(const std::string& target, const std::string& more = "") {
    const int code =
        Run("--bot --start " + target + " " + more + " --report " + testing::Quoted(Report()));
    EXPECT_EQ(code, 0) << Output();
    return ReadReport();
  }

  // What every run of the bot reports, whatever its end.
  void ExpectSensible(const Json& report) {
    ASSERT_TRUE(report.is_object()) << Output();
    EXPECT_EQ(report["errors"], 0) << Output();
    const Json& bot = report["bot"];
    ASSERT_TRUE(bot.is_object()) << report.dump();
    const int frames = bot["frames"].get<int>();
    const int time = bot["time"].get<int>();
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, GIVE_UP_FRAMES + 1);
    EXPECT_LT(frames, report["frames"].get<int>()) << "the start-up came first";
    EXPECT_GT(time, 0) << "the ball was touched";
    EXPECT_LE(time, frames * 1000 / FRAMES_PER_SECOND + 20) << "timed from the first touch";
    EXPECT_GE(bot["falls"].get<int>(), 0);
  }
};

TEST_F(BotInputTest, FinishesLevelsAndReportsTheRun) {
  struct Case {
    const char* level;
    // Star times exist for a campaign level and the bonus object's level (8), not a demo level.
    bool judged;
  };
  for (const Case& c :
       {Case{"demo_001_v01", false}, Case{"demo_002_v01", false}, Case{"demo_003_v01", false},
        Case{"001_v01", true}, Case{"bonus_002_v01", true}}) {
    SCOPED_TRACE(c.level);
    const Json report = Play(std::string("level:") + c.level);
    ExpectSensible(report);
    const Json& bot = report["bot"];
    EXPECT_EQ(bot["finished"], true) << Output();
    EXPECT_LT(bot["frames"].get<int>(), GIVE_UP_FRAMES) << "it quit when the run ended";
    EXPECT_EQ(report["frames"].get<int>() - bot["frames"].get<int>() < 400, true)
        << "the program quit right after the finish";
    EXPECT_GE(report["gates"]["enter"].get<int>(), 1) << "through the finish gate";
    if (c.judged) {
      ASSERT_TRUE(bot["stars"].is_number()) << bot.dump();
      EXPECT_GE(bot["stars"].get<int>(), 1);
      EXPECT_LE(bot["stars"].get<int>(), 3);
    } else {
      EXPECT_TRUE(bot["stars"].is_null()) << bot.dump();
    }
  }
}

TEST_F(BotInputTest, FinishesCoursesOfSections) {
  for (const char* course :
       {"sections:Demo/001_v01_Start_1,001_v01_Mid_1,001_v01_Mid_2,001_v01_End_1",
        "sections:Tiled/021_v01_Start_0,021_v01_Mid_0,021_v01_Mid_1,"
        "021_v01_End_0"}) {
    SCOPED_TRACE(course);
    const Json report = Play(course);
    ExpectSensible(report);
    EXPECT_EQ(report["bot"]["finished"], true) << Output();
  }
}

// The finish stands far beyond the end of the course: the ball rolls off the end, is put back on
// the last spawnpoint it reached, tries again, and the bot gives up after five minutes.
TEST_F(BotInputTest, RespawnsAfterAFallAndGivesUpOnACourseItCannotFinish) {
  const Json report = Play("level:nofinish_001_v01");
  ExpectSensible(report);
  const Json& bot = report["bot"];
  EXPECT_EQ(bot["finished"], false);
  EXPECT_TRUE(bot["stars"].is_null());
  EXPECT_NEAR(bot["frames"].get<int>(), GIVE_UP_FRAMES, 2) << "five simulated minutes";
  EXPECT_GE(bot["falls"].get<int>(), 2) << "respawned and played on after the first fall";
  EXPECT_NE(Output().find("[LevelRun] spawnpoint 1 reached"), std::string::npos) << Output();
  EXPECT_EQ(report["gates"]["enter"], 0);
}

// The bot's touches are recorded like a device's: replayed without the bot, the same run reaches
// the finish gate on the same frame.
TEST_F(BotInputTest, ARecordedBotRunReplaysWithoutTheBot) {
  const std::filesystem::path recording = folder.Path() / "bot.json";
  const Json played = Play("level:001_v01", "--record-input " + testing::Quoted(recording));
  ASSERT_TRUE(played.is_object()) << Output();
  ASSERT_EQ(played["bot"]["finished"], true) << Output();
  const int frames = played["frames"].get<int>();
  ASSERT_EQ(Run("--start level:001_v01 --input-script " + testing::Quoted(recording) +
                " --frames " + std::to_string(frames) + " --report " + testing::Quoted(Report())),
            0)
      << Output();
  const Json replayed = ReadReport();
  ASSERT_TRUE(replayed.is_object()) << Output();
  EXPECT_TRUE(replayed["bot"].is_null()) << "no bot in the replay";
  EXPECT_EQ(replayed["gates"], played["gates"]);
  EXPECT_EQ(replayed["ball"]["position"], played["ball"]["position"]);
}

TEST_F(BotInputTest, PlaysOnlyALevelRun) {
  for (const char* target : {"demo", "campaign", "camera:menu"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--bot --frames 5 --start ") + target), 2) << Output();
    EXPECT_NE(Output().find("--bot plays a level"), std::string::npos) << Output();
  }
  EXPECT_EQ(Run("--bot --start level:001_v01 --input-script x.json"), 2) << Output();
  EXPECT_NE(Output().find("--bot and --input-script"), std::string::npos) << Output();
}

}  // namespace
}  // namespace vantu
