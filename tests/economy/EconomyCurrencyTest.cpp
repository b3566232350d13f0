// The economy's life cycle and currencies: start-up over the stored record, saving that survives a
// crash, the six currencies with their caps, their events and the skip-ticket flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Counters.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/GameTimer.h"
#include "tests/economy/EconomyFixture.h"

namespace game {
namespace {

using engine::Prefs;

// Every amount the three currency events carried during the test.
class EconomyCurrencyTest : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    // The order matters: TearDown removes each token by its index here. The callbacks write into
    // this fixture, so they must be gone before it is destroyed.
    tokens = {GameEvents::OnCoinsEarned().Add([this](int32_t n) { coinsEarned.push_back(n); }),
              GameEvents::OnTicketsEarned().Add([this](int32_t n) { ticketsEarned.push_back(n); }),
              GameEvents::OnTicketsSpent().Add([this](int32_t n) { ticketsSpent.push_back(n); })};
  }
  void TearDown() override {
    GameEvents::OnCoinsEarned().Remove(tokens[0]);
    GameEvents::OnTicketsEarned().Remove(tokens[1]);
    GameEvents::OnTicketsSpent().Remove(tokens[2]);
    EconomyFixture::TearDown();
  }

  // The record as a new launch would read it from the file, ignoring unflushed changes.
  std::unique_ptr<UserInventory> ReadFromDisk() {
    // Closing and reopening replaces the store the economy was using, which is why tests call Init
    // again before they go on changing the record.
    Prefs::Close();
    EXPECT_TRUE(Prefs::Open(StorePath()));
    return UserInventory::CreateInstance();
  }

  std::vector<engine::EventToken> tokens;
  std::vector<int> coinsEarned;
  std::vector<int> ticketsEarned;
  std::vector<int> ticketsSpent;
};

TEST_F(EconomyCurrencyTest, InitReadsTheStoredRecordAndCreatesTheRunTimer) {
  Start([](UserInventory& stored) {
    stored.coins = 777;
    // An old version tells the update in memory from a write to disk: after start-up the live
    // record holds the current version while the file still says 0.0.1.
    stored.appVersion = "0.0.1";
  });
  EXPECT_EQ(economy.GetCoins(), 777);
  EXPECT_EQ(Inventory().appVersion, engine::Application::Version());
  engine::GameObject* timerObject = engine::GameObject::Find(Economy::RUN_TIMER_NAME);
  ASSERT_NE(timerObject, nullptr);
  EXPECT_NE(timerObject->GetComponent<GameTimer>(), nullptr);
  // Start-up changes nothing on disk until the game saves.
  EXPECT_EQ(ReadFromDisk()->appVersion, "0.0.1");
}

TEST_F(EconomyCurrencyTest, SaveAndPurchasesReachTheFileAtOnce) {
  Start([](UserInventory& stored) { stored.coins = 5000; });
  // The ball comes from the table but the price is the test's own; AquireSphere charges what it is
  // given.
  const VantuSphereModels ball = EconomySettings::spheresProgressionCollection[3];
  ASSERT_TRUE(economy.AquireSphere(ball, 350));
  EXPECT_TRUE(ReadFromDisk()->HasSphere(ball));

  economy.Init();
  ASSERT_TRUE(economy.AquireEnvironment(2, 1000));
  EXPECT_TRUE(ReadFromDisk()->HasEnvironment(2));

  economy.Init();
  economy.UnlockNextLevel();
  economy.AddCoins(10);
  // The purchases above reached the file without this call; here the level and the coins are
  // written by an explicit Save.
  economy.Save();
  const auto disk = ReadFromDisk();
  EXPECT_EQ(disk->lastUnlockedLevel, 2);
  // 3660: each Init picked up the balance that the purchase before it had written.
  EXPECT_EQ(disk->coins, 5000 - 350 - 1000 + 10);
}

TEST_F(EconomyCurrencyTest, PlayerNameSavesOnlyWhenItChanges) {
  Start([](UserInventory& stored) { stored.playerName = "Rolly"; });
  const std::string before = Prefs::GetString(UserInventory::STORAGE_KEY);
  Advance(engine::TimeSpan::FromHours(1));  // a save would stamp a new time
  economy.SetPlayerName("Rolly");
  EXPECT_EQ(Prefs::GetString(UserInventory::STORAGE_KEY), before);

  // A changed name reaches the file without a call to Save.
  economy.SetPlayerName("Bouncer");
  EXPECT_EQ(economy.GetPlayerName(), "Bouncer");
  EXPECT_EQ(ReadFromDisk()->playerName, "Bouncer");
}

