// Balls and worlds: ownership, selection, purchases, prices and discounts, the world table's
// order, and the level counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

using M = VantuSphereModels;

// Runs the ball, world and level rules of Economy against a prepared record and the static tables
// in EconomySettings. Start takes an optional callback that fills the stored record; the test then
// calls Economy and checks its getters as well as Inventory(), the live record behind them. Tests
// that need known prices call UseCollection after Start, which replaces tables shared by the
// Economy calls that follow. Several tests also write to Inventory() directly to reach states that
// the purchase rules would not produce.
class EconomyCollectionTest : public EconomyFixture {
 protected:
  // A collection the test controls: prices by position, in tier 0 (the tier map is empty).
  void UseCollection(std::vector<M> balls, std::vector<int> prices) {
    // The two lists are matched by position: price i belongs to ball i.
    EconomySettings::spheresProgressionCollection = std::move(balls);
    EconomySettings::spheresPriceCollection = std::move(prices);
  }
};

TEST_F(EconomyCollectionTest, BuyingABallSpendsCoinsOnlyWhenItCan) {
  Start([](UserInventory& stored) {
    stored.coins = 500;
    stored.spheres = {1};
  });
  struct Case {
    M ball;
    int price;
    bool expected;
    int coinsAfter;
  };
  // The rows run in order on one economy, so coins and ownership carry over. Melon is refused at
  // 501 against 500 coins, granted at 0, then refused as owned; Cat takes all 500, which leaves
  // too little for a price of 1.
  const Case cases[] = {
      {M::Quastel, 0, false, 500},  // owned
      {M::Melon, -1, false, 500},  {M::Melon, 501, false, 500},
      {M::Melon, 0, true, 500},   // a free ball is granted
      {M::Melon, 0, false, 500},  // and only once
      {M::Cat, 500, true, 0},     // the exact balance
      {M::Skull, 1, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(economy.AquireSphere(c.ball, c.price), c.expected)
        << static_cast<int>(c.ball) << " for " << c.price;
    EXPECT_EQ(economy.GetCoins(), c.coinsAfter);
  }
  // Purchases are appended in buying order: 3 is Melon and 5 is Cat.
  EXPECT_EQ(Inventory().spheres, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Inventory().GetSpheresCount(), 3);
  EXPECT_EQ(Inventory().GetHighestSphere(), M::Cat);
}

TEST_F(EconomyCollectionTest, SelectionNeedsOwnershipAndRepairsAnUndefinedBall) {
  Start([](UserInventory& stored) {
    stored.spheres = {9, 4};
    stored.selectedSphere = 4;
  });
  EXPECT_FALSE(economy.SelectSphere(M::Skull));
  EXPECT_EQ(economy.GetSelectedSphere(), M::OilSpill);
  EXPECT_TRUE(economy.SelectSphere(M::Baseball));
  EXPECT_EQ(economy.GetCurrentUserSphere().GetModel(), M::Baseball);
  EXPECT_EQ(economy.GetCurrentUserSphere().GetTopSpeed(), 1.0f);
  // Comparing addresses shows that repeated calls return the same object while the selection stays
  // the same.
  EXPECT_EQ(&economy.GetCurrentUserSphere(), &economy.GetCurrentUserSphere());

  // No ball has the number 999. The getter does more than read here: it logs the value and moves
  // the selection to Baseball, number 9, which is both the first and the highest of the owned 9
  // and 4.
  Inventory().selectedSphere = 999;
  engine::LogCapture log;
  EXPECT_EQ(economy.GetSelectedSphere(), M::Baseball);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "undefined sphere model: 999"));

  Inventory().spheres.clear();
  Inventory().selectedSphere = 999;
  EXPECT_FALSE(economy.SelectDefaultSphere());
  EXPECT_EQ(static_cast<int>(economy.GetSelectedSphere()), 999);  // nothing to repair it with
  EXPECT_EQ(Inventory().GetHighestSphere(), M::none);

  Inventory().spheres = {7, 20, 3};
  economy.ResetUserSpheres();
  // Read from the table instead of being written out, so the check holds when the progression
  // starts with another ball.
  const int first = static_cast<int>(EconomySettings::spheresProgressionCollection.front());
  EXPECT_EQ(Inventory().spheres, std::vector<int>{first});
  EXPECT_EQ(Inventory().selectedSphere, first);
}

