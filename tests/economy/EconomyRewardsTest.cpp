// The rolling offer's clock, the wheel and slot sequences, gifts, mini-game and social counters,
// the tournament's stored state, race scores and the duel's difficulty.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

using engine::TimeSpan;

// Checks the reward counters and timers of Economy by making its calls against a clock the test
// moves, then comparing the getters or the live inventory with worked values. Many tables write a
// field through Inventory() first, which reaches states that would take many calls to build up or
// that only a damaged record would hold. Such writes must come after Start, since Start loads the
// record anew. The wheel and slot tests take their expected entries from the same EconomySettings
// sequences the economy uses, so they check the index arithmetic and not the contents.
class EconomyRewardsTest : public EconomyFixture {};

TEST_F(EconomyRewardsTest, RollingOfferStartsPastLevelFiveOncePerInterval) {
  Start([](UserInventory& stored) { stored.lastUnlockedLevel = 5; });
  EXPECT_FALSE(economy.RollingOffer_Start());
  EXPECT_EQ(economy.RollingOffer_GetCount(), 0);

  // The level goes from 5 to 6, the first one at which the offer may start.
  economy.UnlockNextLevel();
  ASSERT_TRUE(economy.RollingOffer_Start());
  const engine::DateTime started = economy.RollingOffer_GetStartTime();
  EXPECT_EQ(started.Ticks(), nowTicks);
  EXPECT_EQ(economy.RollingOffer_GetEndTime(), started + TimeSpan::FromHours(8));
  EXPECT_EQ(economy.RollingOffer_GetHeadsUpEndTime(), started + TimeSpan::FromHours(24));
  EXPECT_EQ(economy.RollingOffer_GetCount(), 1);

  Advance(TimeSpan::FromHours(24));
  EXPECT_FALSE(economy.RollingOffer_Start());  // not later than the interval yet
  // A single tick past 24 hours is enough: the comparison with the previous start is strict, so
  // exactly 24 hours still refuses.
  Advance(TimeSpan{1});
  EXPECT_TRUE(economy.RollingOffer_Start());
  EXPECT_EQ(economy.RollingOffer_GetCount(), 2);
  EXPECT_EQ(economy.RollingOffer_GetCurrentIndex(), 0);
}

TEST_F(EconomyRewardsTest, RollingOfferIsActiveForEightHoursAndElevenItems) {
  Start([](UserInventory& stored) { stored.lastUnlockedLevel = 30; });
  ASSERT_TRUE(economy.RollingOffer_Start());
  const int64_t start = nowTicks;
  struct Case {
    TimeSpan since;
    int index;
    bool active;
    bool headsUp;
  };
  // Being active needs both less than 8 hours since the start and an index from 0 to 10: at 479
  // minutes index 10 is active and 11 is not. The heads-up begins strictly after 22 hours, two
  // hours before the next offer may start, and has no upper limit.
  const Case cases[] = {
      {TimeSpan{}, 0, true, false},
      {TimeSpan::FromMinutes(479), 10, true, false},
      {TimeSpan::FromMinutes(479), 11, false, false},
      {TimeSpan::FromHours(8), 0, false, false},
      {TimeSpan::FromHours(22), 0, false, false},
      {TimeSpan::FromMinutes(22 * 60 + 1), 0, false, true},
      {TimeSpan::FromHours(30), 0, false, true},  // overdue still counts
  };
  for (const Case& c : cases) {
    // Set from the remembered start instead of advanced, so each row is independent of the one
    // before it.
    nowTicks = start + c.since.ticks;
    Inventory().rollingOfferCurrentIndex = c.index;
    EXPECT_EQ(economy.RollingOffer_IsActive(), c.active) << c.since.TotalMinutes() << " min";
    EXPECT_EQ(economy.RollingOffer_CanShowHeadsUp(), c.headsUp) << c.since.TotalMinutes() << " min";
  }
  Inventory().rollingOfferCurrentIndex = 3;
  economy.RollingOffer_Advance();
  EXPECT_EQ(economy.RollingOffer_GetCurrentIndex(), 4);
}

TEST_F(EconomyRewardsTest, TheWheelAlternatesGrantingAndPlaying) {
  Start();
  EXPECT_TRUE(economy.WOFIsSpinAvailable());
  EXPECT_FALSE(economy.WOFCompleteSpin());
  std::vector<WOFOption> outcomes;
  // Two spins more than the sequence has entries, so that the wrap to its beginning is covered.
  for (size_t spin = 0; spin < EconomySettings::wofProgression.size() + 2; ++spin) {
    ASSERT_TRUE(economy.WOFAddSpin());
    EXPECT_FALSE(economy.WOFAddSpin());
    EXPECT_FALSE(economy.WOFIsSpinAvailable());
    // Read between granting and completing. The count already includes the granted spin here,
    // which is why the first outcome is entry 1 and entry 0 appears only after a full round.
    outcomes.push_back(economy.WOFGetCurrentOption());
    ASSERT_TRUE(economy.WOFCompleteSpin());
    EXPECT_FALSE(economy.WOFCompleteSpin());
  }
  EXPECT_EQ(economy.WOFGetCurrentSpins(), static_cast<int>(outcomes.size()));
  // Spin n shows the sequence's entry n, wrapping after the last.
  const auto& wheel = EconomySettings::wofProgression;
  for (size_t n = 0; n < outcomes.size(); ++n) {
    EXPECT_EQ(outcomes[n], wheel[(n + 1) % wheel.size()]) << n;
  }
  // A stored count that went wrong still reads a valid entry.
  Inventory().wofSpins = -3;
  // In C++ the remainder of a negative number is negative or zero, so a plain modulo would index
  // before the start. The count has to wrap upwards: -3 lands on the third entry from the end.
  EXPECT_EQ(economy.WOFGetCurrentOption(), wheel[wheel.size() - 3]);
}

