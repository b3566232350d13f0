// Which sections make a composite campaign level: the seed each level borrows from the global
// generator (and gives back), the number of middles by level, the draw from the fixture pool
// "Tiled" (tests/fixtures/LevelPrefabs/000_Tiled, scripts/tiled_fixture_layout.py), the old
// levels' table, and what a missing pool or a missing section type gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/base/LogCapture.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelSectionType.h"
#include "src/level/LevelSectionsProgression.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Built from the source directory, so the tests don't depend on the working directory they are
// started in.
const std::filesystem::path FIXTURES = std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures";

// Points the global resource root at the fixtures for the length of one test and restores it
// afterwards, so tests that follow see the root they expect.
class LevelSectionsProgressionTest : public ::testing::Test {
 protected:
  LevelSectionsProgressionTest() : previousRoot(engine::Resources::Root()) { UseRoot(FIXTURES); }
  ~LevelSectionsProgressionTest() override { UseRoot(previousRoot); }

  // The two calls belong together: a pool cached under the old root would otherwise still answer
  // after the switch. Tests may call this midway, since the destructor restores the saved root in
  // any case.
  static void UseRoot(const std::filesystem::path& root) {
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
  }

  // Keeps the order and turns each section into its scene name, such as "021_v01_Mid_1_P", so that
  // a failed comparison prints readable lists.
  static std::vector<std::string> Names(const std::vector<LevelMetadata>& sections) {
    std::vector<std::string> names;
    for (const LevelMetadata& section : sections) names.push_back(section.ToString());
    return names;
  }

  std::filesystem::path previousRoot;
  engine::LogCapture log;
};

// Level generation shares one global random generator with everything else. These checks hold
// GetLevelSeed to two rules: its result depends on the level id alone, and the generator's state
// is the same after the call as before.
TEST_F(LevelSectionsProgressionTest, ALevelsSeedIsItsOwnAndTheGlobalSequenceGoesOnUndisturbed) {
  engine::Random::InitState(99);
  const int first = LevelSectionsProgression::GetLevelSeed(21);
  const int afterFirst = engine::Random::Range(0, 1000);
  // Seeding with 99 again and drawing without the call in between gives the reference value; a
  // draw left consumed, or a state left reseeded, would show up as a different number.
  engine::Random::InitState(99);
  const int expected = engine::Random::Range(0, 1000);
  EXPECT_EQ(afterFirst, expected) << "the draw is given back";

  // Moves the generator to an unrelated state before asking again.
  for (int i = 0; i < 17; ++i) engine::Random::Value();
  EXPECT_EQ(LevelSectionsProgression::GetLevelSeed(21), first) << "whatever was drawn before";
  // The seed is the first draw of the generator seeded with the id.
  engine::Random::InitState(21);
  EXPECT_EQ(first, engine::Random::Range(0, LevelSectionsProgression::SEED_RANGE));
  for (int level = 1; level < 300; ++level) {
    const int seed = LevelSectionsProgression::GetLevelSeed(level);
    EXPECT_GE(seed, 0) << level;
    // The upper bound is exclusive, as in the integer Range call above.
    EXPECT_LT(seed, 1000000) << level;
  }
}

// Every count a level can have, over many seeds.
TEST_F(LevelSectionsProgressionTest, TheNumberOfMiddlesSpreadsWiderOnHigherLevels) {
  // The most middles grow in steps as levels rise, from 2 up to 29 to 8 from 131. Levels 30, 40
  // and 50 also raise the fewest to 3, while their successors drop back to 2: level 40 gives 3 or
  // 4, level 41 gives 2, 3 or 4. Levels 70, 100 and 130 have no such raise.
  const struct {
    int level;
    int fewest;
    int most;
  } cases[] = {{1, 2, 2},  {21, 2, 2},  {29, 2, 2},  {30, 3, 3},  {31, 2, 3},  {39, 2, 3},
               {40, 3, 4}, {41, 2, 4},  {49, 2, 4},  {50, 3, 5},  {51, 2, 5},  {70, 2, 5},
               {71, 2, 6}, {100, 2, 6}, {101, 2, 7}, {130, 2, 7}, {131, 2, 8}, {500, 2, 8}};
  for (const auto& c : cases) {
    std::set<int> counts;
    // Comparing whole sets checks both directions: no count falls outside the range, and each
    // count inside it turns up within 200 seeds. For level 131 that means all seven values from 2
    // to 8.
    for (int seed = 0; seed < 200; ++seed) {
      counts.insert(LevelSectionsProgression::GetMidSectionsCount(c.level, seed));
    }
    std::set<int> expected;
    for (int n = c.fewest; n <= c.most; ++n) expected.insert(n);
    EXPECT_EQ(counts, expected) << "level " << c.level;
  }
}

