// The campaign from outside, over a copy of the content with the campaign fixtures in its
// LevelPrefabs/ (as a reviewer runs it): a plain start shows the menu in front of the window
// around the last unlocked level, "campaign:<n>" centres it on n and plays at once, a target with a
// course of its own loads no window, and the content without campaign levels refuses the target and
// keeps the demo course.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessCampaignTest : public testing::CampaignFixturesRun {
 protected:
  Json RunFor(const std::string& arguments) {
    EXPECT_EQ(Run(arguments + " --report " + testing::Quoted(Report())), 0) << Output();
    return ReadReport();
  }
};

TEST_F(HeadlessCampaignTest, APlainStartWaitsOnTheMenuUntilItsStartIsTouched) {
  const std::filesystem::path still = folder.Path() / "still.json";
  std::ofstream(still) << "[]";
  const Json waiting = RunFor("--frames 400 --input-script " + testing::Quoted(still));
  ASSERT_TRUE(waiting.is_object()) << Output();
  EXPECT_EQ(waiting["errors"], 0) << Output();
  EXPECT_EQ(waiting["state"], "StateMenu") << "the home screen waits for the player's start";
  EXPECT_EQ(waiting["levels"], "1, 2, 3, 4");
  EXPECT_EQ(waiting["currentLevel"], 1);
  EXPECT_EQ(waiting["loadedLevels"], 4);
  EXPECT_EQ(Output().find("takes over"), std::string::npos) << "no target plays the level";

  // The headless demo drive's first touch lands on the start area.
  const Json started = RunFor("--frames 400");
  ASSERT_TRUE(started.is_object()) << Output();
  EXPECT_EQ(started["errors"], 0) << Output();
  EXPECT_EQ(started["state"], "StateGame") << "the touch on the start plays the level";
  EXPECT_EQ(started["currentLevel"], 1);
}

TEST_F(HeadlessCampaignTest, TheCampaignTargetCentresTheWindowOnItsLevel) {
  const Json report = RunFor("--start campaign:6");
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  EXPECT_EQ(report["levels"], "5, 6, 7, 8");
  EXPECT_EQ(report["currentLevel"], 6);
  EXPECT_EQ(report["loadedLevels"], 4);
  EXPECT_EQ(report["level"]["name"], "Level 6");
  EXPECT_EQ(report["level"]["initialized"], true) << "the developers' entry plays at once";
}

TEST_F(HeadlessCampaignTest, ATargetWithACourseOfItsOwnLoadsNoWindow) {
  for (const char* target : {"demo", "level:003_v01"}) {
    SCOPED_TRACE(target);
    const Json report = RunFor(std::string("--start ") + target);
    ASSERT_TRUE(report.is_object()) << Output();
    EXPECT_EQ(report["errors"], 0) << Output();
    EXPECT_TRUE(report["levels"].is_null()) << report["levels"];
    EXPECT_TRUE(report["loadedLevels"].is_null());
  }
}

TEST_F(HeadlessCampaignTest, LevelNumbersBelowOneAreRefused) {
  for (const char* target : {"campaign:0", "campaign:-3", "campaign:six"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start ") + target), 2) << Output();
    EXPECT_NE(Output().find("a level number of 1 or more is needed"), std::string::npos)
        << Output();
  }
}

TEST_F(HeadlessCampaignTest, ContentWithoutCampaignLevelsKeepsTheDemoCourse) {
  // The shipped sources alone: the build's content folder holds the baked campaign.
  setenv("VANTU_CONTENT_DIR", VANTU_CONTENT_DIR, 1);
  EXPECT_EQ(Run("--frames 5 --start campaign"), 2) << Output();
  EXPECT_NE(Output().find("the content holds no campaign levels"), std::string::npos) << Output();
  const Json report = RunFor("");
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_TRUE(report["levels"].is_null()) << "the demo course plays alone";
}

}  // namespace
}  // namespace vantu