TEST_F(EconomyRewardsTest, TheWheelsLevelStaysWithinTheAuthoredLevels) {
  Start();
  EXPECT_EQ(economy.GetWOFPlayLevel(), 1);
  // Levels outside 1 to 84 are stored as the nearest end, so -4 becomes 1 and 85 becomes 84.
  const std::pair<int, int> cases[] = {{-4, 1}, {0, 1}, {1, 1}, {42, 42}, {84, 84}, {85, 84}};
  for (auto [level, stored] : cases) {
    economy.SetWOFPlayLevel(level);
    EXPECT_EQ(economy.GetWOFPlayLevel(), stored) << level;
  }
}

TEST_F(EconomyRewardsTest, SlotReelsComeFromTheSpinCount) {
  Start();
  const auto& reels = EconomySettings::slotsProgression;
  // The wrapped positions worked out below hold only for 41 entries, so a change of the table's
  // length has to stop the test here.
  ASSERT_EQ(reels.size(), 41u);
  ASSERT_EQ(economy.GetSlotsProgression().size(), reels.size());
  const std::array<SlotsPrize, 3> first = economy.GetSlotsPrize();
  EXPECT_EQ(first, (std::array<SlotsPrize, 3>{reels[0], reels[1], reels[2]}));
  // Each spin moves the three reels on by three entries, so the first reel after 14 spins is 3 *
  // 14 = 42, and 42 % 41 = 1.
  for (int spin = 0; spin < 14; ++spin) economy.AddSlotsSpin();
  EXPECT_EQ(economy.GetSlotsSpins(), 14);
  // 42, 43 and 44 wrap to 1, 2 and 3.
  EXPECT_EQ(economy.GetSlotsPrize(), (std::array<SlotsPrize, 3>{reels[1], reels[2], reels[3]}));
  // Thirteen spins read 39, 40 and then 0.
  Inventory().slotsSpins = 13;
  EXPECT_EQ(economy.GetSlotsPrize(), (std::array<SlotsPrize, 3>{reels[39], reels[40], reels[0]}));
  Inventory().slotsSpins = std::numeric_limits<int>::max();
  // Three times the largest int does not fit in an int, so the product has to be taken in 64 bits:
  // 6442450941 % 41 = 32.
  const int64_t base = 3 * int64_t{std::numeric_limits<int>::max()};
  EXPECT_EQ(economy.GetSlotsPrize()[0], reels[static_cast<size_t>(base % 41)]);
}

TEST_F(EconomyRewardsTest, GiftProgressWrapsAtOneHundred) {
  Start();
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    economy.AddGiftProgressPercent(EconomySettings::rewardedGiftPercentPerStep);
    seen.push_back(economy.GetGiftProgressPercent());
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 40, 60, 80, 0}));
  // Reaching 100 drops the excess instead of carrying it over: 50 + 60 gives 0, not 10. A sum
  // below zero also gives 0, and the last row would overflow an int if it were added without care.
  const std::array<std::array<int, 3>, 5> cases{{{50, 49, 99},
                                                 {50, 60, 0},
                                                 {10, -11, 0},
                                                 {10, -10, 0},
                                                 {30, std::numeric_limits<int>::max(), 0}}};
  for (const auto& [from, add, expected] : cases) {
    Inventory().giftProgressPercent = from;
    economy.AddGiftProgressPercent(add);
    EXPECT_EQ(economy.GetGiftProgressPercent(), expected) << from << " + " << add;
  }
  // The debug setter clamps to 0 through 100, so it can leave a full 100 in place, which adding
  // progress would turn into 0.
  economy.Debug_SetGiftProgressPercent(140);
  EXPECT_EQ(economy.GetGiftProgressPercent(), 100);
  economy.Debug_SetGiftProgressPercent(-1);
  EXPECT_EQ(economy.GetGiftProgressPercent(), 0);
}

