// The season rewards flow: the milestone steps of a full season (each bar animating between
// milestone counts whatever the real count, each collect paying and checking again after a
// moment of real time), a milestone owed by an ended season paid before its consolation, the
// consolation's coins and count, and a milestone owed with the season's asset gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/events/season/MediatorSeasonScreenRewards.h"
#include "tests/events/SeasonFixture.h"

namespace game {
namespace {

using M = VantuSphereModels;

// Follows the season rewards flow from window to window. On opening it looks at what is owed: a
// milestone brings up the rewards window, an ended season with no milestone left to pay brings up
// the end window, and otherwise both are hidden and the end callback runs. A collect pays at once,
// but the flow moves on after a short delay, so the tests advance the clock between steps. Reading
// the call log empties it, so an expected list describes one step.
class MediatorSeasonScreenRewardsTest : public testing::SeasonFixture {
 protected:
  MediatorSeasonScreenRewards* Open() {
    ended = 0;
    return MediatorSeasonScreenRewards::Create(shared, [this] { ++ended; });
  }
  // Moves the clock past the season's end, while its asset and the player's items stay as they
  // were.
  void EndTheSeason() { SetNow(Utc(2026, 6, 21, 9)); }

  int ended = 0;
};

// The values lie on a line from 1000 coins at 0 items to 9000 at 100, which is 80 an item, rounded
// down to a multiple of 50: 37 items give 1000 + 2960 = 3960, so 3950. Counts outside 0 to 100 are
// held at the ends, so -5 pays 1000 and 150 pays 9000.
TEST_F(MediatorSeasonScreenRewardsTest, TheSeasonEndCoinsGrowWithTheItemsInStepsOfFifty) {
  struct Case {
    int items;
    int coins;
  };
  const Case cases[] = {{0, 1000},  {1, 1050},   {37, 3950},  {45, 4600}, {50, 5000},
                        {99, 8900}, {100, 9000}, {150, 9000}, {-5, 1000}};
  for (const Case& c : cases) {
    EXPECT_EQ(MediatorSeasonScreenRewards::SeasonEndCoins(c.items), c.coins) << c.items;
  }
}

TEST_F(MediatorSeasonScreenRewardsTest, AFullSeasonPaysItsThreeMilestonesInTurn) {
  // Names the ball that the third milestone pays, so its selection can be checked at the end.
  season->prizeSphereModel = M::Halloween;
  Items(100, 0);
  const int coins = economy.GetCoins();
  Open();
  EXPECT_EQ(Calls(),
            (testing::CallLog{"rewards.Show", "rewards.Button on", "rewards.Amounts 2500 3",
                              "rewards.Markers 0", "rewards.Reward 1", "rewards.Bar 0>40"}));
  rewards->onCollect();
  EXPECT_EQ(economy.GetCoins(), coins + 2500);
  EXPECT_EQ(economy.Season_GetCompletedMilestones(), 1);
  EXPECT_EQ(Sent("Season:Halloween_2023:Action:Milestone1").size(), 1u);
  EXPECT_EQ(Sent("Resources:Coin:Earn:Season_Milestone").size(), 1u);
  EXPECT_EQ(Calls(), (testing::CallLog{"rewards.Button off"}));
  // The waits of 0.6 s and then 0.1 s lie on either side of the 0.666 s delay: nothing may happen
  // in the first, and the next window must open in the second.
  RunFor(0.6);
  EXPECT_EQ(Calls(), testing::CallLog{}) << "the next check waits 0.666 s";
  RunFor(0.1);
  EXPECT_EQ(Calls(),
            (testing::CallLog{"rewards.Show", "rewards.Button on", "rewards.Amounts 2500 3",
                              "rewards.Markers 1", "rewards.Reward 2", "rewards.Bar 40>70"}));

  rewards->onCollect();
  EXPECT_EQ(economy.GetRVTickets(), 3);
  EXPECT_EQ(Sent("RVTicket:Earned:Free").size(), 1u);
  EXPECT_EQ(Sent("Resources:RVTicket:Earn:Season_Milestone").size(), 1u);
  // Lets the third milestone's window open and drops its calls, so the list after the last collect
  // starts with that collect.
  RunFor(0.7);
  Calls();

  rewards->onCollect();
  EXPECT_EQ(economy.GetSelectedSphere(), M::Halloween) << "the prize ball is selected";
  EXPECT_EQ(Sent("Season:Halloween_2023:Action:Completed").size(), 1u);
  EXPECT_EQ(Calls(), (testing::CallLog{"rewards.Button off", "home.Hide"}));
  // After the last milestone the flow ends within 0.15 s, without the longer wait between
  // milestones.
  RunFor(0.15);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Calls(), (testing::CallLog{"rewards.Hide", "end.Hide"}))
      << "the home button went with the prize";
}

TEST_F(MediatorSeasonScreenRewardsTest, AnEndedSeasonPaysTheOwedMilestoneThenItsConsolation) {
  // With 45 items the first milestone at 40 is reached and the second at 70 is not, so one
  // milestone is owed and the season still counts as unfinished.
  Items(45, 0);
  EndTheSeason();
  const int coins = economy.GetCoins();
  Open();
  EXPECT_EQ(Calls().back(), "rewards.Bar 0>40");
  rewards->onCollect();
  RunFor(0.7);
  EXPECT_EQ(Calls(),
            (testing::CallLog{"rewards.Button off", "end.Show", "end.Button on", "end.Bar on"}))
      << "the milestone window stays behind";
  EXPECT_EQ(end->coins, 0);
  EXPECT_EQ(end->items, 45);
  // The end window opened 0.666 s after the collect, so at 0.7 + 0.85 = 1.55 s it has been up for
  // about 0.88 s, just short of the 1 s pause before the count. The next 1.7 s carry it past the
  // end of the count.
  RunFor(0.85);
  EXPECT_EQ(end->coins, 0) << "the count starts after 1 s";
  RunFor(1.7);
  EXPECT_EQ(end->coins, 4600);
  EXPECT_EQ(end->items, 0);
  EXPECT_EQ(Calls(), (testing::CallLog{"end.Bar off"}));

  end->onCollect();
  // 2500 for the milestone and 1000 + 45 * 80 = 4600 for the season's end.
  EXPECT_EQ(economy.GetCoins(), coins + 2500 + 4600);
  EXPECT_EQ(economy.Season_GetCollectItems(), 0) << "the season progress is cleared";
  EXPECT_EQ(Sent("Season:Halloween_2023:Action:EndedUncompleted").size(), 1u);
  EXPECT_EQ(Sent("Resources:Coin:Earn:Season_End").size(), 1u);
  RunFor(0.7);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Calls(), (testing::CallLog{"end.Button off", "rewards.Hide", "end.Hide",
                                       "home.Hide instant"}))
      << "an ended season is no longer attended: its home button goes at once";
}

