// The section pool's queries: which sections they may pick (never a unique one), the plain pick
// by seed, the spread pick that keeps one level's picks apart and neighbouring levels on
// neighbouring sections, and an index that follows the pool when sections are registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"

namespace game {
namespace {

LevelMetadata Section(const std::string& name) {
  LevelMetadata parsed;
  EXPECT_TRUE(ResourceHandler::TryParseLevelSectionSceneName(name, "", "Tiled", parsed)) << name;
  return parsed;
}

// A start, a unique middle, then `mids` plain middles numbered 1 up, and two ends.
LevelSectionsPoolDetails Pool(int mids) {
  LevelSectionsPoolDetails pool;
  pool.sections.push_back(Section("001_v01_Start_0"));
  pool.sections.push_back(Section("001_v01_Mid_0_U"));
  for (int i = 1; i <= mids; ++i)
    pool.sections.push_back(Section("001_v01_Mid_" + std::to_string(i)));
  pool.sections.push_back(Section("001_v01_End_0"));
  pool.sections.push_back(Section("002_v01_End_0_P"));
  return pool;
}

int MidNumber(const LevelSectionsPoolDetails& pool, int level, int seed, int k) {
  LevelMetadata picked;
  EXPECT_TRUE(pool.GetSectionByType(LevelSectionType::Mid, level, seed, k, picked));
  EXPECT_FALSE(picked.isUnique);
  return picked.sectionNumber;
}

TEST(LevelSectionsPoolDetailsTest, QueriesSeeOnlyThePickableSectionsInPoolOrder) {
  const LevelSectionsPoolDetails pool = Pool(3);
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 3) << "the unique one is left out";
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::End), 2);
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::none), 0);
  const std::vector<LevelMetadata> mids = pool.GetAllSectionsByType(LevelSectionType::Mid);
  ASSERT_EQ(mids.size(), 3u);
  EXPECT_EQ(mids[0].ToString(), "001_v01_Mid_1");
  EXPECT_EQ(mids[2].ToString(), "001_v01_Mid_3");
  EXPECT_TRUE(pool.GetAllSectionsByType(LevelSectionType::none).empty());
  EXPECT_EQ(pool.sectionsByType().at(LevelSectionType::Mid), (std::vector<int>{2, 3, 4}));

  LevelMetadata picked;
  ASSERT_TRUE(pool.GetSectionByType(LevelSectionType::End, 7, picked));
  EXPECT_EQ(picked.ToString(), "002_v01_End_0_P") << "seed 7 mod 2";
  ASSERT_TRUE(pool.GetSectionByType(LevelSectionType::Mid, 9, picked));
  EXPECT_EQ(picked.sectionNumber, 1) << "seed 9 mod 3";
}

TEST(LevelSectionsPoolDetailsTest, ATypeWithNothingPickableFailsWithTheDefaultValue) {
  LevelSectionsPoolDetails pool;
  pool.sections = {Section("022_v01_Start_0_U+P"), Section("022_v01_Mid_2")};
  for (int k = 0; k < 3; ++k) {
    LevelMetadata picked = Section("021_v01_End_0");
    EXPECT_FALSE(pool.GetSectionByType(LevelSectionType::Start, 22, 5, k, picked));
    EXPECT_FALSE(picked.isValid);
    EXPECT_EQ(picked.levelSceneName, "");
  }
  LevelMetadata picked = Section("021_v01_End_0");
  EXPECT_FALSE(pool.GetSectionByType(LevelSectionType::End, 5, picked));
  EXPECT_FALSE(picked.isValid);
  EXPECT_TRUE(pool.GetAllSectionsByType(LevelSectionType::Start).empty());
}

// Twelve middles give each level two candidates, (L + 0) and (L + 5) mod 12; each pick takes out
// the one before it, then the pick falls back on seed mod 12.
TEST(LevelSectionsPoolDetailsTest, TheSpreadPickKeepsOneLevelsPicksApartUntilTheFallback) {
  const LevelSectionsPoolDetails pool = Pool(12);
  struct Case {
    int level;
    int seed;
    std::vector<int> mids;  // section numbers of the picks k = 0, 1, 2, 3
  };
  const Case cases[] = {
      {3, 7, {9, 4, 8, 8}},    // candidates 4 and 9; seed odd picks the second first
      {3, 8, {4, 9, 9, 9}},    // seed even: the first, then the other, then list[8]
      {4, 7, {10, 5, 8, 8}},   // the next level starts one entry further
      {10, 0, {11, 4, 1, 1}},  // (10 + 5) mod 12 wraps to the front
  };
  for (const Case& c : cases) {
    std::vector<int> mids;
    for (int k = 0; k < 4; ++k) mids.push_back(MidNumber(pool, c.level, c.seed, k));
    EXPECT_EQ(mids, c.mids) << "level " << c.level << " seed " << c.seed;
  }
}

TEST(LevelSectionsPoolDetailsTest, ALargePoolGivesEveryLevelAFifthOfItAllDifferent) {
  const LevelSectionsPoolDetails pool = Pool(40);
  for (int level = 1; level < 200; level += 7) {
    for (int seed : {0, 1, 999999, 123457}) {
      std::vector<int> seen;
      for (int k = 0; k < 8; ++k) {
        const int number = MidNumber(pool, level, seed, k);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), number), 0)
            << "level " << level << " seed " << seed << " pick " << k;
        seen.push_back(number);
      }
    }
  }
}

TEST(LevelSectionsPoolDetailsTest, APoolOfFewerThanFiveRepeatsSeedModNForEveryPick) {
  const LevelSectionsPoolDetails pool = Pool(4);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(MidNumber(pool, 21, 6, k), 3) << "list[6 mod 4] for pick " << k;
  }
}

TEST(LevelSectionsPoolDetailsTest, RegisteringReplacesAnEqualSectionAndTheIndexFollows) {
  engine::LogCapture log;
  LevelSectionsPoolDetails pool = Pool(2);
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 2);

  // Equal but for its flags: replaced in place, now unique, so no longer pickable.
  pool.RegisterLevelSection(Section("001_v01_Mid_2_U"));
  EXPECT_EQ(pool.sections.size(), 6u);
  EXPECT_TRUE(pool.sections[3].isUnique);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Level metadata replaced in pool 'Tiled' : 001_v01_Mid_2_U"));
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 1);

  pool.RegisterLevelSection(Section("001_v01_Mid_9"));
  EXPECT_EQ(pool.sections.size(), 7u);
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 2);

  // An emptied pool answers from its new sections, never from indexes past its list.
  pool.Init();
  EXPECT_TRUE(pool.sections.empty());
  EXPECT_EQ(pool.GetSectionsCount(LevelSectionType::Mid), 0);
  pool.RegisterLevelSection(Section("005_v01_Start_3"));
  LevelMetadata picked;
  ASSERT_TRUE(pool.GetSectionByType(LevelSectionType::Start, 5, 11, 0, picked));
  EXPECT_EQ(picked.ToString(), "005_v01_Start_3");
}

}  // namespace
}  // namespace game
