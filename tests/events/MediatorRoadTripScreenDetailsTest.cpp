// The road-trip details window's flow: the wall of completed trips and the joined trip's prize,
// the previews 0.35 s of real time after opening and never after leaving, the doubler paid by a
// held ticket and restarted when won again, and what leaving refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/economy/SessionManager.h"
#include "src/events/roadtrip/MediatorRoadTripScreenDetails.h"
#include "src/services/upper/AdController.h"
#include "tests/events/RoadTripFixture.h"

namespace game {
namespace {

constexpr int64_t MINUTE = engine::TimeSpan::TICKS_PER_MINUTE;

class MediatorRoadTripScreenDetailsTest : public testing::RoadTripFixture {
 protected:
  // Clears the count first, so ended tells how often this opening's flow has continued. Taps go
  // through the details screen's callbacks; the returned flow is needed only to look at its state.
  MediatorRoadTripScreenDetails* Open() {
    ended = 0;
    return MediatorRoadTripScreenDetails::Create(shared, [this] { ++ended; });
  }
  // Asks the economy and not the screen, so it shows what was really granted.
  double DoublerLeft() { return economy.RoadTrip_GetDoublerRemainingTime().TotalSeconds(); }

  int ended = 0;
};

TEST_F(MediatorRoadTripScreenDetailsTest, OpeningShowsTheWallThePrizeAndTheBar) {
  Trip(12, {1, 3});
  economy.Debug_GetUserInvetory().roadTripDoublerEndTime = nowTicks + 2 * MINUTE;
  Open();
  // The order is part of the check. The bar runs from 0 to the trip's 12 items, and two minutes of
  // doubler show as 120 seconds.
  EXPECT_EQ(Calls(), (testing::TripLog{"details.Show", "details.SetActions", "details.Sticker 4",
                                       "details.Wall 1,3", "details.Bar 0>12 after 30cs",
                                       "details.SetDoubler 120"}));
}

TEST_F(MediatorRoadTripScreenDetailsTest, ThePreviewsComeAfterAMomentOfRealTime) {
  Open();
  RunFor(0.3);
  EXPECT_FALSE(GlassesShown());
  // Brings the total to 0.4 s, past the 0.35 s mark that the first step stopped short of.
  RunFor(0.1);
  EXPECT_TRUE(GlassesShown());
  details->onExit();
  EXPECT_FALSE(GlassesShown()) << "leaving takes the glasses off the home screen";
}

TEST_F(MediatorRoadTripScreenDetailsTest, LeavingBeforeThePreviewsShowsNeither) {
  Open();
  RunFor(0.2);
  details->onExit();
  // Runs well past the moment the previews were due, so a delay still pending would show them.
  RunFor(1);
  EXPECT_FALSE(GlassesShown());
}

TEST_F(MediatorRoadTripScreenDetailsTest, AHeldTicketPaysForTheDoublerWithoutAnAd) {
  economy.Debug_GetUserInvetory().rvTickets = 1;
  MediatorRoadTripScreenDetails* flow = Open();
  // Drops the calls made while opening, so the later check sees only what the claim caused.
  Calls();
  details->onClaim();
  RunFor(0.9);
  EXPECT_NEAR(DoublerLeft(), 15 * 60, 1);
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_FALSE(flow->waitingForRoadTripItemsDoubler);
  EXPECT_EQ(Calls(), (testing::TripLog{"details.SetDoubler 900"}));
  EXPECT_EQ(Sent("RoadTrip:Action:RVDoubler_ScreenDetails").size(), 1u);
}

TEST_F(MediatorRoadTripScreenDetailsTest, AnAdGrantsOnceAndWinningAgainRestarts) {
  Open();
  details->onClaim();
  ASSERT_EQ(ads->shownRewarded, (std::vector<std::string>{"RoadTripItemsDoubler"}));
  NetworkRewardsAndCloses("RoadTripItemsDoubler");
  EXPECT_NEAR(DoublerLeft(), 15 * 60, 2);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  // Ten of the fifteen minutes are left now. Adding fifteen would give 25, restarting gives 15
  // again.
  nowTicks += 5 * MINUTE;
  // With this flag the second claim pays out without the network's callbacks.
  AdController::debugYESADS = true;
  details->onClaim();
  EXPECT_NEAR(DoublerLeft(), 15 * 60, 2) << "restarted, not extended to 25 minutes";
}

TEST_F(MediatorRoadTripScreenDetailsTest, LeavingRefreshesTheHomeButtonAndContinuesOnce) {
  AdController::debugYESADS = true;
  Open();
  details->onClaim();
  Calls();
  details->onExit();
  EXPECT_EQ(Calls(), (testing::TripLog{"details.Hide", "home.SetDoubler 900"}));
  EXPECT_EQ(ended, 1);
  // A second tap on exit must not continue the flow again.
  details->onExit();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace game
