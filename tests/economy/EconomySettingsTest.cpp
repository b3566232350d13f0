// The fixed economy tables, checked row by row against the tables as the designers wrote them
// (kept here in their own text form), and the level mapping and seeded look sequences.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/LevelDetails.h"
#include "src/economy/SeasonDetails.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

// Splits on white space and drops one trailing comma from a word, so "Level, Coins" gives "Level"
// and "Coins". The stream yields no empty words, so back() has a character to read. Where a
// literal continues on the next line it needs a space at its end, or two words would be joined.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (word.back() == ',') word.pop_back();
    words.push_back(word);
  }
  return words;
}

TEST(EconomySettings, NamedConstants) {
  // The values are written out a second time on purpose: a change to a constant has to be repeated
  // here before the test passes again.
  const std::map<std::string, int> expected{{"rewardedAdReward", 250},
                                            {"levelFinishReward", 50},
                                            {"levelStarReward", 250},
                                            {"levelNewRecordReward", 250},
                                            {"maxLives", 5},
                                            {"maxKeys", 3},
                                            {"maxTickets", 10},
                                            {"costTickets", 10},
                                            {"perCoinReward", 10},
                                            {"roadTripItemsCountMax", 30},
                                            {"roadTripItemsCountPack", 4},
                                            {"racePerPlaceReward", 50},
                                            {"raceOpponentsCount", 8},
                                            {"portalRunRewardPerPortal", 100},
                                            {"portalRunRewardPerFinish", 1000},
                                            {"bananaReward", 10},
                                            {"bananaLevelTime", 30},
                                            {"countdownLevelTime", 30},
                                            {"rewardedGiftPercentPerStep", 20},
                                            {"portalsFrequency", 8},
                                            {"goalBallWinReward", 300},
                                            {"goalBallWinScore", 3},
                                            {"rollingOfferItemsCount", 11}};
  using E = EconomySettings;
  // Built from the constants under the same names as the expected map. A new constant needs a row
  // in both.
  const std::map<std::string, int> actual{
      {"rewardedAdReward", E::rewardedAdReward},
      {"levelFinishReward", E::levelFinishReward},
      {"levelStarReward", E::levelStarReward},
      {"levelNewRecordReward", E::levelNewRecordReward},
      {"maxLives", E::maxLives},
      {"maxKeys", E::maxKeys},
      {"maxTickets", E::maxTickets},
      {"costTickets", E::costTickets},
      {"perCoinReward", E::perCoinReward},
      {"roadTripItemsCountMax", E::roadTripItemsCountMax},
      {"roadTripItemsCountPack", E::roadTripItemsCountPack},
      {"racePerPlaceReward", E::racePerPlaceReward},
      {"raceOpponentsCount", E::raceOpponentsCount},
      {"portalRunRewardPerPortal", E::portalRunRewardPerPortal},
      {"portalRunRewardPerFinish", E::portalRunRewardPerFinish},
      {"bananaReward", E::bananaReward},
      {"bananaLevelTime", E::bananaLevelTime},
      {"countdownLevelTime", E::countdownLevelTime},
      {"rewardedGiftPercentPerStep", E::rewardedGiftPercentPerStep},
      {"portalsFrequency", E::portalsFrequency},
      {"goalBallWinReward", E::goalBallWinReward},
      {"goalBallWinScore", E::goalBallWinScore},
      {"rollingOfferItemsCount", E::rollingOfferItemsCount}};
  // Whole maps are compared, so a row missing on one side fails as well as a wrong value, and the
  // failure prints names with numbers.
  EXPECT_EQ(actual, expected);
  EXPECT_TRUE(E::isActiveRVTickets);
}

