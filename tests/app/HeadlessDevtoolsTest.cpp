// The developer menu from outside: the committed script tests/inputs/devmenu_open.json clicks
// the opening gesture (two clicks at the right end of the top strip, eighteen in its middle) on
// the home screen; the report shows the menu open and the cheater flag, and the next run over
// the same data folder reads the stored flag without any gesture. The developer scene
// "SceneStats" opens with `--start scene:SceneStats`; an unknown scene is refused.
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
    std::filesystem::path(VANTU_SOURCE_DIR) / "tests/inputs/devmenu_open.json";
// The script's last click is on frame 297.
constexpr int FRAMES = 330;

class HeadlessDevtoolsTest : public testing::HeadlessRun {};

TEST_F(HeadlessDevtoolsTest, TheScriptedGestureOpensTheMenuAndTheCheaterFlagIsStored) {
  ASSERT_EQ(Run("--input-script " + testing::Quoted(SCRIPT) + " --frames " +
                std::to_string(FRAMES) + " --report " + testing::Quoted(Report())),
            0)
      << Output();
  Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  const Json& devtools = report["devtools"];
  EXPECT_EQ(devtools["menuOpen"], true) << devtools;
  EXPECT_EQ(devtools["isCheater"], true) << devtools;
  EXPECT_EQ(devtools["multipass"], false) << devtools;
  EXPECT_EQ(report["errors"], 0) << Output();

  // Stored: a run without the gesture starts as a cheater with the menu closed.
  ASSERT_EQ(Run("--frames 200 --report " + testing::Quoted(Report())), 0) << Output();
  report = ReadReport();
  EXPECT_EQ(report["devtools"]["isCheater"], true) << report["devtools"];
  EXPECT_EQ(report["devtools"]["menuOpen"], false) << report["devtools"];
}

// The panel exists from the end of start-up; hidden while the menu is closed, it never binds, so
// its row stays empty even in front of a campaign level.
TEST_F(HeadlessDevtoolsTest, APlainRunReportsTheMenuClosedAndNoFlags) {
  ASSERT_EQ(Run("--frames 200 --report " + testing::Quoted(Report())), 0) << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["devtools"],
            Json::parse(R"({"menuOpen": false, "isCheater": false, "multipass": false,
                            "yesAds": false, "cheatingUsed": false, "respawnButtons": [],
                            "scene": null})"));
}

TEST_F(HeadlessDevtoolsTest, TheSceneStatsSceneCountsTheDemoCourse) {
  ASSERT_EQ(Run("--start scene:SceneStats --frames 120 --report " + testing::Quoted(Report())), 0)
      << Output();
  const Json report = ReadReport();
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["devtools"]["scene"], "SceneStats");
  EXPECT_EQ(report["errors"], 0) << Output();
  // The panel counted a second after it started.
  EXPECT_NE(Output().find("counted objects: Sun, StartPad, "), std::string::npos) << Output();
}

TEST_F(HeadlessDevtoolsTest, AnUnknownSceneIsRefusedWithTheRegisteredOnes) {
  for (const char* target : {"scene:Nope", "scene"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Run(std::string("--frames 5 --start ") + target), 2) << Output();
    EXPECT_NE(Output().find("the registered ones: SceneStats"), std::string::npos) << Output();
  }
}

}  // namespace
}  // namespace vantu
