// The shared context's amounts and picks over a started economy: the coin amounts by inventory
// value (ranges over many seeds, and the exact rounding on a generator state that draws the
// range's low end), the reward balls' walk, the season prize, the opponents' picks, the timed
// chest; and its skip-ticket spend with its analytics, garage-help flags and calendar checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "src/economy/EconomySettings.h"
#include "src/services/AdPlacement.h"
#include "tests/level/SharedDataFixture.h"

namespace game::testing {
namespace {

using M = VantuSphereModels;

// A state whose next draw is 0: float ranges give their low end, integer ranges their minimum.
engine::RandomState LowEndState() { return {0, 1, 1, 0}; }

class SharedDataRewardsTest : public SharedDataFixture {
 protected:
  // One owned ball worth the value.
  void OwnValue(int value) { Collection({M::Quastel, M::Melon}, {value, 50}, {1}); }
};

TEST_F(SharedDataRewardsTest, CoinAmountsStayInTheirRangesForEveryInventoryValue) {
  // Value 0 ends at the floor of 100 for all three amounts. With 10000 the reward is 0.2 to 0.3 of
  // the value and the chest 0.4 to 0.6. With 2000000 the reward meets a drawn cap of 25000 to
  // 29999 and the chest its fixed 99999, while the pot is a tenth of something between 20000 and
  // 29999, cut to a whole number.
  const struct {
    int value;
    int rewardLow, rewardHigh;
    int potLow, potHigh;
    int chestLow, chestHigh;
    bool rewardTens;  // the cap is not rounded
  } cases[] = {
      {0, 100, 100, 100, 100, 100, 100, true},
      {10000, 2000, 3000, 100, 100, 4000, 6000, true},
      {2000000, 25000, 29999, 2000, 2999, 99999, 99999, false},
  };
  for (const auto& c : cases) {
    OwnValue(c.value);
    // The ranges below mean nothing unless the economy sees exactly this value, so that is settled
    // first.
    ASSERT_EQ(economy.GetAllInventoryValue(false), c.value);
    bool someRewardNotTens = false;
    // Fixed seeds make the 300 draws the same in every run, so a failing value can be drawn again.
    for (int seed = 0; seed < 300; ++seed) {
      engine::Random::InitState(seed);
      shared.RecalculateRewardCoinsAmount();
      const int reward = shared.rewardCoinsAmount;
      const int pot = shared.GetCoinPotCoinsCount();
      const int chest = shared.GetChestCoinsAmount();
      EXPECT_GE(reward, c.rewardLow) << c.value;
      EXPECT_LE(reward, c.rewardHigh) << c.value;
      if (c.rewardTens) {
        EXPECT_EQ(reward % 10, 0) << c.value << ": " << reward;
      }
      // Remembers whether any reward was not a multiple of ten. Below the cap that must not
      // happen; at the cap it must happen at least once, or the cap would have been rounded too.
      someRewardNotTens = someRewardNotTens || reward % 10 != 0;
      EXPECT_GE(pot, c.potLow) << c.value;
      EXPECT_LE(pot, c.potHigh) << c.value;
      EXPECT_GE(chest, c.chestLow) << c.value;
      EXPECT_LE(chest, c.chestHigh) << c.value;
      EXPECT_TRUE(chest % 10 == 0 || chest == 99999) << c.value << ": " << chest;
    }
    EXPECT_EQ(someRewardNotTens, !c.rewardTens) << c.value;
  }
}

// R x 0.1 exactly between two integers goes to the even one, in single precision.
TEST_F(SharedDataRewardsTest, CoinAmountsRoundHalvesToTheEvenNeighbour) {
  // The pair rules out simpler rounding: halves rounded up would turn 12.5 into 13 and pay 130 for
  // 625, and halves rounded down would turn 13.5 into 13 and pay 130 for 675. Value 0 gives the
  // floor.
  const struct {
    int value;
    int reward;  // R = 0.2 V: 125 gives 12.5 -> 12, 135 gives 13.5 -> 14
  } rewards[] = {{625, 120}, {675, 140}, {0, 100}};
  for (const auto& c : rewards) {
    OwnValue(c.value);
    // Set after the inventory and right before the amount, since the state promises a zero for the
    // next draw alone; a draw in between would use it up.
    ASSERT_TRUE(engine::Random::SetState(LowEndState()));
    shared.RecalculateRewardCoinsAmount();
    EXPECT_EQ(shared.rewardCoinsAmount, c.reward) << c.value;
  }
  // Here too both neighbours are needed: halves up would make the first pot 101, halves down the
  // second.
  const struct {
    int value;
    int pot;  // R = 0.01 V: 1005 gives 100.5 -> 100 -> 1000 / 10, 1015 gives 101.5 -> 102
  } pots[] = {{100500, 100}, {101500, 102}};
  for (const auto& c : pots) {
    OwnValue(c.value);
    ASSERT_TRUE(engine::Random::SetState(LowEndState()));
    EXPECT_EQ(shared.GetCoinPotCoinsCount(), c.pot) << c.value;
  }
}

// The cap is the second draw, after the amount: with the amount above any cap the result is it.
TEST_F(SharedDataRewardsTest, TheCapIsDrawnAfterTheAmountAndEachCallDrawsAnew) {
  // The reward is at least 0.2 x 5000000 = 1000000 and the pot's amount at least 50000, both above
  // the highest cap of 29999, so the cap decides each result.
  OwnValue(5000000);
  ASSERT_TRUE(engine::Random::SetState(LowEndState()));
  // Replays by hand the draws the context should make: one float for the amount, thrown away, then
  // the integer cap, whose upper bound of 30000 is itself never drawn. Setting the same state
  // again makes the real call see the same two numbers.
  engine::Random::Value();
  const int cap = engine::Random::Range(25000, 30000);
  ASSERT_NE(cap, 25000) << "a cap drawn first would be the minimum";
  ASSERT_TRUE(engine::Random::SetState(LowEndState()));
  shared.RecalculateRewardCoinsAmount();
  EXPECT_EQ(shared.rewardCoinsAmount, cap);
  ASSERT_TRUE(engine::Random::SetState(LowEndState()));
  // The pot draws its cap from the same range and then divides by ten as integers, dropping the
  // last digit.
  EXPECT_EQ(shared.GetCoinPotCoinsCount(), cap / 10);

  // The stored amount changes only when drawn again; a zero one is drawn on first read.
  const int stored = shared.rewardCoinsAmount;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shared.GetRewardCoinsAmount(), stored);
  // Zero stands for not yet drawn, so the next read draws, and with this inventory no cap is below
  // 25000.
  shared.rewardCoinsAmount = 0;
  EXPECT_GE(shared.GetRewardCoinsAmount(), 25000);
  SharedData noEconomy;
  EXPECT_EQ(noEconomy.GetRewardCoinsAmount(), 0) << "nothing to draw from yet";
}

// The progression: the owned first ball, then balls that are never offered or special among the
// offerable ones. A reward ball is always one of the next two offerable balls not yet owned.
class RewardBallsTest : public SharedDataRewardsTest {
 protected:
  void SetUp() override {
    SharedDataRewardsTest::SetUp();
    Collection({M::Quastel, M::OldBall, M::Melon, M::Boss, M::Cat, M::Ball8, M::Marble, M::Apple},
               {0, 10, 20, 30, 40, 50, 60, 70}, {1});
  }
};

TEST_F(RewardBallsTest, TheNextBallIsOneOfTheNextTwoOfferableUnownedOnes) {
  EXPECT_EQ(shared.GetNextRewardSphere(nullptr), M::none) << "no exception list, no ball";
  const struct {
    // Excepted balls are passed over before the two candidates are counted: without Melon the
    // choice moves on to Ball8 and Marble. One candidate left is the sure result, and none left
    // gives none.
    std::vector<M> exceptions;
    std::set<M> expected;
  } cases[] = {
      {{}, {M::Melon, M::Ball8}},           // OldBall never, Boss special, Cat never
      {{M::Melon}, {M::Ball8, M::Marble}},  // above the never-offered set every value passes
      {{M::Melon, M::Ball8, M::Marble}, {M::Apple}},
      {{M::Melon, M::Ball8, M::Marble, M::Apple}, {M::none}},
  };
  for (const auto& c : cases) {
    std::set<M> seen;
    // Comparing whole sets asks for two things: both candidates turn up somewhere in the 40 seeds,
    // and nothing else ever does.
    for (int seed = 0; seed < 40; ++seed) {
      engine::Random::InitState(seed);
      seen.insert(shared.GetNextRewardSphere(&c.exceptions));
    }
    EXPECT_EQ(seen, c.expected) << c.exceptions.size() << " excepted";
  }
}

TEST_F(RewardBallsTest, EachFlowKeepsItsBallAndTheFlowsExceptEachOther) {
  // The first flow picks from Melon and Ball8, and the second must pass over that pick. If chests
  // got Melon, the gift comes from Ball8 and Marble.
  const M chests = shared.GetRewardSphereChests(false);
  const M gift = shared.GetRewardSphereGift(false);
  ASSERT_NE(chests, M::none);
  ASSERT_NE(gift, M::none);
  EXPECT_NE(chests, gift);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(shared.GetRewardSphereChests(false), chests);
    EXPECT_EQ(shared.GetRewardSphereGift(false), gift);
  }
  // The list holds the balls of the flows that have one, chests before gift; flows not yet asked
  // add no entry.
  EXPECT_EQ(shared.GetRewardExceptions(), (std::vector<M>{chests, gift}));

