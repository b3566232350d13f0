// The season details window's flow: what it shows on opening, who pays for the doubler (a held
// ticket, the fake-ads switch, an ad, nobody), that winning it again restarts the 15 minutes,
// which ad results grant, and what leaving refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/economy/SessionManager.h"
#include "src/events/season/MediatorSeasonScreenDetails.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "tests/events/SeasonFixture.h"

namespace game {
namespace {

// Follows the season details flow from opening to exit. Open creates the flow, the tests press its
// buttons through the callbacks kept in the details fake, and the outcome is read from the
// doubler's remaining time, the drained call log and the design events. A claim takes one of two
// paths: a ticket or the fake-ads switch grants without an ad, while a shown ad leaves the flow
// waiting for a rewarding result. Leaving ends the flow, after which a late ad result grants
// nothing and a finishing ticket hand-over touches no window.
constexpr int64_t MINUTE = engine::TimeSpan::TICKS_PER_MINUTE;

// Builds a result by hand, so a test can pass it straight to OnRewardedAdResult, in any order and
// more than once, without the ad manager's part.
AdViewInfo Result(AdResult result) {
  AdViewInfo info;
  info.adType = AdType::Rewarded;
  info.result = result;
  info.adLocation = "SeasonItemsDoubler";
  return info;
}

class MediatorSeasonScreenDetailsTest : public testing::SeasonFixture {
 protected:
  MediatorSeasonScreenDetails* Open() {
    ended = 0;
    return MediatorSeasonScreenDetails::Create(shared, [this] { ++ended; });
  }
  // Stores an absolute end time counted from the test's own clock: DoublerEndsIn(5 * MINUTE) reads
  // back as the 300 seconds that the window is given.
  void DoublerEndsIn(int64_t ticks) {
    economy.Debug_GetUserInvetory().seasonDoublerEndTime = nowTicks + ticks;
  }
  // Zero or less means that no doubler runs, whether it was never won or has expired, so the tests
  // compare with 0 rather than look for an exact value.
  double DoublerLeft() { return economy.Season_GetDoublerRemainingTime().TotalSeconds(); }

