// The sections start target from outside: a course of the demo pool's sections played as a
// level is, with the default drive over its first section and with the ball held running on,
// and the refusals of arguments that name no pool section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Names courses on the command line as a pool, a slash and a comma-separated list of sections, has
// the program join and play them, and reads the outcome from the JSON report. One test leaves the
// ball to the default drive, which stays in the first section; another holds a key so that the
// ball passes the joint and the finish. Comparing the portal and gate counts of the two shows that
// they change only when the ball gets there.
constexpr const char* DEMO_COURSE =
    "sections:Demo/001_v01_Start_1,001_v01_Mid_1,001_v01_Mid_2,001_v01_End_1";

class HeadlessSectionsTest : public testing::HeadlessRun {};

TEST_F(HeadlessSectionsTest, TheDemoPoolIsPlayedAsOneLevel) {
  ASSERT_EQ(Run(std::string("--start ") + DEMO_COURSE + " --report '" + Report().string() + "'"), 0)
      << Output();
  const Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  const Json& level = report["level"];
  EXPECT_EQ(level["name"], "Sections Demo");
  EXPECT_EQ(level["initialized"], false) << "a composite loads through its sections";
  // Four sections with one spawn point each make 4, so a section left out or taken over twice
  // changes the count.
  EXPECT_EQ(level["spawnpoints"], 4) << "one of each section, taken over";
  EXPECT_EQ(level["keys"], 1) << "the first section's key only";
  EXPECT_EQ(level["pickups"]["coin"], 20) << "every section's coins";
  EXPECT_GT(report["coins"].get<int>(), 0) << "the drive collects the first section's coins";
  EXPECT_EQ(report["ball"]["grounded"], true);
  EXPECT_EQ(report["environment"], 1) << "the course starts in its first section's world";
  EXPECT_EQ(report["portals"], (Json{{"changed", 0}, {"changedBack", 0}}))
      << "the drive stays before the first joint";
  EXPECT_EQ(report["gates"], (Json{{"enter", 0}, {"exit", 0}, {"cross", 0}}))
      << "the start gate stands behind the ball";
}

// Holding the up arrow runs the ball through the joint portal into the end section's world and
// on through the open finish gate.
TEST_F(HeadlessSectionsTest, RunningOnCrossesTheJointIntoTheNextWorldAndThroughTheFinishGate) {
  // The script presses the key at frame 150 and has no event that lets it go, so it stays down for
  // the rest of the run.
  const std::filesystem::path script = folder.Path() / "up.json";
  { std::ofstream(script) << R"([{"frame": 150, "type": "keyDown", "key": "UpArrow"}])"; }
  // Only two sections are named, which leaves a single joint to cross. With 460 frames the key is
  // held for the last 310 or so.
  ASSERT_EQ(Run("--keyboard --input-script " + testing::Quoted(script) +
                " --start sections:Demo/001_v01_Start_1,001_v01_End_1 --frames 460 --report '" +
                Report().string() + "'"),
            0)
      << Output();
  const Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["errors"], 0) << Output();
  // Exactly one change and none back means the ball went through the joint once and forwards; a
  // portal firing twice would fail here.
  EXPECT_EQ(report["portals"], (Json{{"changed", 1}, {"changedBack", 0}})) << report.dump();
  EXPECT_EQ(report["environment"], 6) << "the end section's world";
  EXPECT_EQ(report["gates"], (Json{{"enter", 1}, {"exit", 1}, {"cross", 1}})) << report.dump();
}

TEST_F(HeadlessSectionsTest, ArgumentsNamingNoPoolSectionAreRefusedWithExitCodeTwo) {
  struct Case {
    const char* target;
    const char* says;
  };
  // The first four targets lack the pool, the sections or both, and the fifth has nothing between
  // two commas. The last two are well formed but name a section or a pool that does not exist, so
  // they get as far as the template lookup and fail with its message.
  for (const Case& c : {Case{"sections:", "a pool and its sections are needed"},
                        Case{"sections:Demo", "a pool and its sections are needed"},
                        Case{"sections:Demo/", "a pool and its sections are needed"},
                        Case{"sections:/001_v01_Start_1", "a pool and its sections are needed"},
                        Case{"sections:Demo/001_v01_Start_1,,001_v01_End_1", "an empty section"},
                        Case{"sections:Demo/001_v01_Mid_9", "no section template"},
                        Case{"sections:Nowhere/001_v01_Start_1", "no section template"}}) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + c.target + "'"), 2) << Output();
    EXPECT_NE(Output().find(c.says), std::string::npos) << Output();
    // The expected form of the target is printed with every refusal, whatever the reason was.
    EXPECT_NE(Output().find("sections:<pool>/<name>,<name>,..."), std::string::npos) << Output();
  }
}

}  // namespace
}  // namespace vantu
