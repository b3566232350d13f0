// The match-three lockers' flow and record: the row by games played, the prize draws under the
// game's seed, the n-th opened locker showing the row's n-th kind whatever is tapped, the prizes
// of completed kinds, the exit captions and buttons, the claim paid by a ticket, the fake-ads
// switch or an ad, leaving, and "M3Data" as stored, including damaged records.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/MediatorManager.h"
#include "src/rewards/MatchThreeUserData.h"
#include "src/rewards/MediatorMatchThree.h"
#include "src/services/upper/AdController.h"
#include "src/ui/UIMatchThree.h"
#include "tests/events/RewardedFixture.h"

namespace game {
namespace {

using Prize = MatchThreeUserData::PrizeType;

// The window as the flow drives it, recorded.
class RecordingMatchThree : public UIMatchThree {
 public:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
  // Keeps the flow's callbacks so that a test can call them in place of the player's taps.
  void SetActions(ItemSelected item, std::function<void()> claim,
                  std::function<void()> exit) override {
    onItem = std::move(item);
    onClaim = std::move(claim);
    onExit = std::move(exit);
  }
  // Left empty because no test here looks at the initial details.
  void SetInitialDetails(bool) override {}
  void SetPrizeDetails(const std::vector<MatchThreePrize>& p, const std::vector<int>& a) override {
    prizes = p;
    amounts = a;
  }
  void SetItemsDetails(const std::vector<int>& opened, const std::vector<int>& row) override {
    restored = opened;
    shownRow = row;
  }
  void ShowKeys(bool visible, int count, bool) override {
    keysVisible = visible;
    keys = count;
  }
  void ShowButtons(bool showClaim, bool showExit, bool) override {
    claimShown = showClaim;
    exitShown = showExit;
  }
  void SetExitLabels(std::string_view text) override { exitLabel = text; }
  void UnlockItem(int index, int kind, bool completes) override {
    // Appended in opening order, so the position in the list is the opening's number and index is
    // the locker that was tapped.
    unlocked.push_back({index, kind, completes});
  }
  void StartIdleAnimation(float) override { idle = true; }
  void StopIdleAnimation() override { idle = false; }

  struct Unlock {
    int index, kind;
    bool completes;
  };
  ItemSelected onItem;
  std::function<void()> onClaim, onExit;
  // keysVisible and keys start at the opposite of what a spent visit shows, so a check for hidden
  // keys passes only if the flow really made the call.
  bool shown = false, keysVisible = true, claimShown = false, exitShown = false, idle = false;
  int keys = 3;
  std::string exitLabel;
  std::vector<MatchThreePrize> prizes;
  std::vector<int> amounts, restored, shownRow;
  std::vector<Unlock> unlocked;
};

// Runs the real flow against the recording window. The record belongs to the fixture and not to
// the flow, so a second visit in the same test goes on from what the first one left.
class MatchThreeTest : public testing::RewardedFixture {
 protected:
  void SetUp() override {
    RewardedFixture::SetUp();
    shared.mediatorManager = MediatorManager::Create();
    window = engine::GameObject::Create("MatchThree")->AddComponent<RecordingMatchThree>();
  }
  void TearDown() override {
    AdController::debugYESADS = false;
    RewardedFixture::TearDown();
  }

  // Starts a visit on the shared record and clears done, though won keeps its old values until the
  // next exit. The returned pointer is good only while flow holds this visit; another call
  // replaces it.
  MediatorMatchThree* Visit() {
    done = false;
    flow = MediatorMatchThree::Create(shared, *window, record,
                                      [this](VantuSphereModels s, int c, int t, int rv) {
                                        done = true;
                                        // The order is ball, coins, race tickets, ad tickets; the
                                        // comparisons with won depend on it.
                                        won = {static_cast<int>(s), c, t, rv};
                                      });
    return flow.Get();
  }
  void Open(int index) { window->onItem(index); }

