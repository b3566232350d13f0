// Season status by UTC date, the shipped asset and the developer overrides.
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"
#include "src/economy/SeasonDetails.h"
#include "src/foundation/Single.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// The optional is dereferenced unchecked, so the arguments must form a real date.
int64_t Utc(int year, int month, int day, int hour = 0) {
  return engine::DateTime::FromCalendar(year, month, day, hour)->Ticks();
}

class SeasonDetailsTest : public ::testing::Test {
 protected:
  // The season and the clock source are static, so they are cleared on both sides: a test neither
  // inherits another's state nor passes on its own.
  SeasonDetailsTest() { Singles::ResetForTests(); }
  ~SeasonDetailsTest() override {
    Singles::ResetForTests();
    engine::WallClock::Reset();
  }
  void SetNow(int64_t ticks) {
    // Captured by value, because the clock goes on calling the lambda after SetNow has returned.
    // Time stands still until the next call.
    engine::WallClock::SetSource([ticks] { return ticks; });
  }
};

TEST_F(SeasonDetailsTest, BothBoundariesAreOpen) {
  SeasonDetails season;
  season.dateStart = DateStruct(2023, 10, 20);
  season.dateEnd = DateStruct(2023, 11, 1);
  struct Case {
    int64_t now;
    SeasonStatus status;
  };
  // Both boundary instants belong to the season. One tick before the start it has not begun, and
  // one tick after midnight on 1 November it is over, so the end day itself is not played through.
  for (Case c :
       {Case{Utc(2023, 10, 20) - 1, SeasonStatus::NotStarted},
        Case{Utc(2023, 10, 20), SeasonStatus::Open},
        Case{Utc(2023, 10, 25, 13), SeasonStatus::Open}, Case{Utc(2023, 11, 1), SeasonStatus::Open},
        Case{Utc(2023, 11, 1) + 1, SeasonStatus::Ended}}) {
    EXPECT_EQ(season.StatusAt(c.now), c.status) << c.now;
  }
  // A season without length has no status, not even at the one instant that is both its start and
  // its end.
  season.dateEnd = season.dateStart;
  EXPECT_EQ(season.StatusAt(Utc(2023, 10, 20)), SeasonStatus::None);
  season.dateEnd = DateStruct(2023, 2, 30);  // not a day: the minimum date
  EXPECT_FALSE(season.dateEnd.IsValid());
  EXPECT_EQ(season.StatusAt(Utc(2023, 10, 20)), SeasonStatus::None);
}

TEST_F(SeasonDetailsTest, ANewAssetStartsToday) {
  // Set before the object exists, because the constructor takes its dates from the clock.
  SetNow(Utc(2024, 3, 9, 17));
  SeasonDetails season;
  EXPECT_EQ(season.dateStart.year, 2024);
  EXPECT_EQ(season.dateStart.month, 3);
  EXPECT_EQ(season.dateStart.day, 9);
  EXPECT_EQ(season.dateEnd.day, 9);
  EXPECT_EQ(season.prizeCoins, 10000);
  EXPECT_EQ(season.prizeRVTickets, 5);
}

TEST_F(SeasonDetailsTest, ShippedAssetLoadsOnceAndDrivesTheStatus) {
  std::shared_ptr<SeasonDetails> shipped = SeasonDetails::currentSeasonDetails();
  ASSERT_TRUE(shipped);
  // The same pointer, not merely equal contents: the second call loads nothing.
  EXPECT_EQ(SeasonDetails::currentSeasonDetails(), shipped);
  SetNow(shipped->dateStart.DateTime().Ticks());
  EXPECT_EQ(SeasonDetails::currentSeasonStatus(), SeasonStatus::Open);
  SetNow(shipped->dateEnd.DateTime().Ticks() + 1);
  EXPECT_EQ(SeasonDetails::currentSeasonStatus(), SeasonStatus::Ended);
}

TEST_F(SeasonDetailsTest, AMissingAssetIsNotRetried) {
  engine::testing::TempFolder folder;
  // The root is shared by the whole process, so it is remembered here and put back at the end.
  std::filesystem::path previous = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  engine::Resources::ClearCache();
  EXPECT_FALSE(SeasonDetails::currentSeasonDetails());
  EXPECT_EQ(SeasonDetails::currentSeasonStatus(), SeasonStatus::None);
  // The asset is there now, yet the lookup stays empty: the first failure is remembered like a
  // success.
  folder.Write("Season/SeasonDetails.asset.json", R"({"seasonID": 5})");
  EXPECT_FALSE(SeasonDetails::currentSeasonDetails());
  EXPECT_FALSE(SeasonDetails::IsHalloween());
  engine::Resources::SetRoot(previous);
  engine::Resources::ClearCache();
}

TEST_F(SeasonDetailsTest, HalloweenAndDebugOverrides) {
  auto halloween = std::make_shared<SeasonDetails>();
  halloween->seasonID = SeasonID::Halloween_2023;
  halloween->dateStart = DateStruct(2023, 10, 20);
  halloween->dateEnd = DateStruct(2023, 11, 1);
  SeasonDetails::useDebugDetails = true;
  SeasonDetails::debugSeasonDetails = halloween;
  SeasonDetails::debugSeasonStatus = SeasonStatus::Open;
  EXPECT_TRUE(SeasonDetails::IsHalloween());
  EXPECT_FALSE(SeasonDetails::IsXmass());
  // The right season is not enough; its status must be open as well.
  SeasonDetails::debugSeasonStatus = SeasonStatus::Ended;
  EXPECT_FALSE(SeasonDetails::IsHalloween());
  // The static slot shares this object, so a change here is seen without assigning it again.
  halloween->seasonID = SeasonID::Xmass_2023;
  SeasonDetails::debugSeasonStatus = SeasonStatus::Open;
  EXPECT_TRUE(SeasonDetails::IsXmass());
}

}  // namespace
}  // namespace game
