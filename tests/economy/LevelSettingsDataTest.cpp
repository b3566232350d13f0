// Level settings: star rules, loading from the settings resource, and its failures.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/resources/Resources.h"
#include "src/economy/EconomyConfig.h"
#include "src/economy/LevelSettingsData.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

TEST(LevelSettings, StarsForTimeAndTimeForStars) {
  LevelSettings level;
  level.starTime = {20000, 30000, 40000};
  struct Case {
    int time, stars;
  };
  // Limits are inclusive: 20000 still earns three stars, while 20001 falls to the 30000 limit and
  // earns two. Zero and negative times mean no time was set and earn nothing, although they are
  // below every limit.
  for (Case c : {Case{15000, 3}, Case{20000, 3}, Case{20001, 2}, Case{30000, 2}, Case{40000, 1},
                 Case{40001, 0}, Case{0, 0}, Case{-5, 0}}) {
    EXPECT_EQ(level.GetStarsCountForTime(c.time), c.stars) << c.time;
  }
  EXPECT_EQ(level.GetTimeForStars(3), 20000);
  EXPECT_EQ(level.GetTimeForStars(2), 30000);
  EXPECT_EQ(level.GetTimeForStars(1), 40000);
  // Star counts outside 1 to 3 are brought into that range, so 0 asks for the one-star time and 5
  // for the three-star time.
  EXPECT_EQ(level.GetTimeForStars(0), 40000);
  EXPECT_EQ(level.GetTimeForStars(5), 20000);

  LevelSettings broken;
  // With fewer than three star times no rule can be applied: even a very fast run earns nothing,
  // and the time asked for is 0.
  broken.starTime = {20000, 30000};
  EXPECT_EQ(broken.GetStarsCountForTime(100), 0);
  EXPECT_EQ(broken.GetTimeForStars(3), 0);

  level.levelPrefix = "sbl";
  level.levelID = 5;
  level.levelVersion = 2;
  LevelSettings copy = level.Copy();
  EXPECT_EQ(copy.levelPrefix, "sbl");
  EXPECT_EQ(copy.levelID, 5);
  EXPECT_EQ(copy.levelVersion, 2);
  // A copy carries the prefix, id and version but not the star times, so it cannot be used to rate
  // a run.
  EXPECT_TRUE(copy.starTime.empty());
}

// Points the process-wide resource root at a temporary folder for one test. The old root is read
// while the members are set up, before the constructor's body replaces it.
class LevelSettingsDataTest : public ::testing::Test {
 protected:
  LevelSettingsDataTest() : previous(engine::Resources::Root()) {
    engine::Resources::SetRoot(folder.Path());
  }
  ~LevelSettingsDataTest() override {
    engine::Resources::SetRoot(previous);
    // Resources read from this test's folder must not stay cached, or a later test asking for the
    // same name could get them.
    engine::Resources::ClearCache();
  }
  engine::testing::TempFolder folder;
  std::filesystem::path previous;
};

TEST_F(LevelSettingsDataTest, LoadPreparesMillisecondsAndNames) {
  // The file gives seconds, while the loaded settings hold milliseconds: 20 becomes 20000.
  folder.Write("Settings/Levels.json",
               R"({"levels": [{"levelPrefix": "", "levelID": 3, "levelVersion": 2,
                   "starTime": [20, 30, 40]},
                  {"levelPrefix": "sbl", "levelID": 7, "levelVersion": 1,
                   "starTime": [25, 35, 50]}]})");
  auto data = LevelSettingsData::CreateInstance("Levels");
  ASSERT_EQ(data->levelData.size(), 2u);
  const LevelSettings& three = data->levelData.at(3);
  EXPECT_EQ(three.starTime, (std::vector<int>{20000, 30000, 40000}));
  // The name is not in the file; loading builds it from the level's id.
  EXPECT_EQ(three.levelName, "Level 3");
  EXPECT_EQ(three.levelVersion, 2);
  EXPECT_EQ(data->levelData.at(7).levelPrefix, "sbl");
  EXPECT_EQ(data->GetEnvironmentForLevel(7), 0);

  // Loading again reads the seconds afresh rather than scaling the held milliseconds twice.
  data->Load();
  EXPECT_EQ(data->levelData.at(3).starTime, (std::vector<int>{20000, 30000, 40000}));
}