TEST_F(LevelSectionsProgressionTest, AGeneratedLevelIsOneStartItsMiddlesAndOneEndTheSameEveryTime) {
  for (int level : {21, 22, 29, 35, 64, 140}) {
    log.Clear();
    // A different starting state for each level, which must not influence the sections chosen.
    engine::Random::InitState(level * 3);
    const std::vector<LevelMetadata> sections =
        LevelSectionsProgression::GetLevelSections(level, false);
    const int seed = LevelSectionsProgression::GetLevelSeed(level);
    const int mids = LevelSectionsProgression::GetMidSectionsCount(level, seed);
    // The middles plus one start and one end. This is an assertion because front and back below
    // need a list that isn't empty.
    ASSERT_EQ(sections.size(), static_cast<size_t>(mids + 2)) << level;
    EXPECT_EQ(sections.front().sectionType, LevelSectionType::Start) << level;
    EXPECT_EQ(sections.back().sectionType, LevelSectionType::End) << level;
    for (size_t i = 1; i + 1 < sections.size(); ++i) {
      EXPECT_EQ(sections[i].sectionType, LevelSectionType::Mid) << level;
    }
    for (const LevelMetadata& section : sections) {
      EXPECT_TRUE(section.isValid) << level;
      // Unique sections stay in the pool but are not drawn for generated levels.
      EXPECT_FALSE(section.isUnique) << level << ": " << section.ToString();
      EXPECT_EQ(section.sectionPoolName, "Tiled") << level;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "levelID = " + std::to_string(level) +
                                                         " seed = " + std::to_string(seed)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << level;

    // Five extra draws shift the global generator, yet the same level must give the same names in
    // the same order.
    for (int i = 0; i < 5; ++i) engine::Random::Value();
    EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(level, false)), Names(sections))
        << level;
  }
}

// The fixture pool has twelve pickable middles: two candidates per level, so the two middles of
// every level up to 29 differ, and neighbouring levels start from neighbouring sections.
TEST_F(LevelSectionsProgressionTest, TheTwoMiddlesOfALowLevelDifferAndLevelsSpreadOverThePool) {
  std::set<std::string> used;
  for (int level = 1; level <= 29; ++level) {
    const std::vector<LevelMetadata> sections =
        LevelSectionsProgression::GetLevelSections(level, false);
    // Levels up to 29 have exactly two middles, so start, two middles and end make 4; the indexes
    // 1 and 2 below rely on it.
    ASSERT_EQ(sections.size(), 4u) << level;
    EXPECT_NE(sections[1], sections[2]) << level;
    for (const LevelMetadata& section : sections) used.insert(section.ToString());
  }
  // 7 starts, 12 middles and 6 ends in the pool; 29 levels see nearly all of them.
  EXPECT_GE(used.size(), 20u);
}

// Tells two shortages apart: a missing pool gives an empty list silently, whereas a pool lacking
// one section type gives the remaining sections and logs one error.
TEST_F(LevelSectionsProgressionTest, WithoutThePoolOrATypeTheLevelIsShortOfIt) {
  engine::testing::TempFolder folder;
  UseRoot(folder.Path());
  EXPECT_TRUE(LevelSectionsProgression::GetLevelSections(21, false).empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // A pool with starts and middles but no end, and only a unique start of level 22's.
  folder.Write("LevelPrefabs/000_Tiled/000_PoolDetails.asset.json", R"({"sections": [
      {"levelSceneName": "021_v01_Start_0", "isValid": true, "levelID": 21, "levelVersion": 1,
       "sectionType": 1, "sectionNumber": 0, "sectionPoolName": "Tiled"},
      {"levelSceneName": "021_v01_Mid_0", "isValid": true, "levelID": 21, "levelVersion": 1,
       "sectionType": 2, "sectionNumber": 0, "sectionPoolName": "Tiled"},
      {"levelSceneName": "021_v01_End_0_U", "isValid": true, "levelID": 21, "levelVersion": 1,
       "sectionType": 3, "sectionNumber": 0, "sectionPoolName": "Tiled", "isUnique": true}]})");
  // The empty folder has already been searched for this pool, so the cache is dropped before the
  // new file is looked up.
  engine::Resources::ClearCache();
  const std::vector<LevelMetadata> sections = LevelSectionsProgression::GetLevelSections(21, false);
  EXPECT_EQ(Names(sections),
            (std::vector<std::string>{"021_v01_Start_0", "021_v01_Mid_0", "021_v01_Mid_0"}))
      << "a single middle repeats; the unique end is never drawn";
  // The error names the level's seed, not its id, so the seed is computed here to match the text.
  const int seed = LevelSectionsProgression::GetLevelSeed(21);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Cannot find section of type End for seed " + std::to_string(seed)));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Passing true takes the sections from a fixed table instead of drawing them. The rows are written