  RecordingMatchThree* window = nullptr;
  MatchThreeUserData record;
  engine::Ref<MediatorMatchThree> flow;
  bool done = false;
  std::vector<int> won;
};

TEST_F(MatchThreeTest, RowByGamesPlayedAndTheTablesShape) {
  struct Case {
    int games, row;
  };
  // Row 0 is used for the first game alone, then rows 1 to 10 go round: 10 games give row 10, 11
  // games give row 1 again, and so do 21 and 31.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 5}, Case{10, 10}, Case{11, 1}, Case{12, 2},
                       Case{20, 10}, Case{21, 1}, Case{31, 1}}) {
    EXPECT_EQ(MediatorMatchThree::RowFor(c.games), c.row) << c.games;
  }
  const auto& rows = MediatorMatchThree::Progressions();
  ASSERT_EQ(rows.size(), 11u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 12u);
    // Every kind reaches three, the last of them on the 10th to 12th locker.
    int lastThird = 0;
    for (int kind = 1; kind <= 3; ++kind) {
      int seen = 0;
      for (int i = 0; i < 12; ++i) {
        // seen goes up only for the wanted kind, since the right side is skipped otherwise. The
        // comparison with 3 is true once per kind, so a fourth item does not move lastThird.
        if (row[i] == kind && ++seen == 3) lastThird = std::max(lastThird, i + 1);
      }
      EXPECT_GE(seen, 3);
    }
    // In row 0 the third items fall on lockers 3 (kind 2), 9 (kind 1) and 11 (kind 3), so the last
    // one is at 11.
    EXPECT_GE(lastThird, 10);
  }
}

TEST_F(MatchThreeTest, PrizeDrawsRepeatPerSeedAndRestoreTheGenerator) {
  engine::Random::InitState(99);
  const float expected = engine::Random::Value();
  // Seeded again so that the next value is known to be the expected one. If DrawPrizes left its
  // own seed or position behind, the comparison after it would fail.
  engine::Random::InitState(99);
  MatchThreeUserData a;
  a.gamesPlayed = 4;
  MediatorMatchThree::DrawPrizes(a, 1000000, [] { return VantuSphereModels::none; });
  EXPECT_EQ(engine::Random::Value(), expected) << "the game's own generator is put back";
  MatchThreeUserData b;
  b.gamesPlayed = 4;
  // The same game number without a ball callback: the amounts must match those of the call above,
  // so a missing callback changes none of them.
  MediatorMatchThree::DrawPrizes(b, 1000000, nullptr);
  EXPECT_EQ(a.amountCoins, b.amountCoins);
  EXPECT_EQ(a.amountCoinsBig, b.amountCoinsBig);
  EXPECT_EQ(a.amountTickets, b.amountTickets);
  EXPECT_EQ(a.amountRVTickets, b.amountRVTickets);
  // Rich: the first prize is the drawn cap (the rounded draw is at least 10000); the big prize
  // likewise.
  EXPECT_GE(a.amountCoins, 10000);
  EXPECT_LE(a.amountCoins, 14999);
  EXPECT_GE(a.amountCoinsBig, 25000);
  EXPECT_LE(a.amountCoinsBig, 34999);

  std::set<int> tickets, rvTickets;
  // With nothing owned, both coin prizes sit at their lowest amounts in all thirty games, while
  // the ticket draws still vary with the game number.
  for (int games = 0; games < 30; ++games) {
    MatchThreeUserData poor;
    poor.gamesPlayed = games;
    MediatorMatchThree::DrawPrizes(poor, 0, nullptr);
    EXPECT_EQ(poor.amountCoins, 1000);
    EXPECT_EQ(poor.amountCoinsBig, 5000);
    tickets.insert(poor.amountTickets);
    rvTickets.insert(poor.amountRVTickets);
  }
  // Set equality asks that each amount turns up in thirty games and that no other does.
  EXPECT_EQ(tickets, (std::set<int>{10, 20, 30}));
  EXPECT_EQ(rvTickets, (std::set<int>{1, 2}));

  // An amount of zero stands for not drawn yet. This is what lets a later visit to an unfinished
  // game show the same prizes.
  MatchThreeUserData kept;
  kept.amountCoins = 1234;
  MediatorMatchThree::DrawPrizes(kept, 1000000, nullptr);
  EXPECT_EQ(kept.amountCoins, 1234) << "a drawn amount stays for the whole game";
}