TEST_F(EconomyCurrencyTest, CoinsEarnOnlyPositiveAmounts) {
  Start([](UserInventory& stored) { stored.coins = 30; });
  // Zero and negative amounts are ignored without an event, so a listener is not told of coins
  // that were never added.
  economy.AddCoins(0);
  economy.AddCoins(-5);
  EXPECT_EQ(economy.GetCoins(), 30);
  EXPECT_TRUE(coinsEarned.empty());
  economy.AddCoins(20);
  EXPECT_EQ(economy.GetCoins(), 50);
  EXPECT_EQ(coinsEarned, std::vector<int>{20});

  // Unlike AddCoins this takes negative amounts, and it stops at 0: 50 - 100 gives 0, not -50.
  economy.Debug_AddCoins(-100);
  EXPECT_EQ(economy.GetCoins(), 0);
  economy.Debug_AddCoins(40);
  EXPECT_EQ(economy.GetCoins(), 40);
  EXPECT_EQ(coinsEarned.size(), 1u);  // the developer menu raises nothing
  // INT32_MIN has no positive counterpart in 32 bits, so code that negated the amount would
  // overflow.
  economy.Debug_AddCoins(INT32_MIN);
  EXPECT_EQ(economy.GetCoins(), 0);
  // A reset gives the starting 10 coins, not an empty purse.
  economy.ResetUserCoins();
  EXPECT_EQ(economy.GetCoins(), 10);
}

// A stored inventory is sealed only against casual edits: counters at the largest int once wrapped
// negative at the next finish, and the next start played level 0.
TEST_F(EconomyCurrencyTest, CountersAtTheirLimitsStopThereInsteadOfWrapping) {
  Start([](UserInventory& stored) {
    stored.lastUnlockedLevel = INT32_MAX;
    stored.lastRaceLevel = INT32_MAX;
    stored.tickets = INT32_MAX;
    stored.coins = INT32_MAX - 5;
  });
  EXPECT_EQ(economy.GetLastUnlockedLevel(), MAX_LEVEL_NUMBER) << "clamped as it is read";
  economy.UnlockNextLevel();
  EXPECT_EQ(economy.GetLastUnlockedLevel(), MAX_LEVEL_NUMBER);
  // The repair must not push the level past the limit either.
  economy.TryFixLastUnlockedLevel();
  EXPECT_EQ(economy.GetLastUnlockedLevel(), MAX_LEVEL_NUMBER);
  economy.AddRaceLevel();
  EXPECT_EQ(economy.GetLastRaceLevel(), MAX_LEVEL_NUMBER);
  economy.AddTickets(7);
  EXPECT_EQ(economy.GetTickets(), INT32_MAX);
  // There is room for 5 more coins, so adding 100 stops at the largest int instead of wrapping
  // negative.
  economy.AddCoins(100);
  EXPECT_EQ(economy.GetCoins(), INT32_MAX);
  // Saving carries the clamped level to the file, which held INT32_MAX until now.
  economy.Save();
  EXPECT_EQ(ReadFromDisk()->lastUnlockedLevel, MAX_LEVEL_NUMBER);
  EXPECT_EQ(ReadFromDisk()->tickets, INT32_MAX);
}

TEST(Counters, SaturateAtTheirCaps) {
  // Nine plus five stops at the cap of 10, a negative amount adds nothing, and a count of 12 over
  // a cap of 10 is not pulled down. In the last row the plain sum would overflow an int before it
  // could be compared with the cap.
  const struct {
    int held, amount, cap, sum;
  } sums[] = {{1, 2, 10, 3},   {9, 5, 10, 10},
              {10, 1, 10, 10}, {12, 1, 10, 12},  // already past a cap: left as it is
              {5, -3, 10, 5},  {INT32_MAX - 1, INT32_MAX, INT32_MAX, INT32_MAX}};
  for (const auto& c : sums) {
    EXPECT_EQ(SaturatingAdd(c.held, c.amount, c.cap), c.sum) << c.held << " + " << c.amount;
  }
  // The true product is 3,000,000,000, above the largest int, 2,147,483,647.
  EXPECT_EQ(SaturatingProduct(10, 300000000), INT32_MAX);
  EXPECT_EQ(SaturatingProduct(10, 7), 70);
  EXPECT_EQ(SaturatingProduct(0, INT32_MAX), 0);
}