TEST(EconomySettings, StaticTables) {
  using E = EconomySettings;
  // Copies a table of whatever container type into a vector, so that it can be compared with a
  // plain list, length included.
  auto list = [](const auto& table) { return std::vector<int>(table.begin(), table.end()); };
  EXPECT_EQ(std::vector<std::string>(E::rankNames.begin(), E::rankNames.end()),
            Words("rookie novice skilled pro veteran expert master legend"));
  // The count is a constant of its own next to the names, so it has to be changed along with them.
  EXPECT_EQ(E::rankCount, 8);
  EXPECT_EQ(list(E::sphereCost), (std::vector<int>{0, 1000, 2500, 5000, 8000}));
  EXPECT_EQ(E::actualLevelsCount, 84);
  EXPECT_EQ(list(E::challengeLevelIDs), (std::vector<int>{78, 75, 69, 54, 53, 31, 65, 66}));
  EXPECT_EQ(list(E::raceLevelIDs), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The order matters as well as the content: 8 stands between 4 and 7, and 5 and 6 come late.
  EXPECT_EQ(list(E::environments), (std::vector<int>{1, 2, 3, 4, 8, 7, 9, 5, 6, 10}));
  EXPECT_EQ(list(E::environmentsCost),
            (std::vector<int>{0, 1000, 5000, 6000, 8000, 8000, 10000, 10000, 10000, 20000}));
  // Must agree with the two tables above, which have ten entries each.
  EXPECT_EQ(E::environmentsCount, 10);
  EXPECT_EQ(list(E::racesRewardsCoins), (std::vector<int>{500, 250, 100}));
  EXPECT_EQ(list(E::racesRewardsTickets), (std::vector<int>{10, 6, 3}));
  EXPECT_EQ(list(E::chestCoinsNormal), (std::vector<int>{30, 40, 50, 60, 70, 80, 90}));
  EXPECT_EQ(list(E::chestCoinsSpecial), (std::vector<int>{200, 250, 300}));
  EXPECT_EQ(list(E::chestCoinsBest), (std::vector<int>{1000, 1500, 2000}));
  EXPECT_EQ(list(E::tournamentRewardsCoins), (std::vector<int>{5000, 3000, 1000}));
  EXPECT_EQ(list(E::tournamentRewardsTickets), (std::vector<int>{40, 30, 20}));
  EXPECT_EQ(list(E::tournamentRewardsRVTickets), (std::vector<int>{3, 2, 1}));
  // A tick is 100 ns, so a second has 10000000 of them. 168 hours are seven days, or 6048000000000
  // ticks, which does not fit in 32 bits; the LL suffix makes the product 64-bit from the first
  // factor on.
  EXPECT_EQ(E::tournamentDuration.ticks, 168LL * 3600 * 10000000);
  EXPECT_EQ(E::rollingOfferDuration.ticks, 8LL * 3600 * 10000000);
  EXPECT_EQ(E::rollingOfferInterval.ticks, 24LL * 3600 * 10000000);
  EXPECT_EQ(E::rollingOfferHeadsUp.ticks, 2LL * 3600 * 10000000);
  // Tiers 0 to 2 exist but list nothing except the none model. The optional is asserted first
  // because the loop dereferences it.
  for (int tier = 0; tier < 3; ++tier) {
    auto balls = E::GetSpheresForTier(tier);
    ASSERT_TRUE(balls.has_value());
    for (VantuSphereModels ball : *balls) EXPECT_EQ(ball, VantuSphereModels::none);
  }
  // A tier outside 0 to 2, on either side, gives an empty optional instead of an empty or clamped
  // list.
  EXPECT_FALSE(E::GetSpheresForTier(3).has_value());
  EXPECT_FALSE(E::GetSpheresForTier(-1).has_value());
  EXPECT_EQ(E::GetSphereTier(VantuSphereModels::Bling), 0);
  EXPECT_EQ(E::GetSphereTier(5), 0);
  EXPECT_EQ(E::GetMaxTickets(), 0);
  // Ranks count from 0, so the last of the eight names is at 7.
  EXPECT_EQ(E::GetRankName(0), "rookie");
  EXPECT_EQ(E::GetRankName(7), "legend");
  EXPECT_FALSE(E::GetAllChallengeLevelSettings().has_value());
}

TEST(EconomySettings, BallCollectionRowByRow) {
  // Index, ball (value), price; as the collection table lists them.
  const char* rows =
      "0 Quastel 1 0 | 1 Ball8 6 100 | 2 Apple 10 250 | 3 OldBall 2 350 | 4 Baseball 9 500 |"
      "5 Candy 13 850 | 6 Football 23 1250 | 7 Melon 3 1500 | 8 Flower 49 1600 |"
      "9 Tomato 15 1800 | 10 Ameoba 21 2000 | 11 Oreo 47 2300 | 12 Basketball 14 2600 |"
      "13 Puffer 46 2800 | 14 Astro 52 2900 | 15 Pixel 22 3200 | 16 SoccerBall 20 4000 |"
      "17 Disco 51 5000 | 18 Hamburger 11 6000 | 19 Eyeball 36 8000 | 20 Marble 44 9000 |"
      "21 Lollipop 16 11000 | 22 Cake 34 12000 | 23 Chinese 50 14000 | 24 RoboBall 8 22000 |"
      "25 Soda 45 23000 | 26 Money 24 24000 | 27 Dragon 25 28000 | 28 SocialMedia 56 0 |"
      "29 Knot 48 29000 | 30 Pumpkin 17 36000 | 31 OilSpill 4 42000 |"
      "32 WreckingBall 37 48000 | 33 Cat 5 53000 | 34 Cop 31 88000 | 35 Bomb 12 111000 |"
      "36 Cipcip 33 120000 | 37 Planet 32 150000 | 38 Atom 35 220000 | 39 Plasma 30 260000 |"
      "40 Flash 27 200000 | 41 Skull 7 300000 | 42 RoboBall2 19 400000 | 43 Logo 26 500000 |"
      "44 Bling 18 1000000 | 45 Boss 29 0";
  // Rows are cut at the bars and then into words, so "5 Candy 13 850" becomes index, name, model
  // value and price. The last row needs no closing bar.
  std::vector<std::vector<std::string>> table;
  std::istringstream in(rows);
  for (std::string row; std::getline(in, row, '|');) table.push_back(Words(row));
  // The three sizes are asserted before the loop, because the index from the text is used on both
  // collections without a further check.
  ASSERT_EQ(table.size(), 46u);
  ASSERT_EQ(EconomySettings::spheresProgressionCollection.size(), 46u);
  ASSERT_EQ(EconomySettings::spheresPriceCollection.size(), 46u);
  for (const auto& entry : table) {
    ASSERT_EQ(entry.size(), 4u);
    // The index is the place in the collection, which differs from the model value: place 5 holds
    // value 13.
    size_t index = std::stoul(entry[0]);
    // The name is not compared with anything. It is shown with a failure, so the row can be found.
    SCOPED_TRACE(entry[1]);
    // The enum is cast to its number, so giving a model another value breaks this test even if the
    // order of the collection stays the same.
    EXPECT_EQ(static_cast<int>(EconomySettings::spheresProgressionCollection[index]),
              std::stoi(entry[2]));
    EXPECT_EQ(EconomySettings::spheresPriceCollection[index], std::stoi(entry[3]));
  }
}

TEST(EconomySettings, WheelAndSlotSequencesRowByRow) {
  // Turns the words of the table text into options. The lookup below uses at(), which throws on a
  // word that is not listed, so a misspelt entry cannot pass as some default.
  const std::map<std::string, WOFOption> wheel{
      {"Level", WOFOption::Level},         {"Bonus", WOFOption::Bonus},
      {"Challenge", WOFOption::Challenge}, {"Race", WOFOption::Race},
      {"Coins", WOFOption::Coins},         {"Banana", WOFOption::Banana},
      {"GoalBall", WOFOption::GoalBall},   {"PortalRun", WOFOption::PortalRun},
      {"RVTicket", WOFOption::RVTicket}};
  // The parameter type fixes the length at 56, so a table of another length would not even compile
  // here.
  auto checkWheel = [&](const std::array<WOFOption, 56>& actual, const std::string& text) {
    std::vector<std::string> words = Words(text);
    // Guards the loop, which indexes the array by the word count. A failed assert leaves just this
    // lambda, so the checks after the call still run.
    ASSERT_EQ(words.size(), 56u);
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(actual[i], wheel.at(words[i])) << "entry " << i;
    }
  };
  // Eight entries to a line, seven lines. The line ends have no comma, so the space before the
  // closing quote is what separates the words.
  checkWheel(EconomySettings::wofProgression,
             "Level, Coins, Race, Level, Bonus, Level, Coins, Challenge "
             "Level, Race, Level, Coins, Level, Race, Coins, Level "
             "Race, Level, Bonus, Level, Level, Race, Coins, Level "
             "Race, Coins, Level, Challenge, Bonus, Level, Coins, Race "
             "Level, Level, Level, Challenge, Level, Race, Level, Race "
             "Level, Level, Coins, Challenge, Race, Level, Level, Bonus "
             "Race, Level, Level, Level, Race, Challenge, Level, Level");
  // The second sequence has the same length but also uses PortalRun, RVTicket, Banana and
  // GoalBall.
  checkWheel(EconomySettings::wofProgression2,
             "Level, Coins, Race, Level, Bonus, Level, Coins, Challenge "
             "Level, PortalRun, Level, RVTicket, Level, Banana, Coins, Level "
             "GoalBall, Level, Bonus, Race, Level, Race, Coins, Level "
             "PortalRun, Coins, Level, Challenge, Banana, Level, Coins, GoalBall "
             "Level, Challenge, Level, PortalRun, Level, Race, Level, Banana "
             "Level, Challenge, RVTicket, PortalRun, GoalBall, Level, Level, Bonus "
             "Race, Level, Banana, Level, PortalRun, Challenge, Level, PortalRun");
  // Counts how often each option appears; operator[] starts a new option at 0.
  std::map<WOFOption, int> counts;
  for (WOFOption option : EconomySettings::wofProgression) ++counts[option];
  // The counts add up to 56: 27 + 4 + 5 + 12 + 8. An option that does not occur gets no entry in
  // the map, so equality also shows that Banana, GoalBall, PortalRun and RVTicket are absent from
  // this sequence.
  EXPECT_EQ(counts, (std::map<WOFOption, int>{{WOFOption::Level, 27},
                                              {WOFOption::Bonus, 4},
                                              {WOFOption::Challenge, 5},
                                              {WOFOption::Race, 12},
                                              {WOFOption::Coins, 8}}));
  // The economy reads entry spins mod 56.
  EXPECT_EQ(EconomySettings::wofProgression[56 % 56], WOFOption::Level);
  // Spin 57 reads this entry as well, since 57 mod 56 is 1.
  EXPECT_EQ(EconomySettings::wofProgression[1], WOFOption::Coins);

  // Works like the wheel map above: at() throws on an unknown prize name.
  const std::map<std::string, SlotsPrize> reel{
      {"Nothing", SlotsPrize::Nothing},         {"CoinsFew", SlotsPrize::CoinsFew},
      {"CoinsMany", SlotsPrize::CoinsMany},     {"TicketsFew", SlotsPrize::TicketsFew},
      {"TicketsMany", SlotsPrize::TicketsMany}, {"RVTicket", SlotsPrize::RVTicket}};
  std::vector<std::string> slots = Words(
      "CoinsMany, Nothing, TicketsFew, CoinsMany, CoinsMany, Nothing, TicketsFew, RVTicket "
      "CoinsFew, Nothing, TicketsFew, TicketsMany, CoinsFew, Nothing, TicketsFew, CoinsFew "
      "CoinsMany, Nothing, TicketsMany, CoinsFew, CoinsFew, CoinsFew, Nothing, CoinsFew "
      "CoinsMany, CoinsFew, Nothing, RVTicket, TicketsMany, RVTicket, Nothing, CoinsFew "
      "CoinsMany, TicketsFew, Nothing, CoinsFew, TicketsMany, TicketsMany, TicketsMany, "
      "CoinsFew, TicketsFew");
  // The sequence has 41 entries and a spin moves on by 3. As 3 and 41 share no factor, 41 spins
  // start at 41 different entries before the pattern repeats.
  ASSERT_EQ(slots.size(), 41u);
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(EconomySettings::slotsProgression[i], reel.at(slots[i])) << "entry " << i;
  }
  // Spin 13 shows entries 39, 40 and 0.
  auto reelOf = [](int spin, int wheelIndex) {
    // The modulo is taken after the wheel index is added, so the three wheels can straddle the
    // end. For spin 13 the sums 39, 40 and 41 become 39, 40 and 0.
    return EconomySettings::slotsProgression[(3 * spin + wheelIndex) % 41];
  };
  EXPECT_EQ(reelOf(13, 0), SlotsPrize::CoinsFew);
  EXPECT_EQ(reelOf(13, 1), SlotsPrize::TicketsFew);
  // The third wheel has wrapped round to entry 0.
  EXPECT_EQ(reelOf(13, 2), SlotsPrize::CoinsMany);
}