TEST_F(LevelSettingsDataTest, SaveWritesTheSecondsItReads) {
  folder.Write("Settings/Levels.json",
               R"({"levels": [{"levelPrefix": "", "levelID": 3, "levelVersion": 2,
                   "starTime": [20, 30, 40]}]})");
  auto data = LevelSettingsData::CreateInstance("Levels");
  // Save writes under the current file name, so the second instance reads what was saved and not
  // the file written above.
  data->filename = "Saved";
  data->Save();
  auto again = LevelSettingsData::CreateInstance("Saved");
  ASSERT_EQ(again->levelData.size(), 1u);
  // Saving has to turn milliseconds back into seconds. Written as 20000, the first time would come
  // back as 20,000,000.
  EXPECT_EQ(again->levelData.at(3).starTime, (std::vector<int>{20000, 30000, 40000}));
}

TEST_F(LevelSettingsDataTest, MissingMalformedAndDuplicateEntriesAreReported) {
  {
    // The capture has to exist before CreateInstance, which loads the file itself. Separate blocks
    // keep the messages of one case out of the next.
    engine::LogCapture log;
    auto data = LevelSettingsData::CreateInstance("Nowhere");
    EXPECT_TRUE(data->levelData.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
  }
  {
    // The id is text where a number is needed. The load logs an error and leaves the table empty.
    folder.Write("Settings/Bad.json", R"({"levels": [{"levelID": "three"}]})");
    engine::LogCapture log;
    auto data = LevelSettingsData::CreateInstance("Bad");
    EXPECT_TRUE(data->levelData.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "do not read"));
  }
  {
    folder.Write("Settings/Twice.json",
                 R"({"levels": [{"levelID": 1, "starTime": [1, 2, 3]},
                                {"levelID": 1, "starTime": [4, 5, 6]},
                                {"levelID": 2, "starTime": [1, 2]}]})");
    engine::LogCapture log;
    auto data = LevelSettingsData::CreateInstance("Twice");
    // Of two entries for one level the later one wins, and the repetition is logged. An entry with
    // too few star times is logged as well, without stopping the rest.
    EXPECT_EQ(data->levelData.at(1).starTime, (std::vector<int>{4000, 5000, 6000}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 1 twice"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 2 need three star times"));
  }
}

TEST(EconomyConfig, ArenaAndTierLookups) {
  EXPECT_EQ(EconomyConfig::arenasCount, 1);
  struct ArenaCase {
    int level;
    bool challenge;
    int arena;
  };
  // Ordinary levels come eight to an arena and end with the last arena, so 9 gives -1. Challenge
  // levels come four to an arena with no such end: level 13 gives (13 - 1) / 4 = 3, although there
  // is just one arena.
  for (ArenaCase c : {ArenaCase{1, false, 0}, ArenaCase{8, false, 0}, ArenaCase{9, false, -1},
                      ArenaCase{1, true, 0}, ArenaCase{4, true, 0}, ArenaCase{5, true, 1},
                      ArenaCase{13, true, 3}}) {
    EXPECT_EQ(EconomyConfig::GetArenaIndexForLevel(c.level, c.challenge), c.arena) << c.level;
  }
  struct TierCase {
    int level, tier;
  };
  // The cases stand on both sides of the steps: tier 2 starts at level 7, tier 4 at 23 and tier 5
  // at 41, which has no upper end.
  for (TierCase c :
       {TierCase{1, 1}, TierCase{6, 1}, TierCase{7, 2}, TierCase{14, 2}, TierCase{22, 3},
        TierCase{23, 4}, TierCase{40, 4}, TierCase{41, 5}, TierCase{100, 5}}) {
    EXPECT_EQ(EconomyConfig::GetSphereTierNeededForLevel(c.level), c.tier) << c.level;
  }
  EXPECT_EQ(EconomyConfig::GetLevelIDsForArena(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // An arena past the last one has no levels and gives an empty list.
  EXPECT_TRUE(EconomyConfig::GetLevelIDsForArena(1).empty());
}

}  // namespace
}  // namespace game