// One rule applied to a held count: what it returns and what is held afterwards.
struct CapCase {
  const char* name;
  int held;
  std::function<std::optional<bool>(Economy&)> rule;  // none for rules without a result
  std::optional<bool> expectedResult;
  int expectedHeld;
};

TEST_F(EconomyCurrencyTest, LivesAndKeysStayWithinTheirCaps) {
  Start();
  // These two wrappers give each rule the same signature, so one loop can run them all: this one
  // passes on the bool, the next runs the call and returns no result. In the tables {} stands for
  // that missing result.
  auto result = [](auto call) {
    return [call](Economy& e) -> std::optional<bool> { return call(e); };
  };
  auto none = [](auto call) {
    return [call](Economy& e) -> std::optional<bool> {
      call(e);
      return std::nullopt;
    };
  };
  // Lives stop at 5: 4 + 3 gives 5, and adding INT32_MAX to 2 must not overflow on the way. A
  // count already above the cap stays at 7 instead of being cut to 5.
  const CapCase lives[] = {
      {"AddLife below the cap", 4, result([](Economy& e) { return e.AddLife(); }), true, 5},
      {"AddLife at the cap", 5, result([](Economy& e) { return e.AddLife(); }), false, 5},
      {"AddLives clipped to the cap", 4, none([](Economy& e) { e.AddLives(3); }), {}, 5},
      {"AddLives within the cap", 1, none([](Economy& e) { e.AddLives(3); }), {}, 4},
      {"AddLives negative", 3, none([](Economy& e) { e.AddLives(-1); }), {}, 3},
      {"AddLives huge", 2, none([](Economy& e) { e.AddLives(INT32_MAX); }), {}, 5},
      {"AddLives above the cap already", 7, none([](Economy& e) { e.AddLives(2); }), {}, 7},
      {"ConsumeLife", 1, result([](Economy& e) { return e.ConsumeLife(); }), true, 0},
      {"ConsumeLife at 0", 0, result([](Economy& e) { return e.ConsumeLife(); }), false, 0},
      {"RefillLives from 0", 0, result([](Economy& e) { return e.RefillLives(); }), true, 5},
      {"RefillLives at 5", 5, result([](Economy& e) { return e.RefillLives(); }), false, 5},
  };
  for (const CapCase& c : lives) {
    // SetLives does not apply the cap, which lets the row that starts at 7 be set up at all.
    economy.SetLives(c.held);
    EXPECT_EQ(c.rule(economy), c.expectedResult) << c.name;
    EXPECT_EQ(economy.GetLives(), c.expectedHeld) << c.name;
  }
  // Keys stop at 3. ConsumeKeys spends whatever is held in one go, and its result tells whether
  // there was anything to spend.
  const CapCase keys[] = {
      {"AddKey below the cap", 2, result([](Economy& e) { return e.AddKey(); }), true, 3},
      {"AddKey at the cap", 3, result([](Economy& e) { return e.AddKey(); }), false, 3},
      {"ConsumeKeys spends all", 2, result([](Economy& e) { return e.ConsumeKeys(); }), true, 0},
      {"ConsumeKeys with none", 0, result([](Economy& e) { return e.ConsumeKeys(); }), false, 0},
  };
  for (const CapCase& c : keys) {
    // Written straight to the record, bypassing the rules under test.
    Inventory().keys = c.held;
    EXPECT_EQ(c.rule(economy), c.expectedResult) << c.name;
    EXPECT_EQ(economy.GetKeys(), c.expectedHeld) << c.name;
  }
}

