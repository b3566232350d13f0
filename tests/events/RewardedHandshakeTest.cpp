// The rewarded handshake every flow shares: who pays for a request (a held ticket, the fake-ads
// switch, an ad, nobody) in its two forms, and which results grant: only a give-reward for the
// owner's own placement while that action waits, whatever placement the result carries, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/economy/SessionManager.h"
#include "src/events/RewardedHandshake.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "tests/events/RewardedFixture.h"

namespace game {
namespace {

using Outcome = RewardedHandshake::Outcome;
using Payment = RewardedHandshake::Payment;

// Tests both halves of the rewarded handshake: Request picks who pays and may show an ad, and
// Result decides later whether that ad grants. They are tied together by two pieces of the owner's
// state, its current placement and a waiting flag. Request records the placement, except when the
// fake-ads switch pays an AdOnly request, and sets the flag when an ad is shown. Result runs a
// row's grant if the placement matches and the flag is set, and clears the flag first. This helper
// builds a result by hand, so that any outcome can be paired with any placement text.
AdViewInfo ResultOf(AdResult result, const std::string& location) {
  AdViewInfo info;
  info.adType = AdType::Rewarded;
  info.result = result;
  info.adLocation = location;
  return info;
}

// Plays the part of an owner of the handshake: it holds the placement and the flag that the
// handshake reads and writes, and its grant does nothing but count, so a missing or a double grant
// shows as 0 or 2.
class RewardedHandshakeTest : public testing::RewardedFixture {
 protected:
  RewardedHandshake::Outcome Ask(AdPlacement placement, Payment payment = Payment::TicketOrAd) {
    return handshake.Request(
        placement, waiting, [this] { ++grants; }, payment);
  }