TEST_F(MatchThreeTest, PrizeKindsByGameNumberAndAnAvailableBall) {
  struct Case {
    int games;
    VantuSphereModels ball;
    Prize second, third;
  };
  // Without a ball the third prize is the big coin sum. With one it is the ball, whatever the game
  // number, while the second prize still follows the game number.
  const Case cases[] = {{0, VantuSphereModels::none, Prize::Ticket, Prize::CoinBig},
                        {2, VantuSphereModels::none, Prize::RVticket, Prize::CoinBig},
                        {5, VantuSphereModels::Quastel, Prize::RVticket, Prize::Ball},
                        {6, VantuSphereModels::Quastel, Prize::Ticket, Prize::Ball}};
  for (const Case& c : cases) {
    MatchThreeUserData data;
    data.gamesPlayed = c.games;
    data.prizeSphere = c.ball;
    // Filled in by hand and all different, so an amount paired with the wrong prize kind would
    // show.
    data.amountTickets = 20;
    data.amountRVTickets = 2;
    data.amountCoinsBig = 7000;
    const auto types = MediatorMatchThree::PrizeTypes(data);
    const auto amounts = MediatorMatchThree::PrizeAmounts(data);
    EXPECT_EQ(types[0], Prize::Coin);
    EXPECT_EQ(types[1], c.second) << c.games;
    EXPECT_EQ(types[2], c.third) << c.games;
    EXPECT_EQ(amounts[1], c.second == Prize::Ticket ? 20 : 2);
    // A ball has no amount of its own and counts as one.
    EXPECT_EQ(amounts[2], c.third == Prize::Ball ? 1 : 7000);
  }
}

TEST_F(MatchThreeTest, LockersShowTheRowInOpeningOrderAndTheThirdItemWins) {
  // Row 0: 2, 2, 2, 1, 3, 2, 3, 1, 1, 2, 3, 1 - kind 2 completes on the third locker.
  MediatorMatchThree* visit = Visit();
  ASSERT_TRUE(window->shown);
  EXPECT_EQ(window->shownRow, MediatorMatchThree::Progressions()[0]);
  EXPECT_EQ(window->prizes[1], Prize::Ticket);
  // Tapped out of order on purpose: the kinds must come from the row's first three places, not
  // from places 11, 0 and 5.
  Open(11);
  Open(0);
  EXPECT_EQ(window->exitLabel, "NEXT TIME") << "no kind completed yet";
  Open(5);
  ASSERT_EQ(window->unlocked.size(), 3u);
  EXPECT_EQ(window->unlocked[0].kind, 2) << "whatever locker is tapped";
  EXPECT_FALSE(window->unlocked[1].completes);
  EXPECT_TRUE(window->unlocked[2].completes) << "completion is counted before the opening";
  EXPECT_EQ(visit->earnedTickets, record.amountTickets);
  EXPECT_FALSE(window->keysVisible);
  EXPECT_EQ(window->exitLabel, "FINISH");
  EXPECT_TRUE(window->claimShown && window->exitShown);
  EXPECT_EQ(Sent("MiniGame_MatchThree:Action:MatchedThree1").size(), 1u);
  // Kept in tap order, not sorted, because the n-th entry is the locker that shows the row's n-th
  // kind.
  EXPECT_EQ(record.currentUnlockedItems, (std::vector<int>{11, 0, 5}));

  Open(5);
  EXPECT_EQ(window->unlocked.size(), 3u) << "an opened locker does not open again";
  Open(6);
  EXPECT_EQ(window->unlocked.size(), 3u) << "no key left after the win without a claim";

  AdController::debugYESADS = true;
  // The fake-ads switch pays this claim, so no ad event has to be raised before the keys are
  // checked.
  window->onClaim();
  EXPECT_EQ(visit->keysCount, 3) << "a claim gives three keys, not more";
  EXPECT_FALSE(window->claimShown || window->exitShown);
  // The 4th to 6th: 1, 3, 2 - the sixth item is the fourth of kind 2 and wins nothing.
  Open(1);
  Open(2);
  // Taken before the sixth locker, to show that a fourth item of a completed kind pays nothing
  // more.
  const int tickets = visit->earnedTickets;
  Open(3);
  EXPECT_FALSE(window->unlocked.back().completes);
  EXPECT_EQ(visit->earnedTickets, tickets);
  EXPECT_EQ(visit->keysCount, 0);
  EXPECT_TRUE(window->claimShown && window->exitShown) << "keys used up";
  // Still the caption for a finished kind, although these three lockers completed none: the
  // earlier win counts for the whole visit.
  EXPECT_EQ(window->exitLabel, "FINISH");
}