  // Won meanwhile: replaced without a reset, by a ball the other flows do not hold.
  ASSERT_TRUE(economy.AquireSphere(chests, 0));
  // Asking without a reset still draws when the held ball has become owned. With Melon won and
  // Ball8 held as the gift, the new one is Marble or Apple.
  const M next = shared.GetRewardSphereChests(false);
  EXPECT_NE(next, chests);
  EXPECT_NE(next, gift);
  EXPECT_NE(next, M::none);

  // A reset draws again; its own old ball is no exception.
  std::set<M> drawn;
  // Each reset replaces the gift, so its first ball must be able to come round again, while the
  // one now held for chests must stay out of every draw.
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    drawn.insert(shared.GetRewardSphereGift(true));
  }
  EXPECT_TRUE(drawn.contains(gift));
  EXPECT_FALSE(drawn.contains(next));
}

TEST_F(RewardBallsTest, TheLastOfferableBallGoesToTheFirstFlowThatAsks) {
  // With these owned, Apple is the last ball that can be offered, and whichever flow holds it
  // leaves the others with none.
  for (M owned : {M::Melon, M::Ball8, M::Marble}) ASSERT_TRUE(economy.AquireSphere(owned, 0));
  EXPECT_EQ(shared.GetRewardSpherePachinko(false), M::Apple);
  EXPECT_EQ(shared.GetRewardSphereMatchThree(false), M::none);
  EXPECT_EQ(shared.GetRewardSphereRollingOffer1(false), M::none);
  EXPECT_EQ(shared.GetRewardSphereRollingOffer2(false), M::none);
  EXPECT_EQ(shared.GetRewardSpherePachinko(true), M::Apple) << "its own ball, drawn again";
  // Owning the held ball drops it even without a reset, and nothing is left to replace it.
  ASSERT_TRUE(economy.AquireSphere(M::Apple, 0));
  EXPECT_EQ(shared.GetRewardSpherePachinko(false), M::none);
}