TEST_F(EconomyCollectionTest, TheEventBallsJoinTheCollectionOnceAtNoCost) {
  Start();
  auto& collection = EconomySettings::spheresProgressionCollection;
  ASSERT_EQ(std::count(collection.begin(), collection.end(), M::RoadTrip), 0);
  const size_t before = collection.size();
  // Until the collection has been checked, an event ball is simply unknown to it: index -1 and
  // price 0, with no failure.
  EXPECT_EQ(economy.GetSphereIndex(M::RoadTrip), -1);
  EXPECT_EQ(economy.GetSpherePrice(M::RoadTrip), 0);

  // This getter runs the check that appends the two event balls. Balls and prices must grow
  // together, or the positions that link them would drift apart.
  const auto& balls = economy.GetSpheresProgression();
  ASSERT_EQ(balls.size(), before + 2);
  EXPECT_EQ(balls[before], M::RoadTrip);
  EXPECT_EQ(balls[before + 1], M::RingsMaster);
  EXPECT_EQ(economy.GetSpheresPrices().size(), before + 2);
  // An int argument is a position in the collection, while an enum argument is a ball; the next
  // line asks by ball.
  EXPECT_EQ(economy.GetSpherePrice(static_cast<int>(before)), 0);
  EXPECT_EQ(economy.GetSpherePrice(M::RingsMaster), 0);
  EXPECT_EQ(economy.GetSphereModelsCount(), static_cast<int>(before + 2));

  // Later runs of the check find them and add nothing; a table that had one gets only the other.
  economy.GetSpheresPrices();
  EXPECT_EQ(collection.size(), before + 2);
  // RingsMaster is already listed at 40 and keeps its place and price; RoadTrip alone is appended,
  // at 0.
  UseCollection({M::Quastel, M::RingsMaster}, {0, 40});
  economy.CheckSpheresProgression();
  EXPECT_EQ(collection, (EconomySettings::SphereList{M::Quastel, M::RingsMaster, M::RoadTrip}));
  EXPECT_EQ(EconomySettings::spheresPriceCollection, (std::vector<int>{0, 40, 0}));
}

TEST_F(EconomyCollectionTest, PricesAndTheirMaximumDiscounts) {
  Start();
  // With no tier map the balls are in tier 0, where the largest discount is half the price but at
  // least 100. Ball8 gives 150 / 2 = 75, raised to 100, so the floor can exceed half the price and
  // even the price itself.
  UseCollection({M::Quastel, M::Ball8, M::Apple, M::OldBall, M::Bling},
                {0, 150, 400, 1001, 1000000});
  struct Case {
    M ball;
    int price;
    int maxDiscount;
  };
  const Case cases[] = {
      {M::Quastel, 0, 100},     // the floor applies to a free ball too
      {M::Ball8, 150, 100},     // 75 raised to the floor
      {M::Apple, 400, 200},     // half in tier 0
      {M::OldBall, 1001, 500},  // 500.5 rounds to the even neighbour
      {M::Bling, 1000000, 0},   // not for sale: no discount
      {M::Skull, 0, 0},         // outside the collection
  };
  for (const Case& c : cases) {
    EXPECT_EQ(economy.GetSpherePrice(c.ball), c.price) << static_cast<int>(c.ball);
    EXPECT_EQ(economy.GetSpherePriceMaxDiscount(c.ball), c.maxDiscount) << static_cast<int>(c.ball);
  }
  // Positions outside the list, above or below, read as 0.
  EXPECT_EQ(economy.GetSpherePrice(99), 0);
  EXPECT_EQ(economy.GetSpherePriceMaxDiscount(-1), 0);
  // Position 4 is the last of the five balls and 5 is one past the end.
  EXPECT_EQ(economy.GetSphereModel(4), M::Bling);
  EXPECT_EQ(economy.GetSphereModel(5), M::none);

  // The other tiers, as the collection's tier map would give them.
  struct TierCase {
    int price;
    int tier;
    int expected;
  };
  // In these rows tier 1 gives a quarter and tiers 2 and up a tenth, with the same floor of 100.
  // 300 in tier 2 gives 30, raised to 100; 2002 / 4 = 500.5 and 2010 / 4 = 502.5 both round to the
  // even neighbour, 500 and 502.
  const TierCase tiers[] = {{1000, 1, 250}, {300, 2, 100},   {5000, 2, 500}, {2002, 1, 500},
                            {2010, 1, 502}, {1000000, 1, 0}, {1005, 3, 100}, {3000, 7, 300}};
  for (const TierCase& t : tiers) {
    EXPECT_EQ(Economy::MaxDiscount(t.price, t.tier), t.expected) << t.price << " tier " << t.tier;
  }
}