  int ended = 0;
};

TEST_F(MediatorSeasonScreenDetailsTest, OpeningFillsTheWindowInOrder) {
  Items(55, 1);
  DoublerEndsIn(5 * MINUTE);
  Open();
  EXPECT_EQ(Calls(), (testing::CallLog{"details.Show", "details.SetActions",
                                       "details.SetCompletedMilestones 1",
                                       "details.SetProgress 0>55 100cs after 30cs",
                                       "details.SetDoubler 300", "details.SetSeasonsBadge 2026"}));
}

TEST_F(MediatorSeasonScreenDetailsTest, WithoutASeasonAssetTheBadgeEndsAtTheSmallestDate) {
  // With no asset there is no season date to take the badge's year from, and the smallest date
  // gives year 1.
  SeasonDetails::_currentSeasonDetails = nullptr;
  Open();
  const testing::CallLog calls = Calls();
  EXPECT_EQ(calls.back(), "details.SetSeasonsBadge 1");
  details->onExit();
  EXPECT_EQ(ended, 1) << "the flow still opens and closes";
}

struct ClaimCase {
  const char* name;
  int ticketsHeld;
  bool fakeAds;
  bool adReady;
  // The doubler runs this long after the claim and the given wait.
  double wait;
  bool granted;
  bool adShown;
  int ticketsLeft;
};

TEST_F(MediatorSeasonScreenDetailsTest, WhoPaysForTheDoubler) {
  const std::vector<ClaimCase> cases = {
      {"a held ticket pays after its hand-over, no ad asked", 1, false, true, 0.9, true, false, 0},
      {"the fake-ads switch pays at once", 0, true, true, 0, true, false, 0},
      {"an ad is shown and the grant waits for it", 0, false, true, 1, false, true, 0},
      {"nothing can pay: nothing happens", 0, false, false, 1, false, false, 0},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each sets all its inputs again. Without the zero end time,
    // the doubler won in the first case would still run in the cases that must grant nothing.
    economy.Debug_GetUserInvetory().rvTickets = c.ticketsHeld;
    economy.Debug_GetUserInvetory().seasonDoublerEndTime = 0;
    AdController::debugYESADS = c.fakeAds;
    ads->rewardedReady = c.adReady;
    ads->shownRewarded.clear();
    MediatorSeasonScreenDetails* flow = Open();
    // Drops the calls made while opening, so the next read holds just what the claim caused.
    Calls();
    details->onClaim();
    // The ticket case waits 0.9 s because its hand-over plays for 0.85 s; the cases without a
    // grant wait 1 s to show that none comes late.
    RunFor(c.wait);
    EXPECT_EQ(DoublerLeft() > 0, c.granted);
    if (c.granted) {
      EXPECT_NEAR(DoublerLeft(), 15 * 60, 1);
      EXPECT_EQ(Calls(), (testing::CallLog{"details.SetDoubler 900"}));
      EXPECT_EQ(Sent("Season:Halloween_2023:Action:RVDoubler_ScreenDetails").size(), 1u);
    } else {
      EXPECT_EQ(Calls(), testing::CallLog{}) << "the claim button stays as it was";
    }
    EXPECT_EQ(flow->waitingForSeasonItemsDoubler, c.adShown);
    EXPECT_EQ(ads->shownRewarded.size(), c.adShown ? 1u : 0u);
    EXPECT_EQ(economy.GetRVTickets(), c.ticketsLeft);
    // Ends this flow before the next case opens its own. The events are cleared as well, so the
    // expected count of 1 belongs to a single case.
    details->onExit();
    analytics->designEvents.clear();
  }
}

TEST_F(MediatorSeasonScreenDetailsTest, WinningAgainRestartsTheFifteenMinutes) {
  AdController::debugYESADS = true;
  DoublerEndsIn(10 * MINUTE);
  Open();
  details->onClaim();
  EXPECT_NEAR(DoublerLeft(), 15 * 60, 1) << "restarted, not 25 minutes";
}

TEST_F(MediatorSeasonScreenDetailsTest, OnlyTheFirstRewardingResultWhileWaitingGrants) {
  MediatorSeasonScreenDetails* flow = Open();
  details->onClaim();
  // Results count only while the flow waits for an ad, so the steps below mean nothing unless the
  // claim really showed one.
  ASSERT_TRUE(ads->shownRewarded.size() == 1u);
  auto raise = [&](AdResult result) {
    // Put back to RewardedAd before each result, so that finding Menu afterwards shows that this
    // result changed it.
    SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
    flow->OnRewardedAdResult(Result(result));
  };
  raise(AdResult::RewardedFinished_NoReward);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  EXPECT_LE(DoublerLeft(), 0) << "no reward, no doubler";

  raise(AdResult::RewardedFinished_GiveReward);
  EXPECT_NEAR(DoublerLeft(), 15 * 60, 1);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);

  // Two of the 15 minutes pass, leaving 13; a second grant would restart the doubler and read 15
  // again.
  nowTicks += 2 * MINUTE;
  raise(AdResult::RewardedFinished_GiveReward);
  EXPECT_NEAR(DoublerLeft(), 13 * 60, 1) << "a late second reward grants nothing";
  EXPECT_EQ(Sent("Season:Halloween_2023:Action:RVDoubler_ScreenDetails").size(), 1u);
}

TEST_F(MediatorSeasonScreenDetailsTest, LeavingHidesRefreshesTheHomeButtonAndContinuesOnce) {
  AdController::debugYESADS = true;
  Open();
  details->onClaim();
  Calls();
  details->onExit();
  EXPECT_EQ(Calls(), (testing::CallLog{"details.Hide", "home.SetDoubler 900"}));
  EXPECT_EQ(ended, 1);
  details->onExit();
  EXPECT_EQ(ended, 1) << "a second exit does nothing";
}

TEST_F(MediatorSeasonScreenDetailsTest, AResultAfterLeavingGrantsNothing) {
  Open();
  details->onClaim();
  ASSERT_EQ(ads->shownRewarded.size(), 1u);
  details->onExit();
  // Goes through the ad manager instead of calling the flow directly, so any link the flow still
  // had to the manager's results would be noticed.
  NetworkRewardsAndCloses("SeasonItemsDoubler");
  ASSERT_FALSE(heard.empty()) << "the ad manager raised its result";
  EXPECT_LE(DoublerLeft(), 0);
}

TEST_F(MediatorSeasonScreenDetailsTest, ATicketHandOverEndingAfterLeavingGrantsNothingMore) {
  economy.Debug_GetUserInvetory().rvTickets = 1;
  Open();
  details->onClaim();
  details->onExit();
  Calls();
  // The exit came before the 0.85 s hand-over was over; one second runs past its end, when a grant
  // would have updated the window.
  RunFor(1);
  EXPECT_EQ(Calls(), testing::CallLog{}) << "no window call from an ended flow";
}

}  // namespace
}  // namespace game