// as names, and the checks confirm that parsing a name and printing it again gives the same text.
TEST_F(LevelSectionsProgressionTest, TheOldLevelsTableRebuildsItsRowsExactly) {
  const auto& table = LevelSectionsProgression::oldProgression();
  // The ids from 21 to 83 span 63 numbers, so 48 rows leave 15 ids in between without one; 24 and
  // 28 are two of them.
  ASSERT_EQ(table.size(), 48u);
  EXPECT_EQ(table.begin()->first, 21);
  EXPECT_EQ(table.rbegin()->first, 83);
  EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(21, true)),
            (std::vector<std::string>{"021_v01_Start_0", "021_v01_Mid_0", "021_v01_Mid_1_P",
                                      "021_v01_End_0"}));
  const std::vector<LevelMetadata> row22 = LevelSectionsProgression::GetLevelSections(22, true);
  ASSERT_EQ(row22.size(), 2u);
  // Flags follow the last underscore and are joined by a plus sign: "P+U" sets both hasPortal and
  // isUnique.
  EXPECT_TRUE(row22[1].hasPortal && row22[1].isUnique);
  EXPECT_EQ(row22[1].ToString(), "022_v01_Mid_2_P+U");
  EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(25, true)),
            (std::vector<std::string>{"025_v01_Start_0", "025_v01_Mid_0", "025_v01_Mid_1_P"}))
      << "ends without an End";
  EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(38, true)),
            (std::vector<std::string>{"038_v01_Start_0_U+HD", "038_v01_Mid_0_P", "038_v01_End_0"}));
  EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(61, true)),
            (std::vector<std::string>{"061_v01_Start_0", "061_v01_Mid_0_P+HD", "061_v01_Mid_1",
                                      "061_v01_End_0"}));
  EXPECT_EQ(LevelSectionsProgression::GetLevelSections(62, true).size(), 7u);
  EXPECT_EQ(Names(LevelSectionsProgression::GetLevelSections(83, true)),
            (std::vector<std::string>{"083_v01_Start_0", "083_v01_Mid_0_P", "083_v01_Mid_1",
                                      "083_v01_Mid_2", "083_v01_End_0"}));

  // Every row parses whole, in course order (middles numbered upward), each name its row's.
  for (const auto& [level, names] : table) {
    const std::vector<LevelMetadata> sections =
        LevelSectionsProgression::GetLevelSections(level, true);
    ASSERT_EQ(sections.size(), names.size()) << level;
    EXPECT_EQ(sections.front().sectionType, LevelSectionType::Start) << level;
    // Starts below zero so that a middle numbered 0 passes.
    int lastMid = -1;
    for (const LevelMetadata& section : sections) {
      EXPECT_EQ(section.levelID, level);
      EXPECT_EQ(section.levelVersion, 1);
      EXPECT_EQ(section.sectionPoolName, "Tiled");
      if (section.sectionType == LevelSectionType::Mid) {
        // Numbers must rise strictly but may skip: row 22 goes from its start straight to middle
        // 2.
        EXPECT_GT(section.sectionNumber, lastMid) << level;
        lastMid = section.sectionNumber;
      }
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // Both neighbours of the table's ends, two gaps inside it, zero and a negative id: each gives an
  // empty list and no error.
  for (int outside : {20, 24, 28, 84, 0, -1}) {
    EXPECT_TRUE(LevelSectionsProgression::GetLevelSections(outside, true).empty()) << outside;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