TEST_F(EconomyCollectionTest, APriceListShorterThanTheCollectionIsLoggedAndReadsZero) {
  Start();
  // Two balls but one price: index 0 is covered and index 1 is not.
  UseCollection({M::Quastel, M::Ball8}, {0});
  engine::LogCapture log;
  EXPECT_EQ(economy.GetSpherePrice(M::Ball8), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Cannot get sphere price for Ball8: no price at index 1"));
}

TEST(EconomyBallNamesTest, LogsNameEveryBallAndNumberTheRest) {
  // 57 is one past the last named ball and -1 lies below the first. Both come out as plain
  // numbers, so a log line still shows a damaged value.
  const std::pair<int, const char*> cases[] = {
      {0, "none"},        {1, "Quastel"}, {6, "Ball8"},           {19, "RoboBall2"},
      {20, "SoccerBall"}, {21, "Ameoba"}, {28, "ChristmasGlobe"}, {40, "RingsMaster"},
      {42, "RoadTrip"},   {43, "July4"},  {55, "Turkey"},         {56, "SocialMedia"},
      {57, "57"},         {-1, "-1"}};
  for (auto [value, name] : cases) {
    EXPECT_EQ(VantuSphereModelsName(static_cast<M>(value)), name) << value;
  }
}

TEST_F(EconomyCollectionTest, AffordabilityWithAndWithoutDiscounts) {
  Start([](UserInventory& stored) {
    stored.spheres = {1};
    stored.coins = 260;
  });
  // A special ball that is cheap, one owned, then 300 and 1000.
  UseCollection({M::Quastel, M::Boss, M::Apple, M::Melon}, {0, 10, 300, 1000});
  struct Case {
    int coins;
    bool any;
    bool anyDiscounted;
    bool melonDiscounted;
  };
  // Quastel is owned and Boss is special, so the questions about any ball turn on Apple and Melon.
  // 149 misses Apple's discounted 150 by one coin, 300 meets its full price exactly, and Melon
  // needs 1000 - 500 = 500.
  const Case cases[] = {
      {260, false, true, false},  // 300 - 150 = 150 <= 260
      {149, false, false, false},
      {500, true, true, true},  // 1000 - 500
      {300, true, true, false},
  };
  for (const Case& c : cases) {
    Inventory().coins = c.coins;
    // With a bool alone the question is about any ball left to buy; with a model in front it is
    // about that ball.
    EXPECT_EQ(economy.HasCoinsForAquireSphere(false), c.any) << c.coins;
    EXPECT_EQ(economy.HasCoinsForAquireSphere(true), c.anyDiscounted) << c.coins;
    EXPECT_EQ(economy.HasCoinsForAquireSphere(M::Melon, true), c.melonDiscounted) << c.coins;
  }
  Inventory().coins = 100000;
  EXPECT_FALSE(economy.HasCoinsForAquireSphere(M::Quastel, false));  // owned
  EXPECT_FALSE(economy.HasCoinsForAquireSphere(M::Skull, false));    // not in the collection
  EXPECT_TRUE(economy.HasCoinsForAquireSphere(M::Boss, false));      // special, asked directly

  // Owns Quastel, Melon and Apple; ball 4 is not in this collection.
  Inventory().spheres = {1, 3, 4, 10};
  EXPECT_FALSE(economy.HasCoinsForAquireSphere(true));  // only the special ball is left
  // Apple 300 plus Melon 1000, with Quastel at 0 and ball 4 adding nothing. The flag adds the
  // 100000 coins held.
  EXPECT_EQ(economy.GetAllInventoryValue(false), 1300);
  EXPECT_EQ(economy.GetAllInventoryValue(true), 101300);
}

TEST_F(EconomyCollectionTest, WorldsOwnershipSelectionAndPurchase) {
  Start([](UserInventory& stored) {
    stored.environments = {1, 3};
    stored.selectedEnvironment = 3;
    stored.coins = 6000;
  });
  EXPECT_FALSE(economy.SelectEnvironment(2, false));
  EXPECT_EQ(economy.GetSelectedEnvironment(), 3);
  // The second argument lifts the ownership rule for the selection but grants nothing: world 2 is
  // still missing from the owned list checked below.
  EXPECT_TRUE(economy.SelectEnvironment(2, true));  // a world portal
  EXPECT_EQ(economy.GetSelectedEnvironment(), 2);
  EXPECT_TRUE(economy.SelectDefaultEnvironment());
  EXPECT_EQ(economy.GetSelectedEnvironment(), 1);

  // Refused in turn: a world already owned, even at 0; a negative price; and one coin more than
  // the 6000 held.
  EXPECT_FALSE(economy.AquireEnvironment(3, 0));
  EXPECT_FALSE(economy.AquireEnvironment(4, -5));
  EXPECT_FALSE(economy.AquireEnvironment(4, 6001));
  // World 4 costs exactly the 6000 held, as the balance of 0 shows.
  EXPECT_TRUE(economy.AquireEnvironment(4, economy.GetEnvironmentPrice(4)));
  EXPECT_EQ(economy.GetCoins(), 0);
  EXPECT_EQ(Inventory().environments, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Inventory().GetEnvironmentsCount(), 3);

  Inventory().environments.clear();
  EXPECT_FALSE(economy.SelectDefaultEnvironment());
  EXPECT_EQ(economy.GetSelectedEnvironment(), 1);
}

TEST_F(EconomyCollectionTest, TheWorldTableWrapsBothWays) {
  Start();
  const auto& ids = EconomySettings::environments;
  // Ids and positions are different things, so each id is taken to its position and back. The
  // price sits at the same position, and the remainder takes the last world on to the first.
  for (size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    EXPECT_EQ(economy.GetEnvironmentIndex(id), static_cast<int>(i));
    EXPECT_EQ(economy.GetEnvironmentID(static_cast<int>(i)), id);
    EXPECT_EQ(economy.GetEnvironmentPrice(id), EconomySettings::environmentsCost[i]);
    EXPECT_EQ(economy.GetNextEnviromentID(id), ids[(i + 1) % ids.size()]) << id;
    EXPECT_EQ(economy.GetPreviousEnviromentID(economy.GetNextEnviromentID(id)), id);
  }
  EXPECT_EQ(economy.GetNextEnviromentID(ids.back()), ids.front());
  EXPECT_EQ(economy.GetPreviousEnviromentID(ids.front()), ids.back());
  // An unknown world counts as index -1.
  EXPECT_EQ(economy.GetEnvironmentIndex(42), -1);
  EXPECT_EQ(economy.GetEnvironmentPrice(42), 0);
  // From index -1 the next position is 0. The previous one is -2, which wraps to 8 in a table of
  // ten.
  EXPECT_EQ(economy.GetNextEnviromentID(42), ids[0]);
  EXPECT_EQ(economy.GetPreviousEnviromentID(42), ids[8]);
  EXPECT_EQ(economy.GetEnvironmentID(10), 0);
}

TEST_F(EconomyCollectionTest, WorldPortalsStandOnEveryEighthLevelFromNine) {
  // A portal needs (level - 1) to be a multiple of 8 and the level to be at least 9. Levels 1 and
  // -7 meet the first condition (0 and -8) and fail the second; 801 meets both, as 800 = 8 * 100.
  const std::pair<int, bool> cases[] = {{-7, false}, {0, false}, {1, false}, {2, false},
                                        {8, false},  {9, true},  {17, true}, {18, false},
                                        {25, true},  {801, true}};
  for (auto [level, expected] : cases) {
    EXPECT_EQ(Economy::IsEnvironmentPortalLevel(level), expected) << level;
  }
}

TEST_F(EconomyCollectionTest, LevelProgressAndModeCounters) {
  Start([](UserInventory& stored) {
    stored.lastUnlockedLevel = 12;
    // Added out of order, so that the expected 15 can come from the highest level and not from the
    // last one added, 7.
    stored.AddLevel(3, 1);
    stored.AddLevel(15, 1);
    stored.AddLevel(7, 1);
  });
  economy.TryFixLastUnlockedLevel();
  EXPECT_EQ(economy.GetLastUnlockedLevel(), 15);
  Inventory().lastUnlockedLevel = 40;
  economy.TryFixLastUnlockedLevel();
  EXPECT_EQ(economy.GetLastUnlockedLevel(), 40);  // never lowered
  economy.UnlockNextLevel();
  EXPECT_EQ(economy.GetLastUnlockedLevel(), 41);

  // Pointers to members let one loop drive each pair of add and get, with the name used in failure
  // messages.
  struct Counter {
    const char* name;
    void (Economy::*add)();
    int (Economy::*get)() const;
  };
  const Counter counters[] = {
      {"super bonus", &Economy::AddSuperBonusLevel, &Economy::GetLastSuperBonusLevel},
      {"challenge", &Economy::AddChallengeLevel, &Economy::GetLastChallengeLevel},
      {"race", &Economy::AddRaceLevel, &Economy::GetLastRaceLevel},
      {"portal run", &Economy::AddPortalRunLevel, &Economy::GetLastPortalRunLevel},
      {"banana", &Economy::AddBananaLevel, &Economy::GetLastBananaLevel},
      {"airtime", &Economy::AddAirtimeLevel, &Economy::GetLastAirtimeLevel},
      {"rings", &Economy::AddRingsMasterRing, &Economy::GetRingsMasterRings},
  };
  for (size_t i = 0; i < std::size(counters); ++i) {
    // Each counter moves alone: a different number of steps for each shows crossed wires.
    for (size_t step = 0; step <= i; ++step) (economy.*counters[i].add)();
  }
  // The counters are read only after the last one has moved, so a step that landed on the wrong
  // counter cannot go unnoticed. The third one, race, must read 3.
  for (size_t i = 0; i < std::size(counters); ++i) {
    EXPECT_EQ((economy.*counters[i].get)(), static_cast<int>(i + 1)) << counters[i].name;
  }
  // The count goes up by one for each call, whatever the level, while the source keeps the level
  // given last.
  economy.AddBonusPortalLevel(33);
  economy.AddBonusPortalLevel(41);
  EXPECT_EQ(economy.GetLastBonusPortalLevel(), 2);
  EXPECT_EQ(economy.GetLastBonusPortalLevelSource(), 41);
}

}  // namespace
}  // namespace game