TEST_F(MatchThreeTest, TheTwelfthLockerOffersOnlyTheExitAndLeavingStartsANewGame) {
  AdController::debugYESADS = true;
  // Row 6: the last kind completes on the twelfth locker.
  record.gamesPlayed = 6;
  MediatorMatchThree* visit = Visit();
  int claims = 0;
  for (int i = 0; i < 12; ++i) {
    Open(i);
    // Claims whenever the window offers it, since twelve lockers need more than the three starting
    // keys. The twelfth is left out so that its buttons can be checked after the loop.
    if (i < 11 && window->claimShown) {
      window->onClaim();
      ++claims;
    }
  }
  EXPECT_EQ(visit->GetMatchedThreeCount(), 3);
  EXPECT_FALSE(window->claimShown);
  EXPECT_TRUE(window->exitShown);
  EXPECT_EQ(window->exitLabel, "FINISH");
  EXPECT_EQ(record.GetUnlockedItemsCount(), 12);
  // The third prize depends on whether a ball was available, so the expected sums are worked out
  // for both cases.
  const bool ball = window->prizes[2] == Prize::Ball;
  const int coins = record.amountCoins + (ball ? 0 : record.amountCoinsBig);
  const int sphere = ball ? static_cast<int>(record.prizeSphere) : 0;
  const int tickets = record.amountTickets;
  // The expected numbers are read above this call, because leaving a won game resets the record
  // for the next one.
  window->onExit();
  ASSERT_TRUE(done);
  EXPECT_EQ(won, (std::vector<int>{sphere, coins, tickets, 0})) << "game 6 pays race tickets";
  EXPECT_EQ(record.gamesPlayed, 7);
  EXPECT_TRUE(record.currentUnlockedItems.empty());
  EXPECT_EQ(record.amountCoins, 0);
  EXPECT_EQ(economy.GetKeysMiniGamesPlayed(), 1);
  EXPECT_FALSE(window->shown);
  // One event for each claim and one more for the exit, which is logged under the same name after
  // a win.
  EXPECT_EQ(Sent("MiniGame_MatchThree:Action:ClaimContinue").size(),
            static_cast<size_t>(claims + 1));
  EXPECT_TRUE(Sent("MiniGame_MatchThree:Action:Exit").empty()) << "leaving logs ClaimContinue";
}