TEST(EconomySettings, LevelMappingRepeatsAFixedCycleOfAuthoredLevels) {
  // These are the levels 37 to 84, each once, in groups of four. The first three of a group come
  // from 37 to 51, 53 to 67 and 69 to 83, and the fourth is a multiple of 4, from 40 up to 84.
  const std::vector<int> cycle{37, 53, 69, 40, 38, 54, 70, 44, 39, 55, 71, 48, 41, 57, 73, 52,
                               42, 58, 74, 56, 43, 59, 75, 60, 45, 61, 77, 64, 46, 62, 78, 68,
                               47, 63, 79, 72, 49, 65, 81, 76, 50, 66, 82, 80, 51, 67, 83, 84};
  // Goes through the cycle three times, levels 85 to 228, so both wraps are crossed. Level 85 has
  // offset 0 and maps to 37.
  for (int level = 85; level < 85 + 3 * 48; ++level) {
    EXPECT_EQ(EconomySettings::GetActualLevelID(level), cycle[(level - 85) % 48]) << level;
    // A bonus level has to be played on a bonus layout. Level 88 has offset 3, the fourth place of
    // its group, and maps to 40; both are multiples of 4. Reordering the cycle must keep this.
    if (EconomySettings::IsBonusLevel(level)) {
      EXPECT_TRUE(EconomySettings::IsBonusLevel(EconomySettings::GetActualLevelID(level)));
    }
  }
  struct Case {
    int level, actual;
  };
  // Levels below 1 are raised to 1, and 84 is the last that maps to itself. 132 has offset 47, the
  // end of the cycle, and 133 starts again at 37.
  for (Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{84, 84}, Case{85, 37}, Case{88, 40},
                 Case{132, 84}, Case{133, 37}}) {
    EXPECT_EQ(EconomySettings::GetActualLevelID(c.level), c.actual) << c.level;
  }
  EXPECT_TRUE(EconomySettings::IsBonusLevel(4));
  EXPECT_FALSE(EconomySettings::IsBonusLevel(5));
  // Zero counts as a bonus level too, so callers that use 0 for "no level" have to check for that
  // first.
  EXPECT_TRUE(EconomySettings::IsBonusLevel(0));
}

