// The run report's "event" key: the season's and the road trip's progress as the economy holds
// them, the doubler in whole seconds left and 0 once it has run out.
#include <gtest/gtest.h>

#include "src/events/EventsComponents.h"
#include "tests/events/SeasonFixture.h"

namespace game {
namespace {

class EventsComponentsTest : public testing::SeasonFixture {};

TEST_F(EventsComponentsTest, TheEventKeyReportsBothEvents) {
  Items(55, 1);
  UserInventory& inventory = economy.Debug_GetUserInvetory();
  inventory.seasonDoublerEndTime = nowTicks + 90 * engine::TimeSpan::TICKS_PER_SECOND + 1;
  inventory.roadTrip = 3;
  inventory.roadTripItemsCount = 12;
  inventory.roadTripsCompleted = {1, 2};
  const RunReport::Value report = EventsComponents::EventReport(economy);
  EXPECT_EQ(report["season"]["joined"], true);
  EXPECT_EQ(report["season"]["status"], "Open");
  EXPECT_EQ(report["season"]["items"], 55);
  EXPECT_EQ(report["season"]["milestones"], 1);
  EXPECT_EQ(report["season"]["doublerSeconds"], 91);
  EXPECT_EQ(report["roadTrip"]["trip"], 3);
  EXPECT_EQ(report["roadTrip"]["items"], 12);
  EXPECT_EQ(report["roadTrip"]["milestones"], 0);
  EXPECT_EQ(report["roadTrip"]["completed"], RunReport::Value({1, 2}));

  inventory.seasonDoublerEndTime = nowTicks - 1;
  SetNow(Utc(2026, 6, 21));
  const RunReport::Value later = EventsComponents::EventReport(economy);
  EXPECT_EQ(later["season"]["doublerSeconds"], 0);
  EXPECT_EQ(later["season"]["status"], "Ended");
}

}  // namespace
}  // namespace game