TEST_F(MediatorSeasonScreenRewardsTest, ACollectDuringTheCountPaysInFull) {
  Items(37, 0);
  EndTheSeason();
  const int coins = economy.GetCoins();
  Open();
  // No milestone is owed at 37 items, so the end window opens at once, and 1.6 s falls about 0.6 s
  // into its count. The payment must follow the items, not the number on screen.
  RunFor(1.6);
  EXPECT_GT(end->coins, 0);
  EXPECT_LT(end->coins, 3950) << "half way through the count";
  end->onCollect();
  EXPECT_EQ(economy.GetCoins(), coins + 3950);
  RunFor(0.7);
  EXPECT_EQ(ended, 1);
}

TEST_F(MediatorSeasonScreenRewardsTest, AnAttendedSeasonRefreshesItsHomeButtonAtTheEnd) {
  Items(45, 0);
  // An end time equal to the present leaves 0 seconds, the value the home button is refreshed with
  // below.
  economy.Debug_GetUserInvetory().seasonDoublerEndTime = nowTicks;
  Open();
  rewards->onCollect();
  Calls();
  RunFor(0.7);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Calls(), (testing::CallLog{"rewards.Hide", "end.Hide", "home.Markers 1",
                                       "home.Bar 0>45 after 125cs", "home.SetDoubler 0"}));
}

TEST_F(MediatorSeasonScreenRewardsTest, NothingOwedEndsAtOnceWithoutAWindow) {
  // 20 items fall short of the first milestone at 40 and the season is still running, so neither
  // window has a reason to open.
  Items(20, 0);
  Open();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Calls(), (testing::CallLog{"rewards.Hide", "end.Hide"}));
}

TEST_F(MediatorSeasonScreenRewardsTest, AMilestoneOwedWithoutASeasonAssetEndsWithoutPaying) {
  Items(45, 0);
  SeasonDetails::_currentSeasonDetails = nullptr;
  const int coins = economy.GetCoins();
  Open();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(economy.GetCoins(), coins);
  EXPECT_EQ(economy.Season_GetCompletedMilestones(), 0) << "still owed, not counted";
  for (const std::string& call : Calls()) {
    EXPECT_TRUE(call.ends_with(".Hide")) << call << ": no window opened";
  }
}

}  // namespace
}  // namespace game