TEST(EconomySettings, CostsAndBonusPortals) {
  // The first level is free. The other two values fit a price of 100 at level 2 that rises by 10 a
  // level: 100 + 28 x 10 = 380 at level 30.
  EXPECT_EQ(EconomySettings::GetLevelCost(1), 0);
  EXPECT_EQ(EconomySettings::GetLevelCost(2), 100);
  EXPECT_EQ(EconomySettings::GetLevelCost(30), 380);
  // Spheres count from 1 here, while the cost table counts from 0: sphere 5 reads the last of the
  // five costs. Numbers just outside, 0 and 6, cost 0 and do not read past the table, so a price
  // of 0 does not prove that the sphere exists.
  EXPECT_EQ(EconomySettings::GetSphereCost(1), 0);
  EXPECT_EQ(EconomySettings::GetSphereCost(5), 8000);
  EXPECT_EQ(EconomySettings::GetSphereCost(0), 0);
  EXPECT_EQ(EconomySettings::GetSphereCost(6), 0);

  const std::vector<int>& portals = EconomySettings::bonusPortalLevels;
  // The size fits the levels from 10 to 83 without the multiples of 4: 74 levels less 18.
  ASSERT_EQ(portals.size(), 56u);
  EXPECT_EQ(std::vector<int>(portals.begin(), portals.begin() + 5),
            (std::vector<int>{10, 11, 13, 14, 15}));
  EXPECT_EQ(std::vector<int>(portals.end() - 3, portals.end()), (std::vector<int>{81, 82, 83}));
  EXPECT_TRUE(EconomySettings::IsBonusPortal(10));
  // 12 lies inside the range but is a multiple of 4, and 9 lies just before the first portal
  // level.
  EXPECT_FALSE(EconomySettings::IsBonusPortal(12));
  EXPECT_FALSE(EconomySettings::IsBonusPortal(9));
  EXPECT_FALSE(EconomySettings::IsOddBonusPortal(10));
  EXPECT_TRUE(EconomySettings::IsOddBonusPortal(11));
  // 84 is not in the list at all, so it is not an odd portal either.
  EXPECT_FALSE(EconomySettings::IsOddBonusPortal(84));
}