TEST_F(RewardBallsTest, OpponentsTakeDistinctBallsOtherThanThePlayersAndSpecialOnes) {
  // Options: everything but the selected Quastel and the special Boss: six balls for eight.
  shared.opponentsVantuTargets.resize(3);
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    shared.ResetOpponentsDetails();
    ASSERT_EQ(shared.opponentsNames.size(), 8u);
    ASSERT_EQ(shared.opponentsSpheres.size(), 8u);
    EXPECT_TRUE(shared.opponentsVantuTargets.empty());
    // Six slots that yield a set of six different balls can hold no ball twice. The order is left
    // open because it is drawn. OldBall and Cat belong here, though neither is ever a reward.
    const std::set<M> first(shared.opponentsSpheres.begin(), shared.opponentsSpheres.begin() + 6);
    EXPECT_EQ(first, (std::set<M>{M::OldBall, M::Melon, M::Cat, M::Ball8, M::Marble, M::Apple}));
    EXPECT_EQ(shared.opponentsSpheres[6], M::none);
    EXPECT_EQ(shared.opponentsSpheres[7], M::none);
    for (const std::string& name : shared.opponentsNames) EXPECT_FALSE(name.empty());

    const M random = shared.GetRandomSphereModel();
    EXPECT_NE(random, M::Quastel);
    EXPECT_NE(random, M::Boss);
    EXPECT_NE(random, M::none);
  }
  // Only the selected ball and a special one remain, so the random pick has no option.
  EconomySettings::spheresProgressionCollection = {M::Quastel, M::Boss};
  EXPECT_EQ(shared.GetRandomSphereModel(), M::none);
}