TEST_F(MatchThreeTest, LeavingWithoutACompletedKindKeepsTheGameForTheNextVisit) {
  Visit();
  Open(4);
  Open(7);
  window->onExit();
  ASSERT_TRUE(done);
  EXPECT_EQ(won, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(record.gamesPlayed, 0);
  // With no kind completed the opened lockers stay in the record and the game is not counted as
  // played.
  EXPECT_EQ(record.currentUnlockedItems, (std::vector<int>{4, 7}));
  const int coins = record.amountCoins;
  // A second visit on the same record. It must restore the two lockers and keep the amounts
  // already drawn.
  Visit();
  EXPECT_EQ(window->restored, (std::vector<int>{4, 7}));
  EXPECT_EQ(window->amounts[0], coins) << "the same prizes";
  // First locker of this visit but third of the game: the place in the row is counted from the
  // saved list, so it completes kind 2.
  Open(9);
  EXPECT_TRUE(window->unlocked.back().completes) << "the third kind-2 item of row 0";
}

TEST_F(MatchThreeTest, ClaimByTicketFakeAdsAdOrNoAd) {
  struct Case {
    const char* name;
    int tickets;
    bool fakeAds, adReady, rewarded;
    int keysAfter;
  };
  // The first row has an ad ready as well and still gets its keys with no reward event, so a held
  // ticket goes before an ad.
  const Case cases[] = {{"a held ticket", 1, false, true, false, 3},
                        {"the fake-ads switch", 0, true, true, false, 3},
                        {"a rewarded ad", 0, false, true, true, 3},
                        {"an ad closed early", 0, false, true, false, 0},
                        {"no ad", 0, false, false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record per row; otherwise the lockers opened in the row before would still be there
    // and taps on 0 to 2 would do nothing.
    record = MatchThreeUserData();
    record.gamesPlayed = 1;  // row 1: 3, 1, 3 - no kind completes with three keys
    economy.Debug_GetUserInvetory().rvTickets = c.tickets;
    AdController::debugYESADS = c.fakeAds;
    ads->rewardedReady = c.adReady;
    // The list grows over the whole test, and the check below expects just this row's ad.
    ads->shownRewarded.clear();
    MediatorMatchThree* visit = Visit();
    Open(0);
    Open(1);
    Open(2);
    ASSERT_TRUE(window->claimShown);
    window->onClaim();
    // The placement is set in all five rows, even where no ad is shown or none can start.
    EXPECT_EQ(visit->currentAdPlacement, AdPlacement::MatchThreeClaim);
    // Payment by ticket takes some time, while the fake-ads switch gives the keys at once.
    if (c.tickets > 0) RunFor(1);
    if (!c.fakeAds && c.tickets == 0 && c.adReady) {
      EXPECT_EQ(ads->shownRewarded, std::vector<std::string>{"MatchThreeClaim"});
      if (c.rewarded) {
        NetworkRewardsAndCloses("MatchThreeClaim");
      } else {
        // Closed with no reward raised before it, so the claim must bring no keys.
        ads->OnRewardedClosed.Raise();
        RunFor(1);
      }
      // After the ad has closed, with or without a reward, the session has to be back in the menu
      // state.
      EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
    }
    EXPECT_EQ(visit->keysCount, c.keysAfter);
    EXPECT_EQ(window->claimShown, c.keysAfter == 0) << "a refused claim keeps the buttons";
    window->onExit();
    EXPECT_TRUE(done);
    AdController::debugYESADS = false;
  }
}

TEST_F(MatchThreeTest, TheRecordAsStored) {
  MatchThreeUserData fresh;
  fresh.Save();
  // Compares the whole text, so the names, their order and the lack of spaces are fixed too. The
  // ball is stored as its number, and none is 0.
  EXPECT_EQ(UserPrefs::GetString(MatchThreeUserData::STORAGE_KEY, ""),
            R"({"gamesPlayed":0,"currentUnlockedItems":[],"amountCoins":0,"amountCoinsBig":0,)"
            R"("amountTickets":0,"amountRVTickets":0,"prizeSphere":0})");

  // A visit of two lockers, saved by the caller after it.
  record = MatchThreeUserData::GetInstance();
  Visit();
  Open(3);
  Open(8);
  window->onExit();
  record.Save();
  // The amounts are drawn and so are taken from the record, but the opened list is written out:
  // lockers 3 and 8 complete no kind in row 0, so leaving keeps them.
  const std::string expected = R"({"gamesPlayed":0,"currentUnlockedItems":[3,8],"amountCoins":)" +
                               std::to_string(record.amountCoins) + R"(,"amountCoinsBig":)" +
                               std::to_string(record.amountCoinsBig) + R"(,"amountTickets":)" +
                               std::to_string(record.amountTickets) + R"(,"amountRVTickets":)" +
                               std::to_string(record.amountRVTickets) + R"(,"prizeSphere":)" +
                               std::to_string(static_cast<int>(record.prizeSphere)) + "}";
  EXPECT_EQ(UserPrefs::GetString(MatchThreeUserData::STORAGE_KEY, ""), expected);
}

TEST_F(MatchThreeTest, MissingAndDamagedRecords) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no key
    std::vector<int> opened;
    int games, coins;
    bool logged;
  };
  // A valid list has at most twelve different entries from 0 to 11. A list that breaks this is
  // dropped together with the amounts, while the games played survive. A missing or null list
  // counts as empty, keeps the coins and logs nothing. Text that is not JSON gives a fresh record.
  const Case cases[] = {
      {"no record", nullptr, {}, 0, 0, false},
      {"no list", R"({"gamesPlayed":4,"amountCoins":1500})", {}, 4, 1500, false},
      {"a null list",
       R"({"gamesPlayed":4,"currentUnlockedItems":null,"amountCoins":1500})",
       {},
       4,
       1500,
       false},
      {"a good list",
       R"({"gamesPlayed":2,"currentUnlockedItems":[1,2],"amountCoins":1500})",
       {1, 2},
       2,
       1500,
       false},
      {"an entry out of range",
       R"({"gamesPlayed":2,"currentUnlockedItems":[1,12],"amountCoins":9})",
       {},
       2,
       0,
       true},
      {"a repeated entry",
       R"({"gamesPlayed":2,"currentUnlockedItems":[3,3],"amountCoins":9})",
       {},
       2,
       0,
       true},
      {"thirteen entries",
       R"({"gamesPlayed":7,"currentUnlockedItems":[0,1,2,3,4,5,6,7,8,9,10,11,0],"amountCoins":9})",
       {},
       7,
       0,
       true},
      {"not JSON", "{gamesPlayed", {}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) {
      UserPrefs::SetString(MatchThreeUserData::STORAGE_KEY, c.text);
    } else {
      // The key has to be removed and not just left alone, since an earlier test step may have
      // stored a record under it.
      UserPrefs::DeleteKey(MatchThreeUserData::STORAGE_KEY);
    }
    // Made anew for each row, so a message from one record is not counted for the next.
    engine::LogCapture log;
    const MatchThreeUserData data = MatchThreeUserData::GetInstance();
    EXPECT_EQ(data.currentUnlockedItems, c.opened);
    EXPECT_EQ(data.gamesPlayed, c.games);
    EXPECT_EQ(data.amountCoins, c.coins);
    // Either level will do; the check is whether anything was reported at all.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error) > 0,
              c.logged);
  }
}

}  // namespace
}  // namespace game