TEST(EconomySettings, SpecialBallsIncludeTheCurrentSeasonPrize) {
  Singles::ResetForTests();
  // Makes the season come from debugSeasonDetails, so the result does not depend on the current
  // date.
  SeasonDetails::useDebugDetails = true;
  // Without a season only the event and reward balls, by value: ChristmasGlobe, Boss, Halloween,
  // Earth, RingsMaster, EasterBunny, RoadTrip, July4, BeachBall, PaperBall, Turkey, SocialMedia.
  const std::set<int> special{28, 29, 38, 39, 40, 41, 42, 43, 53, 54, 55, 56};
  // Runs over the plain numbers from 0 to the value of SocialMedia, 56, so a ball wrongly counted
  // as special is found as well as one that is missing.
  for (int model = 0; model <= static_cast<int>(VantuSphereModels::SocialMedia); ++model) {
    EXPECT_EQ(EconomySettings::IsSpecialSphere(static_cast<VantuSphereModels>(model)),
              special.count(model) == 1)
        << model;
  }
  // Melon has value 3 and is not in the set above, so just the season prize can make it special.
  SeasonDetails::debugSeasonDetails = std::make_shared<SeasonDetails>();
  SeasonDetails::debugSeasonDetails->prizeSphereModel = VantuSphereModels::Melon;
  EXPECT_TRUE(EconomySettings::IsSpecialSphere(VantuSphereModels::Melon));
  // The debug season is static and outlasts the test body, hence a reset at the end as well as at
  // the start.
  Singles::ResetForTests();
}

