// The road-trip rewards flow: completing a trip (the completed list, the reset, the road-trip ball
// selected, OnCollected instead of OnContinue), the trip-end window of a weekend that ended
// unfinished, nothing owed below 11 items, and no preview after an early collect.
#include <gtest/gtest.h>

#include <vector>

#include "src/events/roadtrip/MediatorRoadTripScreenRewards.h"
#include "tests/events/RoadTripFixture.h"

namespace game {
namespace {

// Drives the rewards flow through the road-trip fixture's fake windows and checks the inventory,
// the analytics and the shared call log after each step. A test stores a trip, may switch the
// weekend off, and calls Open, which can finish the flow at once. Otherwise the test fires the
// callback that the flow left in a fake window. Calls() empties the log as it reads it, so an
// expected list covers the calls since the previous read.
class MediatorRoadTripScreenRewardsTest : public testing::RoadTripFixture {
 protected:
  MediatorRoadTripScreenRewards* Open() {
    // Zeroed before Create, because the flow may finish inside that call, as it does with 10
    // items; a reset afterwards would erase the count.
    continued = collected = 0;
    return MediatorRoadTripScreenRewards::Create(
        shared, [this] { ++continued; }, [this] { ++collected; });
  }

  int continued = 0;
  int collected = 0;
};

TEST_F(MediatorRoadTripScreenRewardsTest, CollectingCompletesTheTripAndSelectsItsBall) {
  Trip(30, {1});
  // The fixture gives the player the ball without selecting it; were it selected already, the
  // check after collecting would prove nothing.
  ASSERT_NE(economy.GetSelectedSphere(), VantuSphereModels::RoadTrip);
  Open();
  EXPECT_EQ(Calls(), (testing::TripLog{"rewards.Show", "rewards.Button on", "rewards.Sticker 4",
                                       "rewards.Bar 0>30 after 0cs"}));
  // Gives the preview time to come on, so that finding it gone later shows that collecting hid it.
  RunFor(0.4);
  EXPECT_TRUE(GlassesShown());
  rewards->onCollect();
  EXPECT_EQ(economy.GetCompletedRoadTrips(), (std::vector<int>{1, 4}));
  EXPECT_EQ(economy.GetRoadTrip(), -1);
  EXPECT_EQ(economy.RoadTrip_GetCollectItems(), 0);
  EXPECT_EQ(economy.RoadTrip_GetCompletedMilestones(), 0);
  EXPECT_EQ(economy.GetSelectedSphere(), VantuSphereModels::RoadTrip);
  EXPECT_EQ(Sent("RoadTrip:Action:Completed").size(), 1u);
  EXPECT_EQ(Sent("LUT:Action:Unlocked:04").size(), 1u);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(continued, 0) << "exactly one of the two";
  EXPECT_FALSE(GlassesShown());
  EXPECT_EQ(Calls(), (testing::TripLog{"rewards.Button off", "rewards.Hide", "end.Hide",
                                       "home.Hide instant"}))
      << "the reset trip is no longer attended: its home button goes";
}

TEST_F(MediatorRoadTripScreenRewardsTest, AnUnfinishedTripEndsWhenTheWeekendIsOver) {
  Trip(20, {1});
  // The weekend stops while trip 4 and its 20 items stay stored, which sends the flow to the end
  // window instead of the rewards window.
  Weekend(0);
  Open();
  EXPECT_EQ(Calls(), (testing::TripLog{"end.Show", "end.Sticker 4", "end.Bar 0>20 after 0cs"}));
  end->onExit();
  EXPECT_EQ(economy.GetRoadTrip(), -1);
  EXPECT_EQ(economy.RoadTrip_GetCollectItems(), 0);
  EXPECT_EQ(economy.GetCompletedRoadTrips(), (std::vector<int>{1}));
  EXPECT_EQ(Sent("RoadTrip:Action:EndedUncompleted").size(), 1u);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(collected, 0);
  EXPECT_EQ(Calls(), (testing::TripLog{"rewards.Hide", "end.Hide"}))
      << "the home button is not refreshed";
}

TEST_F(MediatorRoadTripScreenRewardsTest, FewerThanElevenItemsOweNothing) {
  Trip(10);
  Weekend(0);
  Open();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(economy.GetRoadTrip(), TRIP) << "the number stays stored";
  EXPECT_FALSE(economy.RoadTrip_UserAttending());
}

TEST_F(MediatorRoadTripScreenRewardsTest, ACollectBeforeThePreviewsShowsNone) {
  Trip(30);
  Open();
  RunFor(0.2);
  rewards->onCollect();
  // Runs on well past the moment a preview would appear, so a delayed one that survived the
  // collect would show here.
  RunFor(1);
  EXPECT_FALSE(GlassesShown());
  EXPECT_EQ(collected, 1);
}

}  // namespace
}  // namespace game
