// The shared context as the main controller makes it: the initial values of its play data, the
// prize balls it takes from the stored mini-game records, and the resume data's reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/SharedData.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The store behind Prefs is reached through static calls, so the fixture opens it on a new file
// for each test and closes it afterwards. Members are built before the constructor body runs, so
// the folder exists when Open needs its path. The destructor body runs before members are
// destroyed, so the store is closed while the folder is still there.
class SharedDataTest : public ::testing::Test {
 protected:
  SharedDataTest() { EXPECT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.db")); }
  ~SharedDataTest() override { engine::Prefs::Close(); }

  engine::testing::TempFolder folder;
  engine::LogCapture log;
};

TEST_F(SharedDataTest, ANewContextStartsWithNothingPlayed) {
  const SharedData shared;
  // The start value here is -1, while the resume level's is 0, so one check for "unset" does not
  // fit both.
  EXPECT_EQ(shared.tryEnvironmentID, -1);
  EXPECT_FALSE(shared.currentLevel);
  EXPECT_EQ(shared.resumeLevelID, 0);
  EXPECT_TRUE(shared.resumeSpawnpoint.isNone());
  EXPECT_TRUE(shared.resumeCollectables.empty());
  EXPECT_EQ(shared.rewardCoinsAmount, 0);
  EXPECT_EQ(shared.rewardSpherePachinko, VantuSphereModels::none);
  EXPECT_EQ(shared.rewardSphereMatchThree, VantuSphereModels::none);
  EXPECT_FALSE(shared.isActiveRoadTripLUT);
  EXPECT_FALSE(shared.colorGrading);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "nothing stored is nothing to report";
}

TEST_F(SharedDataTest, TheStoredGamesReservedPrizeBallsAreTaken) {
  // Both records are stored before the context is built, because the context reads them as it is
  // constructed. A prizeSphere of 9 is read back as Baseball and 44 as Marble.
  engine::Prefs::SetString(SharedData::PACHINKO_DATA_KEY,
                           R"({"gamesPlayed":3,"allPrizesWonCount":1,"ballsDropped":0,)"
                           R"("prizeSphere":9,"prizesHits":[0,2]})");
  engine::Prefs::SetString(SharedData::MATCH_THREE_DATA_KEY,
                           R"({"gamesPlayed":1,"currentUnlockedItems":[3],"prizeSphere":44})");
  const SharedData shared;
  EXPECT_EQ(shared.rewardSpherePachinko, VantuSphereModels::Baseball);
  EXPECT_EQ(shared.rewardSphereMatchThree, VantuSphereModels::Marble);
  // The chests' ball has no part in these two records, so it keeps its initial none.
  EXPECT_EQ(shared.rewardSphereChests, VantuSphereModels::none);
}

// A damaged record costs its prize ball, says so, and stays stored as it was for its game.
TEST_F(SharedDataTest, ADamagedRecordLeavesItsPrizeNoneAndIsNotTouched) {
  // Each row damages both records in a similar way: JSON that ends too early, a well-formed number
  // that names no ball (999 and -4), and valid JSON of the wrong shape, as a string for the ball
  // or an array for the whole record.
  const struct {
    const char* label;
    std::string pachinko;
    std::string matchThree;
  } cases[] = {
      {"cut short", R"({"gamesPlayed":3,"prizeSph)", R"({"prizeSphere":)"},
      {"no ball", R"({"prizeSphere":999})", R"({"prizeSphere":-4})"},
      {"wrong type", R"({"prizeSphere":"Melon"})", R"([1,2,3])"},
  };
  for (const auto& c : cases) {
    // Clearing the log per row makes sure the errors checked below come from this row's context
    // and not from an earlier one.
    log.Clear();
    engine::Prefs::SetString(SharedData::PACHINKO_DATA_KEY, c.pachinko);
    engine::Prefs::SetString(SharedData::MATCH_THREE_DATA_KEY, c.matchThree);
    const SharedData shared;
    EXPECT_EQ(shared.rewardSpherePachinko, VantuSphereModels::none) << c.label;
    EXPECT_EQ(shared.rewardSphereMatchThree, VantuSphereModels::none) << c.label;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"PachinkoData\"")) << c.label;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"M3Data\"")) << c.label;
    // The raw text is compared, so even a rewrite with the same meaning but other spacing would
    // fail here.
    EXPECT_EQ(engine::Prefs::GetString(SharedData::PACHINKO_DATA_KEY), c.pachinko) << c.label;
    EXPECT_EQ(engine::Prefs::GetString(SharedData::MATCH_THREE_DATA_KEY), c.matchThree) << c.label;
  }
}

TEST_F(SharedDataTest, ResettingTheResumeDataForgetsTheInterruptedLevel) {
  SharedData shared;
  // Every field gets a value unlike its initial one, so a field the reset skips shows up below.
  shared.bonusCollectedCoins = 40;
  shared.resumeCollectables = {11, 12};
  shared.resumeKeys = {7};
  shared.resumeActivatedSpawnpoints = {2, 3};
  shared.resumeSpawnpointNumber = 3;
  shared.resumeEnvironmentID = 5;
  shared.resumeLevelID = 12;
  // A zero point is a real point and differs from none, so the reset has to bring back none and
  // not merely zeros.
  shared.resumeSpawnpoint = OrientedPoint::zero();
  shared.rewardCoinsAmount = 300;
  shared.ResetResumeGameData();
  EXPECT_EQ(shared.bonusCollectedCoins, 0);
  EXPECT_TRUE(shared.resumeCollectables.empty());
  EXPECT_TRUE(shared.resumeKeys.empty());
  EXPECT_TRUE(shared.resumeActivatedSpawnpoints.empty());
  EXPECT_EQ(shared.resumeSpawnpointNumber, 0);
  EXPECT_EQ(shared.resumeEnvironmentID, 0);
  EXPECT_EQ(shared.resumeLevelID, 0);
  EXPECT_TRUE(shared.resumeSpawnpoint.isNone());
  EXPECT_EQ(shared.rewardCoinsAmount, 300) << "not resume data";
}

TEST_F(SharedDataTest, RewardExceptionsAreTheStoredBallsInFlowOrder) {
  SharedData shared;
  EXPECT_TRUE(shared.GetRewardExceptions().empty());
  // The balls are set in the order offer, gift, chests but expected as chests, gift, offer (Candy,
  // Melon, Apple). The result thus follows a fixed order of fields, not the order of assignment,
  // and the fields still at none add no entry.
  shared.rewardSphereRollingOffer2 = VantuSphereModels::Apple;
  shared.rewardSphereGift = VantuSphereModels::Melon;
  shared.rewardSphereChests = VantuSphereModels::Candy;
  EXPECT_EQ(shared.GetRewardExceptions(),
            (std::vector<VantuSphereModels>{VantuSphereModels::Candy, VantuSphereModels::Melon,
                                            VantuSphereModels::Apple}));
}

}  // namespace
}  // namespace game