TEST(EconomySettings, SeededLookSequences) {
  // Puts the shared random stream into a known state, which is kept for the comparison at the end
  // of the test.
  engine::Random::InitState(1234);
  engine::RandomState before = engine::Random::GetState();
  // These pinned results depend on the fixed look sequences. Another seed or another order of
  // draws would change how levels look to players, and would fail here.
  EXPECT_EQ(EconomySettings::GetRealisticEnvironment(0), 20);
  EXPECT_EQ(EconomySettings::GetRealisticEnvironment(1), 12);
  EXPECT_EQ(EconomySettings::GetRealisticEnvironment(2), 11);
  // Progress 44 shows the same world as progress 0.
  EXPECT_EQ(EconomySettings::GetRealisticEnvironment(44), 20);
  EXPECT_EQ(EconomySettings::GetSkinPropeller(0), SkinsPropeller::Sweeper);
  EXPECT_EQ(EconomySettings::GetSkinPropeller(1), SkinsPropeller::TreeLog);
  EXPECT_EQ(EconomySettings::GetSkinPropeller(2), SkinsPropeller::Sausage);
  // Goes well past the pinned entries, so an index that is not wrapped, or a value outside the
  // valid numbers, would show.
  for (int progress = 0; progress < 100; ++progress) {
    int world = EconomySettings::GetRealisticEnvironment(progress);
    EXPECT_GE(world, 11);
    EXPECT_LE(world, 20);
    int theme = EconomySettings::GetRealisticLevelTheme(progress);
    EXPECT_GE(theme, 1);
    EXPECT_LE(theme, 4);
    // A generic lambda, because the skins are separate enum types. Their valid values start at 1,
    // so 0 fails.
    auto inRange = [](auto skin, int count) {
      int value = static_cast<int>(skin);
      return value >= 1 && value <= count;
    };
    EXPECT_TRUE(inRange(EconomySettings::GetSkinBox(progress), 3));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinCrate(progress), 3));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinWall(progress), 4));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinSpike(progress), 2));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinSlider(progress), 3));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinHammer(progress), 3));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinPropeller(progress), 3));
    EXPECT_TRUE(inRange(EconomySettings::GetSkinBarrier(progress), 2));
    // Asking twice must give the same skin. A look that drew from the running random stream could
    // differ between the calls.
    EXPECT_EQ(EconomySettings::GetSkinWall(progress), EconomySettings::GetSkinWall(progress));
  }
  // Progress 3 and 14 share a box skin, as the box sequence comes round after 11 steps.
  EXPECT_EQ(EconomySettings::GetSkinBox(3), EconomySettings::GetSkinBox(3 + 11));
  // The look functions may seed the generator for themselves but have to put the state back, or
  // asking for a skin would change the random numbers that the rest of the game gets.
  EXPECT_TRUE(engine::Random::GetState() == before);
}