TEST_F(EconomyRewardsTest, CountersAndSocialFlags) {
  Start();
  // The three counters get one, two and three calls, so a getter that read the wrong counter would
  // show.
  economy.AddGiftOpenCount();
  economy.AddKeysMiniGamesPlayed();
  economy.AddKeysMiniGamesPlayed();
  for (int i = 0; i < 3; ++i) economy.AddAfterFinishMiniGamesPlayed();
  EXPECT_EQ(economy.GetGiftOpenCount(), 1);
  EXPECT_EQ(economy.GetKeysMiniGamesPlayed(), 2);
  EXPECT_EQ(economy.GetAfterFinishMiniGamesPlayed(), 3);

  EXPECT_FALSE(economy.IsVisitedAllSocialMedia());
  economy.SetVisitedTiktok();
  economy.SetVisitedDiscord();
  EXPECT_TRUE(economy.IsVisitedTiktok());
  EXPECT_FALSE(economy.IsVisitedInstagram());
  EXPECT_TRUE(economy.IsVisitedDiscord());
  EXPECT_FALSE(economy.IsVisitedAllSocialMedia());
  economy.SetVisitedInstagram();
  EXPECT_TRUE(economy.IsVisitedAllSocialMedia());
}

TEST_F(EconomyRewardsTest, TournamentPositionIsStampedWhenSet) {
  Start();
  EXPECT_EQ(economy.GetTournamentPosition(), 1000);
  // Moves the clock away from the start, so the stamp below must come from setting the position.
  Advance(TimeSpan::FromMinutes(3));
  economy.SetTournamentPosition(12);
  EXPECT_EQ(economy.GetTournamentPosition(), 12);
  EXPECT_EQ(economy.GetTournamentPositionTime().Ticks(), nowTicks);
  const engine::DateTime end = Utc(2026, 6, 22, 18);
  economy.SetTournamentEndTime(end);
  EXPECT_EQ(economy.GetTournamentEndTime(), end);
  EXPECT_EQ(Inventory().tournamentEndTime, end.Ticks());
}

TEST_F(EconomyRewardsTest, RaceScoresKeepTheNewestTen) {
  Start();
  EXPECT_EQ(economy.GetRacesScore(3), 0.5f);
  economy.AddRacesScore(1.7f);
  economy.AddRacesScore(-0.3f);
  // NaN fails every ordered comparison, so an ordinary clamp would let it through and it would
  // spoil each mean that includes it. It is stored as 0; the other two scores are clamped to 1 and
  // 0.
  economy.AddRacesScore(std::nanf(""));
  EXPECT_EQ(Inventory().lastRacesResults, (std::vector<float>{1.0f, 0.0f, 0.0f}));

  Inventory().lastRacesResults.clear();
  for (float score : {0.2f, 0.4f, 0.6f, 0.8f}) economy.AddRacesScore(score);
  struct Case {
    int count;
    float mean;
  };
  // The mean covers the newest scores: for three, (0.4 + 0.6 + 0.8) / 3 = 0.6. Asking for nine
  // uses the four there are, 2.0 / 4 = 0.5, and a count of zero or less gives the same neutral 0.5
  // as an empty list.
  const Case cases[] = {{3, 0.6f}, {1, 0.8f}, {4, 0.5f}, {9, 0.5f}, {0, 0.5f}, {-2, 0.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(economy.GetRacesScore(c.count), c.mean) << c.count;

  for (int i = 1; i <= 8; ++i) economy.AddRacesScore(static_cast<float>(i) / 10.0f);
  ASSERT_EQ(Inventory().lastRacesResults.size(), 10u);
  EXPECT_FLOAT_EQ(Inventory().lastRacesResults.front(), 0.6f);  // 0.2 and 0.4 dropped
  EXPECT_FLOAT_EQ(Inventory().lastRacesResults.back(), 0.8f);
  // The total counts each score added, 3 + 4 + 8 = 15, whether or not the list still holds it.
  EXPECT_EQ(economy.GetTotalRacesPlayed(), 15);
}

TEST_F(EconomyRewardsTest, DuelDifficultyMovesUpOnWinsAndDownTwiceOnLosses) {
  Start();
  // The returned number is the count before this call, while the getter gives the count after it.
  EXPECT_EQ(economy.AddPVPPlayCount(), 0);
  EXPECT_EQ(economy.AddPVPPlayCount(), 1);
  EXPECT_EQ(economy.GetPVPPlayCount(), 2);
  struct Case {
    int from;
    bool win;
    int to;
  };
  // A win adds 1 and a loss takes off 2, and the result is clamped to 0 through 4 after the step:
  // 9 - 2 = 7 becomes 4, and -3 + 1 = -2 becomes 0. Clamping first would give 2 and 1 for those
  // two rows.
  const Case cases[] = {{0, true, 1},  {3, true, 4},  {4, true, 4},  {1, false, 0},
                        {4, false, 2}, {0, false, 0}, {9, false, 4}, {-3, true, 0}};
  for (const Case& c : cases) {
    Inventory().pvpDifficulty = c.from;
    economy.AdjustPVPDiffculty(c.win);
    EXPECT_EQ(economy.GetPVPDifficulty(), c.to) << c.from << (c.win ? " win" : " loss");
    EXPECT_FLOAT_EQ(economy.GetPVPDifficulty01(), static_cast<float>(c.to) / 4.0f);
  }
}

}  // namespace
}  // namespace game