TEST_F(SharedDataRewardsTest, TheSeasonPrizeIsOfferedWhileHeldOrWhileTheJoinedSeasonIsOpen) {
  Collection({M::Quastel, M::Halloween}, {0, 100}, {1});
  EXPECT_EQ(shared.GetSpecialSphere(), M::none) << "no season";
  EXPECT_EQ(shared.GetSpecialEnvironment(), -1);

  // The clock stands inside this season. The prize is a ball and an environment, 17, and joining
  // is a matter of the inventory's season matching the installed one.
  InstallSeason(SeasonID::Easter_2023, Utc(2026, 6, 1), Utc(2026, 7, 1), M::Halloween, 17);
  EXPECT_EQ(shared.GetSpecialSphere(), M::none) << "open but not joined";
  Inventory().season = SeasonID::Easter_2023;
  EXPECT_EQ(shared.GetSpecialSphere(), M::Halloween);
  EXPECT_EQ(shared.GetSpecialEnvironment(), 17);

  // One day past the end the joined season no longer helps; from here the prize shows only once it
  // is in the inventory.
  SetNow(Utc(2026, 7, 2));
  EXPECT_EQ(shared.GetSpecialSphere(), M::none) << "ended, prize not held";
  ASSERT_TRUE(economy.AquireSphere(M::Halloween, 0));
  Inventory().environments.push_back(17);
  EXPECT_EQ(shared.GetSpecialSphere(), M::Halloween) << "held after the end";
  EXPECT_EQ(shared.GetSpecialEnvironment(), 17);
}

TEST_F(SharedDataRewardsTest, TheTimedChestWaitsForItsIntervalAndGivesWayToMissions) {
  OwnValue(0);
  EXPECT_EQ(SharedData::GetChestDelay(), 60);
  EXPECT_EQ(SharedData::GetChestInterval(), 120);
  for (const auto& [missions, available] : {std::pair{0, true}, {1, true}, {2, false}}) {
    publisher->config = {{"Missions", missions}};
    EXPECT_EQ(shared.IsChestAvailable(), available) << "Missions " << missions;
  }
  // Without a Missions value nothing but the collecting itself can make the chest unavailable.
  publisher->config = {};
  shared.SetChestCollected();
  EXPECT_FALSE(shared.IsChestAvailable());

  // Lets game time move off its start, so the timer is measured from a moment other than zero.
  Frames(30);
  shared.chestTimerStart = engine::Time::GameTime();
  EXPECT_FLOAT_EQ(shared.GetChestRemainingTime(), 120);
  // Sixty frames make one second, which takes the 120 down to 119. Moving the start back by 200
  // then gives -81, and a negative rest means the chest is ready.
  Frames(60);
  EXPECT_NEAR(shared.GetChestRemainingTime(), 119, 1e-3f);
  shared.chestTimerStart -= 200;
  EXPECT_LT(shared.GetChestRemainingTime(), 0) << "ready";
}