  AdPlacement currentAdPlacement = AdPlacement::None;
  // Built before SetUp fills the shared context, so the handshake has to look up the economy and
  // the interface when a request comes. The placement is shared with it as well: what a request
  // writes shows in the field, and what a test assigns there decides the next result.
  RewardedHandshake handshake{shared, currentAdPlacement};
  bool waiting = false;
  int grants = 0;
};

struct RequestCase {
  const char* name;
  Payment payment;
  int ticketsHeld;
  bool fakeAds;
  bool adReady;
  Outcome outcome;
  int ticketsLeft;
  // Grants within the call, and once the hand-over has played.
  int grantsAtOnce;
  // A running total that includes grantsAtOnce: the fake-ads rows have 1 and 1 for a single grant,
  // the ticket rows 0 and 1.
  int grantsLater;
  bool adShown;
  // The owner's placement after the request.
  AdPlacement placement;
};

TEST_F(RewardedHandshakeTest, WhoPaysForARequest) {
  constexpr AdPlacement P = AdPlacement::Level_Complete;
  constexpr AdPlacement NONE = AdPlacement::None;
  // The rows spell out two orders. TicketOrAd tries a ticket, then the switch, then an ad; AdOnly
  // leaves the tickets alone and tries the switch, then an ad. A request that nothing can pay
  // still records its placement, while the switch paying an AdOnly request leaves it at None.
  const std::vector<RequestCase> cases = {
      {"a held ticket pays, even with an ad ready", Payment::TicketOrAd, 2, false, true,
       Outcome::TicketSpent, 1, 0, 1, false, P},
      {"a ticket pays before the fake-ads switch", Payment::TicketOrAd, 1, true, true,
       Outcome::TicketSpent, 0, 0, 1, false, P},
      {"no ticket: the switch grants at once", Payment::TicketOrAd, 0, true, true, Outcome::FakeAds,
       0, 1, 1, false, P},
      {"no ticket, no switch: the ad", Payment::TicketOrAd, 0, false, true, Outcome::AdShown, 0, 0,
       0, true, P},
      {"nothing can pay", Payment::TicketOrAd, 0, false, false, Outcome::Unavailable, 0, 0, 0,
       false, P},
      {"a ticket reward: the switch first, the ticket kept", Payment::AdOnly, 2, true, true,
       Outcome::FakeAds, 2, 1, 1, false, NONE},
      {"a ticket reward: an ad even with tickets held", Payment::AdOnly, 2, false, true,
       Outcome::AdShown, 2, 0, 0, true, P},
      {"a ticket reward with no ad", Payment::AdOnly, 3, false, false, Outcome::Unavailable, 3, 0,
       0, false, P},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so inputs, counters and recorded events all start afresh; a
    // ticket or flag left from the case before would change who pays or what is counted.
    economy.Debug_GetUserInvetory().rvTickets = c.ticketsHeld;
    AdController::debugYESADS = c.fakeAds;
    ads->rewardedReady = c.adReady;
    ads->shownRewarded.clear();
    analytics->designEvents.clear();
    currentAdPlacement = AdPlacement::None;
    waiting = false;
    grants = 0;

    EXPECT_EQ(Ask(P, c.payment), c.outcome);
    EXPECT_EQ(grants, c.grantsAtOnce);
    EXPECT_EQ(economy.GetRVTickets(), c.ticketsLeft);
    EXPECT_EQ(currentAdPlacement, c.placement);
    EXPECT_EQ(waiting, c.adShown) << "the flag is set only when the ad is asked for";
    EXPECT_EQ(Sent("RewardedAd:Start:Level_Complete").size(), c.adShown ? 1u : 0u);
    // One second outlasts the 0.85 s hand-over, so a ticket's grant is in the count by now, and a
    // grant that should not come has had time to show.
    RunFor(1);
    EXPECT_EQ(grants, c.grantsLater);
    // The fake-ads switch simulates an ad when asked, so only a real request reaches the network.
    if (!c.fakeAds) {
      EXPECT_EQ(ads->shownRewarded, c.adShown ? std::vector<std::string>{"Level_Complete"}
                                              : std::vector<std::string>{});
    }
    // Taken from the table: 2 held and 1 left means a ticket was spent and one spend event is due,
    // while 3 held and 3 left means none.
    const bool spent = c.ticketsLeft < c.ticketsHeld;
    EXPECT_EQ(Sent("Resources:RVTicket:Spend:Level_Complete:").size(), spent ? 1u : 0u);
  }
}

TEST_F(RewardedHandshakeTest, TheTicketGrantWaitsForTheHandOver) {
  economy.AddRVTickets(1);
  ASSERT_EQ(Ask(AdPlacement::Level_Complete), Outcome::TicketSpent);
  RunFor(0.8);
  EXPECT_EQ(grants, 0) << "the hand-over plays 0.85 s of real time";
  // Brings the total to 0.9 s, just past the 0.85 s hand-over that the first 0.8 s stopped short
  // of.
  RunFor(0.1);
  EXPECT_EQ(grants, 1);
}

TEST_F(RewardedHandshakeTest, WithoutAnInterfaceASpentTicketGrantsAtOnce) {
  shared.UI = nullptr;
  economy.AddRVTickets(1);
  EXPECT_EQ(Ask(AdPlacement::Level_Complete), Outcome::TicketSpent);
  EXPECT_EQ(grants, 1) << "the ticket is gone: the grant may not be lost";
}

// The owner's placement and flag are set up separately from the placement text in the result, so a
// row can make them disagree. After a grant waitingAfter is false; otherwise it equals waiting, so
// an ad that gave no reward leaves the action open for a later result.
struct ResultCase {
  const char* name;
  AdPlacement ownerPlacement;
  bool waiting;
  AdResult result;
  const char* carried;
  int grants;
  bool waitingAfter;
};

TEST_F(RewardedHandshakeTest, WhichResultsGrant) {
  constexpr AdPlacement P = AdPlacement::Level_Complete;
  const std::vector<ResultCase> cases = {
      {"own placement, waiting", P, true, AdResult::RewardedFinished_GiveReward, "Level_Complete",
       1, false},
      {"the carried placement is not compared", P, true, AdResult::RewardedFinished_GiveReward,
       "skip_RV", 1, false},
      {"not waiting", P, false, AdResult::RewardedFinished_GiveReward, "Level_Complete", 0, false},
      {"the owner asked for something else since", AdPlacement::GoldPot, true,
       AdResult::RewardedFinished_GiveReward, "Level_Complete", 0, true},
      {"no reward: still waiting", P, true, AdResult::RewardedFinished_NoReward, "Level_Complete",
       0, true},
      {"closed: still waiting", P, true, AdResult::RewardedClosed, "Level_Complete", 0, true},
      {"failed: still waiting", P, true, AdResult::Failed, "Level_Complete", 0, true},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    currentAdPlacement = c.ownerPlacement;
    waiting = c.waiting;
    grants = 0;
    analytics->designEvents.clear();
    // The row ties a placement to a flag, passed by address so that it can be cleared, and to the
    // grant to run. The returned value tells whether a grant ran, and nullopt leaves the session
    // status alone.
    const bool granted = handshake.Result(ResultOf(c.result, c.carried), std::nullopt,
                                          {{P, &waiting, [this] { ++grants; }}});
    EXPECT_EQ(granted, c.grants > 0);
    EXPECT_EQ(grants, c.grants);
    EXPECT_EQ(waiting, c.waitingAfter);
    EXPECT_EQ(Sent("RewardedAd:Success:Level_Complete").size(), static_cast<size_t>(c.grants));
  }
}

TEST_F(RewardedHandshakeTest, AClosingResultSetsTheOwnersSessionStatus) {
  SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
  // The empty list of rows shows that the status is set even when there is nothing to grant, and
  // here also without a reward.
  handshake.Result(ResultOf(AdResult::RewardedFinished_NoReward, "Level_Complete"),
                   GameSessionStatus::LevelFinish, {});
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelFinish);

  SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
  handshake.Result(ResultOf(AdResult::RewardedFinished_GiveReward, "Level_Complete"), std::nullopt,
                   {});
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::RewardedAd)
      << "no status given, none set";
}

TEST_F(RewardedHandshakeTest, RowsFollowThePlacementAsEachGrantLeavesIt) {
  // The first grant starts the second action (as the menu's try does), whose flag is set.
  bool second = true;
  std::vector<std::string> order;
  currentAdPlacement = AdPlacement::Try_Background;
  waiting = true;
  handshake.Result(ResultOf(AdResult::RewardedFinished_GiveReward, "Try_Background"), std::nullopt,
                   {{AdPlacement::Try_Background, &waiting,
                     [&] {
                       order.push_back("try");
                       // Moving the placement on inside the first grant is what lets the second
                       // row match. Rows are taken in order, each against the placement as it
                       // stands then, so one result runs both grants; with the placement read once
                       // at the start, "spin" would be missing.
                       currentAdPlacement = AdPlacement::Spin_Again;
                     }},
                    {AdPlacement::Spin_Again, &second, [&] { order.push_back("spin"); }}});
  EXPECT_EQ(order, (std::vector<std::string>{"try", "spin"}));
  EXPECT_FALSE(second);
}

TEST_F(RewardedHandshakeTest, AnAdRewardedTwiceGrantsOnce) {
  // Through the ad manager: the request, the network's reward and close; then a late second
  // final result for the same placement, as the manager warns may come.
  auto hear = [this](const AdViewInfo& info) {
    handshake.Result(info, GameSessionStatus::LevelFinish,
                     {{AdPlacement::Level_Complete, &waiting, [this] { ++grants; }}});
  };
  // Listens to the manager as an owner would, so the first result takes the whole way from the
  // network's reward and close to the grant.
  controller->RewardedResultEvent.Add(hear);
  ASSERT_EQ(Ask(AdPlacement::Level_Complete), Outcome::AdShown);
  NetworkRewardsAndCloses("Level_Complete");
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(waiting);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelFinish);

  // Hands the second result straight to the same listener, with the same placement and reward as
  // the first.
  hear(ResultOf(AdResult::RewardedFinished_GiveReward, "Level_Complete"));
  EXPECT_EQ(grants, 1) << "the flag was cleared before the first grant";
}

}  // namespace
}  // namespace game
