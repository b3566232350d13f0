// The world a run shows, as a tester sees it from outside: start-up puts the player's world on,
// environment:<id> puts another on once start-up has finished, and ids of no world are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

class HeadlessWorldsTest : public testing::HeadlessRun {};

TEST_F(HeadlessWorldsTest, StartUpPutsTheSelectedWorldOnAndATargetAnotherAfterIt) {
  ASSERT_EQ(Run("--frames 200 --report " + testing::Quoted(Report())), 0) << Output();
  Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["environment"], 1) << "a new player's world";

  ASSERT_EQ(Run("--frames 200 --start environment:806 --report " + testing::Quoted(Report())), 0)
      << Output();
  report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_EQ(report["environment"], 806);
  EXPECT_EQ(report["errors"], 0) << Output();
}

TEST_F(HeadlessWorldsTest, BeforeStartUpHasFinishedThereIsNoWorld) {
  ASSERT_EQ(Run("--frames 10 --report " + testing::Quoted(Report())), 0) << Output();
  const Json report = testing::ReadJson(Report());
  ASSERT_TRUE(report.is_object()) << Output();
  EXPECT_TRUE(report.contains("environment"));
  EXPECT_TRUE(report["environment"].is_null());
}

TEST_F(HeadlessWorldsTest, IdsOfNoWorldAreRefusedWithExitCodeTwo) {
  struct Case {
    const char* target;
    const char* says;
  };
  for (const Case& c :
       {Case{"environment:999", "no world 999"}, Case{"environment:snow", "a world id is needed"},
        Case{"environment:", "a world id is needed"}}) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Run(std::string("--frames 5 --start '") + c.target + "'"), 2) << Output();
    EXPECT_NE(Output().find(c.says), std::string::npos) << Output();
    EXPECT_NE(Output().find("environment:<id>"), std::string::npos) << Output();
  }
}

}  // namespace
}  // namespace vantu