TEST_F(EconomyCurrencyTest, TicketsClipToAnExplicitMaximumAndAlwaysReportTheAmount) {
  Start();
  struct Case {
    int held;
    int amount;
    std::optional<int> maximum;
    int expectedHeld;
    int expectedEvent;
  };
  // The event carries the amount after clipping, not the one asked for: 2 + 5 with a maximum of 3
  // adds 1 and reports 1. With 4 held and a maximum of 3 the clipped amount is 3 - 4 = -1; it is
  // reported, but the count stays at 4. A request for -2 is likewise reported and not applied.
  const Case cases[] = {
      {2, 5, 3, 3, 1},
      {4, 1, 3, 4, -1},  // above the maximum already: nothing added, the event says -1
      {0, 0, {}, 0, 0},
      {3, -2, {}, 3, -2},
      {2, 5, 0, 7, 5},  // 0 means no cap
      {1000, 5, {}, 1005, 5},
      {1000, 5, EconomySettings::GetMaxTickets(), 1005, 5},  // race tickets are uncapped
  };
  for (const Case& c : cases) {
    Inventory().tickets = c.held;
    // Cleared for each row because the check below expects exactly one event per call, even for an
    // amount of 0.
    ticketsEarned.clear();
    if (c.maximum) {
      economy.AddTickets(c.amount, *c.maximum);
    } else {
      economy.AddTickets(c.amount);
    }
    EXPECT_EQ(economy.GetTickets(), c.expectedHeld) << c.held << " + " << c.amount;
    EXPECT_EQ(ticketsEarned, std::vector<int>{c.expectedEvent}) << c.held << " + " << c.amount;
  }
}

TEST_F(EconomyCurrencyTest, ConsumingTicketsNeedsAPositiveAmountThatIsHeld) {
  Start([](UserInventory& stored) { stored.tickets = 1; });
  // Zero, a negative amount and more than is held are refused outright: nothing is spent in part
  // and no event is raised.
  EXPECT_FALSE(economy.ConsumeTickets(0));
  EXPECT_FALSE(economy.ConsumeTickets(-1));
  EXPECT_FALSE(economy.ConsumeTickets(2));
  EXPECT_EQ(economy.GetTickets(), 1);
  EXPECT_TRUE(ticketsSpent.empty());
  EXPECT_TRUE(economy.ConsumeTickets(1));
  EXPECT_EQ(economy.GetTickets(), 0);
  EXPECT_EQ(ticketsSpent, std::vector<int>{1});
}

TEST_F(EconomyCurrencyTest, SkipTicketRulesRaiseWhetherATicketIsHeld) {
  Start([](UserInventory& stored) {
    // Both counts are set here so that the test does not depend on what a new record starts with.
    stored.rvTickets = 0;
    stored.freeSkips = 0;
  });
  std::vector<bool> raised;
  economy.OnRVTicketAvailabilityUpdated.Add([&](bool available) { raised.push_back(available); });
  // Adding nothing still raises the event, with false because no ticket is held.
  economy.AddRVTickets(0);
  EXPECT_EQ(raised, std::vector<bool>{false});
  economy.AddRVTickets(2);
  EXPECT_EQ(economy.GetRVTickets(), 2);
  EXPECT_EQ(raised.back(), true);

  // A spend raises nothing; the next free-skip rule does, before it spends.
  raised.clear();
  // Two tickets allow two spends; the third is refused and leaves the count at 0, not below.
  EXPECT_TRUE(economy.ConsumeRVTicket());
  EXPECT_TRUE(economy.ConsumeRVTicket());
  EXPECT_FALSE(economy.ConsumeRVTicket());
  EXPECT_EQ(economy.GetRVTickets(), 0);
  EXPECT_TRUE(raised.empty());
  // Refused for lack of a free skip, yet the event is still raised, with false because both
  // tickets are spent.
  EXPECT_FALSE(economy.ConsumeFreeSkip());
  EXPECT_EQ(raised, std::vector<bool>{false});

  economy.AddRVTickets(1);
  // A negative amount takes nothing away and does not push the count below 0.
  economy.AddFreeSkips(-3);
  EXPECT_EQ(economy.GetFreeSkips(), 0);
  Inventory().rvTickets = 0;
  raised.clear();
  // Two free skips are now held and the event still says false: its flag speaks of skip tickets
  // alone, which were just set to 0.
  economy.AddFreeSkips(2);
  EXPECT_EQ(economy.GetFreeSkips(), 2);
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_TRUE(economy.ConsumeFreeSkip());
  EXPECT_EQ(economy.GetFreeSkips(), 1);
}

}  // namespace
}  // namespace game
