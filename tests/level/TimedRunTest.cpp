// Which star times a timed developer run is judged by, from the name the run plays.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/economy/EconomySettings.h"
#include "src/level/TimedRun.h"

namespace game {
namespace {

TEST(TimedRun, JudgesARunByTheCampaignLevelItPlays) {
  struct Case {
    const char* name;
    std::optional<int> levelID;  // none: no star times
  };
  const Case cases[] = {
      {"001_v01", 1},
      {"083_v01", 83},
      // The chain plays bonus object n as level 4 n.
      {"bonus_001_v01", 4},
      {"bonus_007_v01", 28},
      // A course of one row's sections plays that row's level.
      {"Tiled/021_v01_Start_0,021_v01_Mid_0,021_v01_End_0", 21},
      {"Tiled/021_v01_Start_0_p+u", 21},
      // Rows mixed, or not sections at all: no one level's times.
      {"Tiled/021_v01_Start_0,022_v01_End_0", std::nullopt},
      {"Demo/not_a_section", std::nullopt},
      {"demo_001_v01", std::nullopt},
      {"hardlevel_003_v01", std::nullopt},
      {"tutorial_001_v01", std::nullopt},
      {"999_v01", std::nullopt},
      {"000_v01", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<LevelSettings> settings = TimedRun::SettingsFor(c.name);
    ASSERT_EQ(settings.has_value(), c.levelID.has_value());
    if (!c.levelID) continue;
    EXPECT_EQ(settings->levelID, *c.levelID);
    EXPECT_EQ(settings->starTime, EconomySettings::GetLevelSettings(*c.levelID)->starTime);
  }
}

}  // namespace
}  // namespace game