TEST(EconomySettings, UniqueNumberSequenceRunsWithoutRepeats) {
  engine::RandomState before = engine::Random::GetState();
  // Asks for 20 numbers from 1 to 4, which makes five complete runs of four.
  std::vector<int> sequence = EconomySettings::GetUniqueNumberSequence(7, 20, 4, false);
  ASSERT_EQ(sequence.size(), 20u);
  for (size_t run = 0; run < 20; run += 4) {
    std::vector<int> values(sequence.begin() + run, sequence.begin() + run + 4);
    // Sorting a copy of the run shows that it holds 1, 2, 3 and 4 once each, wherever it began.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4})) << "run from " << run;
    // Each run counts upwards from its start, wrapping round.
    for (size_t i = 1; i < 4; ++i) {
      // The modulo gives the wrap: 2 is followed by 2 % 4 + 1 = 3, and 4 by 4 % 4 + 1 = 1. A run
      // may thus read 3, 4, 1, 2.
      EXPECT_EQ(sequence[run + i], sequence[run + i - 1] % 4 + 1);
    }
  }
  // Equal arguments give an equal sequence, so it can be computed anew instead of being stored.
  EXPECT_EQ(EconomySettings::GetUniqueNumberSequence(7, 20, 4, false), sequence);
  std::vector<int> scrambled = EconomySettings::GetUniqueNumberSequence(7, 20, 4, true);
  std::vector<int> sortedScrambled = scrambled;
  std::vector<int> sortedPlain = sequence;
  std::sort(sortedScrambled.begin(), sortedScrambled.end());
  std::sort(sortedPlain.begin(), sortedPlain.end());
  // Scrambling changes the order but not the content: sorted, both hold each of the four values
  // five times. The comparison is made on copies, so the original order stays available.
  EXPECT_EQ(sortedScrambled, sortedPlain);
  // With no values to choose from the result is empty, although five numbers were asked for.
  EXPECT_TRUE(EconomySettings::GetUniqueNumberSequence(7, 5, 0, false).empty());
  // As with the looks, the shared random state must be the same after the calls as before them.
  EXPECT_TRUE(engine::Random::GetState() == before);
}

TEST(EconomySettings, LevelSettingsComeFromTheShippedResource) {
  const auto& all = EconomySettings::GetAllLevelSettings();
  // One entry for each of the levels counted by actualLevelsCount; adding a level means changing
  // both.
  EXPECT_EQ(all.size(), 84u);
  std::optional<LevelSettings> first = EconomySettings::GetLevelSettings(1);
  // Asserted rather than expected, because the lines below dereference the optional. The same goes
  // for the size of starTime before it is indexed.
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->levelName, "Level 1");
  ASSERT_EQ(first->starTime.size(), 3u);
  // The three limits rise strictly, so entry 0 is the hardest to meet and no two stars share a
  // limit.
  EXPECT_LT(first->starTime[0], first->starTime[1]);
  EXPECT_LT(first->starTime[1], first->starTime[2]);
  // The limit is a multiple of 1000.
  EXPECT_EQ(first->starTime[0] % 1000, 0);
  // The lookup does not apply the level mapping: 85 has no settings of its own, although
  // GetActualLevelID turns it into 37. Callers have to map the level first.
  EXPECT_FALSE(EconomySettings::GetLevelSettings(85).has_value());

  // A level screen's bundle keeps what it was given.
  LevelDetails details(
      LevelDetails::State::availableForBuy, *first, UserLevelData(1, 1),
      LevelRewards(EconomySettings::levelFinishReward, EconomySettings::levelStarReward,
                   EconomySettings::levelNewRecordReward),
      EconomySettings::GetLevelCost(1), 1);
  EXPECT_EQ(details.GetSettings().levelName, "Level 1");
  // The star reward is the second of the three amounts passed in. Mixed up with the finish reward,
  // it would be 50.
  EXPECT_EQ(details.GetRewards().star, 250);
}

}  // namespace
}  // namespace game