TEST_F(SharedDataRewardsTest, ASkipTicketIsSpentOnlyWhenHeldAndThenReported) {
  Collection({M::Quastel}, {0}, {1});
  Inventory().lastUnlockedLevel = 12;
  Inventory().rvTickets = 1;
  std::vector<bool> available;
  // The listener hears of every attempt: the refused second one also reports false, which is why
  // two entries are expected later.
  economy.OnRVTicketAvailabilityUpdated.Add([&available](bool held) { available.push_back(held); });
  shared.gameAnalyticsController = GameAnalyticsController::Instance();

  EXPECT_TRUE(shared.ConsumeRVTicket(AdPlacement::Revive));
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_EQ(available, (std::vector<bool>{false}));
  const std::vector<std::string> ids = Ids();
  // The last part is the last unlocked level, 12, padded to five digits.
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Resources:RVTicket:Spend:Revive:00012"), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), "RVTicket:Spent:Total"), ids.end());

  // Emptied so that whatever is found afterwards can come only from the refused attempt.
  analytics->designEvents.clear();
  EXPECT_FALSE(shared.ConsumeRVTicket(AdPlacement::Revive));
  EXPECT_EQ(available, (std::vector<bool>{false, false}));
  EXPECT_TRUE(analytics->designEvents.empty()) << "no spend, no report";

  SharedData noEconomy;
  EXPECT_FALSE(noEconomy.ConsumeRVTicket(AdPlacement::Revive));
}

TEST_F(SharedDataRewardsTest, GarageHelpFlagsReadTheStoreOnceAndWriteItWhenSet) {
  // The flags are static and survive from test to test, so they are cleared here before reading
  // and again at the end for whoever runs next.
  SharedData::hasSeenGarageHelp = SharedData::hasSeenGarageHelp10 =
      SharedData::hasSeenGarageHelp20 = false;
  engine::Prefs::SetInt("HasSeenGarageHelp10", 1);
  EXPECT_FALSE(shared.GetHasSeenGarageHelp());
  EXPECT_TRUE(shared.GetHasSeenGarageHelp10());
  EXPECT_FALSE(shared.GetHasSeenGarageHelp20());
  // With the key gone a true answer can come only from the flag kept in memory.
  engine::Prefs::DeleteKey("HasSeenGarageHelp10");
  EXPECT_TRUE(shared.GetHasSeenGarageHelp10()) << "kept for the whole process";

  shared.SetHasSeenGarageHelp();
  shared.SetHasSeenGarageHelp20();
  EXPECT_EQ(engine::Prefs::GetInt("HasSeenGarageHelp"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("HasSeenGarageHelp20"), 1);
  engine::Prefs::DeleteKey("HasSeenGarageHelp");
  EXPECT_TRUE(shared.GetHasSeenGarageHelp()) << "set in this process: the store is not asked";
  SharedData other;
  EXPECT_TRUE(other.GetHasSeenGarageHelp20()) << "process-wide";
  SharedData::hasSeenGarageHelp = SharedData::hasSeenGarageHelp10 =
      SharedData::hasSeenGarageHelp20 = false;
}

TEST_F(SharedDataRewardsTest, CalendarChecksFollowTheUtcDateOrTheDeveloperSwitches) {
  // The hours sit on either side of midnight UTC: the first window opens on 15 December at 0 and
  // covers the 31st, the second runs from 18 April at 0 through 25 April at 23.
  const struct {
    int month, day, hour;
    bool xmass, earth;
  } cases[] = {
      {12, 14, 23, false, false}, {12, 15, 0, true, false},  {12, 31, 23, true, false},
      {1, 1, 0, false, false},    {4, 17, 23, false, false}, {4, 18, 0, false, true},
      {4, 25, 23, false, true},   {4, 26, 0, false, false},
  };
  for (const auto& c : cases) {
    SetNow(Utc(2026, c.month, c.day, c.hour));
    EXPECT_EQ(shared.IsXmassTime(), c.xmass) << c.month << "-" << c.day;
    EXPECT_EQ(shared.IsEarthTime(), c.earth) << c.month << "-" << c.day;
  }
  // A date outside both windows, so the switches alone can turn the answers to true.
  SetNow(Utc(2026, 12, 14));
  engine::Prefs::SetInt("debugIsXmass", 1);
  engine::Prefs::SetInt("debugIsEarth", 1);
  EXPECT_TRUE(shared.IsXmassTime());
  EXPECT_TRUE(shared.IsEarthTime());
}

}  // namespace
}  // namespace game::testing
