// The pachinko visit with a scripted board (the game's board, its landings and prize hits raised
// by hand): target values, the growing pay per target, claim offers and game ends, prize pairs,
// the piggy payout and its claim, exits, and "PachinkoData" as stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/Button.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/economy/UserInventory.h"
#include "src/economy/UserPrefs.h"
#include "src/foundation/MediatorManager.h"
#include "src/level/PachinkoMachine.h"
#include "src/rewards/MediatorPachinko.h"
#include "src/rewards/PachinkoBoard.h"
#include "src/rewards/PachinkoBoardLayout.h"
#include "src/rewards/PachinkoUserData.h"
#include "src/rewards/PachinkoVisit.h"
#include "src/rewards/PachinkoWindow.h"
#include "src/services/upper/AdController.h"
#include "src/ui/UIPachinko.h"
#include "tests/events/RewardedFixture.h"
#include "tests/rewards/FinishFixture.h"

namespace game {
namespace {

using Prize = PachinkoPrize;

// The window as the flow drives it, recorded.
class RecordingPachinko : public UIPachinko {
 public:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
  // The flow's callbacks are kept, and the tests press buttons by calling them.
  void SetActions(Actions given) override { actions = std::move(given); }
  void SetTargetsCoins(const std::vector<int>& coins) override { targets = coins; }
  void SetIsPrizeAlive(int index, bool alive) override { prizeAlive[index] = alive; }
  void SetPrizeDetails(int index, float progress, PachinkoPrize type, VantuSphereModels,
                       bool animated, bool both) override {
    prizeProgress[index] = progress;
    prizeTypes[index] = type;
    prizeAnimated[index] = animated;
    bothInPiggy = both;
  }
  void SetPiggyCoins(int coins, int prizes, bool, float) override {
    piggyCoins = coins;
    piggyPrizes = prizes;
  }
  void SetProgress(float value) override { progress = value; }
  void ShowButtons(bool showDrop, bool showClaim) override {
    drop = showDrop;
    claim = showClaim;
  }
  void SetClaimAmount(int balls) override { claimAmount = balls; }
  void PlayTargetCoins(int index) override { coinsFrom.push_back(index); }
  void SetPiggyBreakRewards(int coins, int tickets, int rv, VantuSphereModels ball) override {
    // Kept in the order coins, tickets, skip tickets, ball, so a payout of coins alone reads {530,
    // 0, 0, 0}.
    rewards = {coins, tickets, rv, static_cast<int>(ball)};
  }
  void ShowBreakPiggy(bool state) override { breakScreen = state; }
  void ShowBreakButton(bool state) override { breakButton = state; }
  void PlayBreak() override { ++breaks; }

  Actions actions;
  bool shown = false, drop = false, claim = false, breakScreen = false, breakButton = false;
  bool bothInPiggy = false;
  std::vector<int> targets, coinsFrom, rewards;
  bool prizeAlive[2] = {false, false}, prizeAnimated[2] = {false, false};
  float prizeProgress[2] = {0, 0};
  Prize prizeTypes[2] = {Prize::Coins, Prize::Coins};
  int piggyCoins = 0, piggyPrizes = 0, claimAmount = 0, breaks = 0;
  float progress = 0;
};

class PachinkoFlow : public testing::RewardedFixture {
 protected:
  // The base comes first because it provides the shared services, and the manager must be there
  // before a visit is created. The window is a recorder, but the board is built from the game's
  // own layout.
  void SetUp() override {
    RewardedFixture::SetUp();
    shared.mediatorManager = MediatorManager::Create();
    window = engine::GameObject::Create("Pachinko")->AddComponent<RecordingPachinko>();
    engine::GameObject* root = engine::GameObject::Create("Board");
    board = PachinkoBoardLayout::Load().Build(*root->GetTransform());
    board->SetEnabled(true);
  }
  void TearDown() override {
    // The switch is static, so a test that stopped early with it on would hand it to the next one.
    AdController::debugYESADS = false;
    RewardedFixture::TearDown();
  }

  // Each call starts a visit and counts its continuations from 0. Progress passes from one visit
  // to the next through the saved record.
  MediatorPachinko* Visit() {
    continued = 0;
    flow = MediatorPachinko::Create(shared, *window, *board, [this] { ++continued; });
    return flow.Get();
  }
  // The drop button, and the ball's fall: out of the falling list, then its target.
  void Drop() {
    ASSERT_TRUE(window->drop) << "the drop button shows";
    window->actions.drop();
  }
  // Follows the board's own order: the ball is out of the falling list before its target is
  // raised, since the flow may look at that list in the handler. The object is destroyed first,
  // while the list still points to it.
  void Land(int target) {
    ASSERT_FALSE(board->dropping.empty());
    engine::Destroy(board->dropping.front()->GetGameObject());
    board->dropping.erase(board->dropping.begin());
    board->OnTargetReached.Raise(target);
  }
  void DropAndLand(int target) {
    Drop();
    // The flow reacts to a landing over time, so 0.6 s pass before a test reads the offer or the
    // break screen.
    Land(target);
    RunFor(0.6);
  }
  // The switch is on just while the claim is pressed, so it cannot pay for any later claim in the
  // same test.
  void ClaimByFakeAds() {
    AdController::debugYESADS = true;
    window->actions.claim();
    AdController::debugYESADS = false;
  }
  // Loads the record from storage again, which shows what was saved and not what the flow holds in
  // memory.
  PachinkoUserData Stored() const { return PachinkoUserData::GetInstance(); }

  RecordingPachinko* window = nullptr;
  PachinkoBehaviour* board = nullptr;
  engine::Ref<MediatorPachinko> flow;
  int continued = 0;
};

TEST(MediatorPachinkoRules, TargetValuesForOwnedBallsAndLevels) {
  struct Case {
    int owned, level;
    std::vector<int> expected;  // 0: a draw
  };
  std::vector<std::pair<int, int>> draws;
  auto draw = [&draws](int min, int max) {
    draws.emplace_back(min, max);
    // The top of a range is exclusive, as the bounds check below assumes: 7 to 10 gives 9 at most
    // and 60 to 100 gives 99.
    return max - 1;  // the top of the range as the rules write it
  };
  for (const Case& c : {Case{0, 0, {10, 50, 100, 50, 10}}, Case{20000, 30, {90, 330, 670, 330, 90}},
                        Case{3000, 2, {20, 50, 100, 50, 20}},        // 2.5 rounds to 2
                        Case{5000000, 2, {90, 990, 2000, 990, 90}},  // the level caps
                        Case{5000000, 500, {90, 990, 9900, 990, 90}}}) {
    SCOPED_TRACE(c.owned);
    draws.clear();
    // The five values mirror around the middle, so the outer pairs must come from one draw each.
    // In a full pot the draws 9 and 99 give 90, 990 and 9900; at level 2 the middle stops at 2000
    // however many coins are owned.
    const auto values = MediatorPachinko::TargetValues(c.owned, c.level, 10, draw);
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), c.expected);
    for (const auto& [min, max] : draws) {
      // Both ends of each replacement can come: 7..9, 60..99.
      EXPECT_TRUE((min == 7 && max == 10) || (min == 60 && max == 100)) << min << " " << max;
    }
  }
  // A small pot draws nothing.
  draws.clear();
  MediatorPachinko::TargetValues(3000, 2, 10, draw);
  EXPECT_TRUE(draws.empty());
  // The bottom of the draws.
  const auto low =
      MediatorPachinko::TargetValues(5000000, 500, 10, [](int min, int) { return min; });
  // The same pot with the lowest draws: 7 becomes 70, and 60 becomes 600 in the second place and
  // 6000 in the middle.
  EXPECT_EQ(low[0], 70);
  EXPECT_EQ(low[1], 600);
  EXPECT_EQ(low[2], 6000);
}

// The pair follows the count of games won. With no ball left to win, coins take its place, but a
// pair never pays coins twice: at 2 won, Ball and Coins turn into Coins and Tickets.
TEST(MediatorPachinkoRules, PrizeTypesByGamesWonAndBallAvailability) {
  struct Case {
    int won;
    bool ball;
    Prize first, second;
  };
  for (const Case c :
       {Case{0, true, Prize::Ball, Prize::Tickets}, Case{0, false, Prize::Coins, Prize::Tickets},
        Case{1, true, Prize::RVTickets, Prize::Ball},
        Case{1, false, Prize::RVTickets, Prize::Coins}, Case{2, true, Prize::Ball, Prize::Coins},
        Case{3, true, Prize::Tickets, Prize::Ball}, Case{2, false, Prize::Coins, Prize::Tickets}}) {
    SCOPED_TRACE(c.won);
    const auto types = MediatorPachinko::PrizeTypes(c.won, c.ball);
    EXPECT_EQ(types[0], c.first);
    EXPECT_EQ(types[1], c.second);
  }
}

TEST_F(PachinkoFlow, TheFirstVisitStartsAGameAndEachTargetPaysMoreEveryTime) {
  MediatorPachinko* visit = Visit();
  EXPECT_TRUE(window->shown);
  ASSERT_EQ(window->targets.size(), 5u);
  EXPECT_EQ(window->targets, (std::vector<int>{10, 50, 100, 50, 10}));
  EXPECT_FALSE(visit->userData.AllPrizesCollected()) << "a fresh prize pair";
  EXPECT_EQ(Sent("MiniGame_Pachinko:Action:ShowScreen").size(), 1u);
  // The free ball waits once the window is up.
  board->PrepareToDrop(1);
  // The test readies the ball and shows the button itself instead of waiting for the flow's
  // opening to do so.
  window->drop = true;
  DropAndLand(2);
  EXPECT_EQ(visit->userData.piggyCoins, 100);
  EXPECT_EQ(Stored().piggyCoins, 100) << "saved on the landing";
  EXPECT_TRUE(window->claim) << "the claim offer";
  EXPECT_EQ(window->claimAmount, 3);
  // One ball of the ten that make up a game.
  EXPECT_FLOAT_EQ(window->progress, 0.1f);
  ClaimByFakeAds();
  EXPECT_EQ(visit->ballsToDrop, 3);
  EXPECT_EQ(Sent("MiniGame_Pachinko:Action:Drop3X").size(), 1u);
  DropAndLand(2);
  // A target pays its value times the hits it has had in this game, the new one included. Three
  // landings on 100 pay 100, 200 and 300 and leave 600 in the piggy bank.
  EXPECT_EQ(visit->userData.piggyCoins, 100 + 2 * 100) << "the second ball pays twice";
  DropAndLand(2);
  EXPECT_EQ(visit->userData.piggyCoins, 300 + 3 * 100);
  EXPECT_EQ(window->coinsFrom, (std::vector<int>{2, 2, 2}));
}

TEST_F(PachinkoFlow, TheTenthBallEndsTheGameWithoutAClaimOffer) {
  // A game broken off after nine balls, with hits that also add up to nine. The uncollected prize
  // pair and the nine balls make the visit resume it instead of starting afresh.
  PachinkoUserData record = PachinkoUserData::GetInstance();
  record.gamesPlayed = 1;
  record.ballsDropped = 9;
  record.targetsHits = {2, 2, 1, 2, 2};
  record.targetsCoins = {10, 50, 100, 50, 10};
  record.piggyCoins = 500;
  record.prizesCollected = {false, false};
  record.Save();
  MediatorPachinko* visit = Visit();
  EXPECT_EQ(visit->userData.piggyCoins, 500) << "no new game in the middle of one";
  board->PrepareToDrop(1);
  window->drop = true;
  // Cleared by hand, so the check after the landing can only see an offer made for this ball.
  window->claim = false;
  DropAndLand(0);
  EXPECT_FALSE(window->claim);
  EXPECT_TRUE(window->breakScreen);
  // Target 0 had two hits, so the third pays 10 x 3 = 30 on top of the 500.
  EXPECT_EQ(window->rewards, (std::vector<int>{530, 0, 0, 0}));
  const PachinkoUserData stored = Stored();
  // Storage already holds the next game while the break screen is up. From here the 530 coins
  // exist only in this visit, which is why leaving without the claim loses them.
  EXPECT_EQ(stored.gamesPlayed, 2);
  EXPECT_EQ(stored.ballsDropped, 0);
  EXPECT_EQ(stored.piggyCoins, 0) << "the game was reset and saved at its end";
  EXPECT_EQ(stored.GetTargetsHitsSum(), 0);
  // Leaving the piggy bank loses it.
  const int coins = economy.GetCoins();
  window->actions.exit();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Sent("MiniGame_Pachinko:Action:LosePiggy").size(), 1u);
  EXPECT_EQ(economy.GetCoins(), coins);
}

TEST_F(PachinkoFlow, AClaimLateInAGameDropsAllThreeBalls) {
  PachinkoUserData record = PachinkoUserData::GetInstance();
  record.gamesPlayed = 1;
  record.ballsDropped = 7;
  record.targetsCoins = {10, 50, 100, 50, 10};
  record.targetsHits = {1, 2, 1, 2, 1};
  record.prizesCollected = {false, false};
  record.Save();
  MediatorPachinko* visit = Visit();
  board->PrepareToDrop(1);
  window->drop = true;
  DropAndLand(1);  // the eighth
  ASSERT_TRUE(window->claim);
  ClaimByFakeAds();
  // A claim counts from the balls already dropped: 8 + 3 = 11. With the limit left at ten, the
  // game would end on the second claimed ball and the third would be lost.
  EXPECT_EQ(visit->ballsToDropMax, 11);
  DropAndLand(1);
  DropAndLand(1);
  EXPECT_FALSE(window->breakScreen);
  DropAndLand(1);  // the eleventh ends it
  EXPECT_TRUE(window->breakScreen);
  EXPECT_EQ(Stored().gamesPlayed, 2);
}

TEST_F(PachinkoFlow, ABallThatNeverLandsIsGivenUpAndTheGameGoesOn) {
  Visit();
  board->PrepareToDrop(1);
  window->drop = true;
  Drop();
  ASSERT_EQ(board->dropping.size(), 1u);
  // Hold the ball still in the air.
  board->dropping.front()->body->SetIsKinematic(true);
  RunFor(PachinkoBehaviour::BALL_TIMEOUT + 0.5);
  EXPECT_TRUE(board->dropping.empty());
  EXPECT_TRUE(window->claim) << "the claim offer follows, unpaid";
  EXPECT_EQ(flow->userData.piggyCoins, 0);
}

TEST_F(PachinkoFlow, PrizesJoinThePiggyAtThirtyHitsAndPayOnTheClaim) {
  // The pair is drawn at the start of the visit, so the second type is read from the flow.
  MediatorPachinko* visit = Visit();
  const Prize second = visit->userData.prizesTypes[1];
  // The threshold is exact: after 29 hits nothing has changed, and the thirtieth moves the prize
  // into the piggy bank.
  for (int hit = 0; hit < 29; ++hit) board->OnPrizeHit.Raise(1);
  EXPECT_TRUE(visit->userData.piggyPrizes.empty());
  EXPECT_TRUE(board->physicalPrizes[1]->IsActiveSelf());
  board->OnPrizeHit.Raise(1);
  EXPECT_EQ(visit->userData.piggyPrizes, (std::vector<Prize>{second}));
  EXPECT_FALSE(board->physicalPrizes[1]->IsActiveSelf()) << "the element leaves at once";
  EXPECT_FALSE(board->visualPrizes[1]->IsActiveSelf());
  EXPECT_TRUE(window->prizeAnimated[1]);
  EXPECT_FALSE(window->prizeAnimated[0]);
  EXPECT_EQ(window->piggyPrizes, 1);

  // Play the game out and claim the piggy bank.
  visit->userData.ballsDropped = 9;
  board->PrepareToDrop(1);
  window->drop = true;
  DropAndLand(4);
  ASSERT_TRUE(window->breakScreen);
  EXPECT_EQ(visit->piggyRewardTickets, second == Prize::Tickets ? 20 : 0);
  const int coinsBefore = economy.GetCoins();
  AdController::debugYESADS = true;
  // The claim pays the coins at once, before the piggy bank is broken. Breaking it only plays the
  // animation and starts the wait that ends the visit.
  window->actions.claimBreak();
  AdController::debugYESADS = false;
  EXPECT_FALSE(window->breakScreen);
  EXPECT_TRUE(window->breakButton);
  EXPECT_EQ(economy.GetCoins(), coinsBefore + visit->piggyRewardCoins);
  EXPECT_EQ(Sent("MiniGame_Pachinko:Action:BreakPiggy").size(), 1u);
  window->actions.breakPiggy();
  EXPECT_EQ(window->breaks, 1);
  // After 4 s the visit must still be open and after 5.5 s closed, which puts the 5 s between the
  // two checks.
  RunFor(4);
  EXPECT_EQ(continued, 0);
  RunFor(1.5);
  EXPECT_EQ(continued, 1) << "the break ends the visit after 5 s";
}

TEST_F(PachinkoFlow, APrizeBallOwnedMeanwhileIsReplacedAndAnOwnedWonBallPaysNothing) {
  MediatorPachinko* visit = Visit();
  const VantuSphereModels ball = visit->userData.prizeSphere;
  ASSERT_NE(ball, VantuSphereModels::none) << "a fresh store has balls to win";
  EXPECT_EQ(visit->userData.prizesTypes[0], Prize::Ball);
  // The first prize is the ball, so thirty hits put it into the piggy bank, and the exit leaves it
  // there in the saved record.
  for (int hit = 0; hit < 30; ++hit) board->OnPrizeHit.Raise(0);
  window->actions.exit();
  // The player comes to own the ball between two visits, so it may neither be offered again nor be
  // paid out.
  economy.AquireSphere(ball, 0);
  // The prize ball joined the piggy bank and is owned now: nothing for it at the game's end.
  MediatorPachinko* again = Visit();
  EXPECT_NE(again->userData.prizeSphere, ball) << "replaced at the start";
  // The start of the visit has just replaced the owned ball. Putting it back by hand makes the
  // payout itself meet a ball that is already owned.
  again->userData.prizeSphere = ball;
  again->userData.ballsDropped = 9;
  board->PrepareToDrop(1);
  window->drop = true;
  DropAndLand(2);
  EXPECT_EQ(again->piggyRewardSphereModel, VantuSphereModels::none);
}

TEST_F(PachinkoFlow, AClaimWithoutAnAdLeavesTheButtonsAndAClosedAdSetsTheMenuStatus) {
  Visit();
  board->PrepareToDrop(1);
  window->drop = true;
  DropAndLand(2);
  ASSERT_TRUE(window->claim);
  ads->rewardedReady = false;
  // With no ticket, no switch and no ready ad the claim cannot begin. The button must stay, or the
  // player could never try again.
  window->actions.claim();
  EXPECT_TRUE(window->claim);
  EXPECT_EQ(flow->ballsToDrop, 0);
  // With an ad: shown, then closed without reward.
  ads->rewardedReady = true;
  // Set to something other than Menu first, so that the change made after the ad closes can be
  // seen.
  SessionManager::SetSessionStatus(GameSessionStatus::LevelFinish);
  window->actions.claim();
  EXPECT_TRUE(flow->waitingForPachinkoClaimBalls);
  ads->OnRewardedClosed.Raise();
  RunFor(1);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Menu);
  EXPECT_EQ(flow->ballsToDrop, 0);
  // A held skip ticket pays the claim.
  economy.Debug_GetUserInvetory().rvTickets = 1;
  window->actions.claim();
  RunFor(1.5);
  EXPECT_EQ(flow->ballsToDrop, 3);
  EXPECT_EQ(economy.GetRVTickets(), 0);
  // Leaving a game that goes on.
  window->actions.exit();
  EXPECT_EQ(Sent("MiniGame_Pachinko:Action:ExitDrop3x").size(), 1u);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Stored().ballsDropped, 1);
}

TEST_F(PachinkoFlow, TheRecordAsStoredRoundTripsByteForByte) {
  PachinkoUserData fresh;
  fresh.Save();
  // The text is compared as a whole, so the order of the keys and the absence of spaces are part
  // of the stored form.
  EXPECT_EQ(UserPrefs::GetString(PachinkoUserData::STORAGE_KEY, ""),
            R"({"gamesPlayed":0,"allPrizesWonCount":0,"ballsDropped":0,"prizeSphere":0,)"
            R"("prizesHits":[],"prizesTypes":[],"prizesCollected":[],"targetsHits":[],)"
            R"("targetsCoins":[],"piggyCoins":0,"piggyPrizes":[]})");
  const std::string played =
      R"({"gamesPlayed":3,"allPrizesWonCount":1,"ballsDropped":4,"prizeSphere":12,)"
      R"("prizesHits":[7,30],"prizesTypes":[3,0],"prizesCollected":[false,true],)"
      R"("targetsHits":[1,0,2,1,0],"targetsCoins":[20,60,120,60,20],"piggyCoins":380,)"
      R"("piggyPrizes":[0]})";
  UserPrefs::SetString(PachinkoUserData::STORAGE_KEY, played);
  PachinkoUserData read = PachinkoUserData::GetInstance();
  // Prize types are stored as plain numbers, and 0 reads back as Ball. Giving the enum another
  // order would change what existing records mean.
  EXPECT_EQ(read.piggyPrizes, (std::vector<Prize>{Prize::Ball}));
  read.Save();
  EXPECT_EQ(UserPrefs::GetString(PachinkoUserData::STORAGE_KEY, ""), played);
}

TEST_F(PachinkoFlow, MissingShortAndBadRecords) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no key
    int gamesPlayed;
    std::vector<int> targetsCoins;
  };
  for (const Case& c :
       {Case{"missing", nullptr, 0, {0, 0, 0, 0, 0}}, Case{"not json", "{oops", 0, {0, 0, 0, 0, 0}},
        Case{"empty lists", R"({"gamesPlayed":2,"targetsCoins":[]})", 2, {0, 0, 0, 0, 0}},
        Case{"null list", R"({"gamesPlayed":2,"targetsCoins":null})", 2, {0, 0, 0, 0, 0}},
        Case{"short lists",
             R"({"gamesPlayed":4,"prizesHits":[3],"targetsCoins":[1,2,3]})",
             4,
             {0, 0, 0, 0, 0}},
        Case{"long list", R"({"gamesPlayed":5,"targetsCoins":[1,2,3,4,5,6]})", 5, {0, 0, 0, 0, 0}},
        Case{
            "good lists", R"({"gamesPlayed":6,"targetsCoins":[1,2,3,4,5]})", 6, {1, 2, 3, 4, 5}}}) {
    SCOPED_TRACE(c.name);
    // Without this the text of the case before would remain and the missing record would not be
    // missing.
    UserPrefs::DeleteKey(PachinkoUserData::STORAGE_KEY);
    if (c.text) UserPrefs::SetString(PachinkoUserData::STORAGE_KEY, c.text);
    const PachinkoUserData read = PachinkoUserData::GetInstance();
    EXPECT_EQ(read.gamesPlayed, c.gamesPlayed);
    // A list of the wrong length is replaced as a whole, not padded or cut: [1,2,3] gives five
    // zeros and not {1,2,3,0,0}. The rest of the record survives, so gamesPlayed keeps its value.
    EXPECT_EQ(read.targetsCoins, c.targetsCoins);
    EXPECT_EQ(read.prizesHits, (std::vector<int>{0, 0}));
    EXPECT_EQ(read.prizesTypes, (std::vector<Prize>{Prize::Coins, Prize::Coins}));
    // The default is collected, not open: with both prizes marked as done, a fresh record makes
    // the first visit draw a new pair.
    EXPECT_EQ(read.prizesCollected, (std::vector<bool>{true, true}));
    EXPECT_EQ(read.targetsHits, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(read.piggyPrizes.empty()) << "kept as read";
  }
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12, the
// other up to 38. Ordinary rounding would give 13 for the first.
TEST(PachinkoWindow, ThePercentCaptionRoundsHalfToEven) {
  struct Case {
    float progress;
    const char* text;
  };
  for (const Case c : {Case{0, "0%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.1f, "10%"},
                       Case{1, "100%"}}) {
    EXPECT_EQ(PachinkoWindow::PercentText(c.progress), c.text) << c.progress;
  }
}

// The visit as the campaign finish opens it: the machine loaded, its board built and put before
// the window's camera, a real ball dropped through it, and the exit.
class PachinkoVisitTest : public testing::FinishFixture {
 protected:
  // The physics components and the machine are registered before a visit opens, so that the loaded
  // machine can be built with them.
  void SetUp() override {
    FinishFixture::SetUp();
    engine::PhysicsComponents::Register();
    engine::Resources::RegisterComponent<PachinkoMachine>();
  }
};

TEST_F(PachinkoVisitTest, AFreeBallFallsThroughTheBoardAndTheExitCleansUp) {
  int closed = 0;
  engine::Ref<MediatorPachinko> visit = PachinkoVisit::Open(shared, [&closed] { ++closed; });
  ASSERT_NE(visit.Get(), nullptr);
  // The reference goes empty when the board is destroyed, so it can still be asked after the exit,
  // where a plain pointer would dangle.
  engine::Ref<PachinkoBehaviour> board = visit->board;
  auto* window = dynamic_cast<PachinkoWindow*>(visit->window.Get());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GetGameObject()->IsActiveSelf());
  RunFor(1);
  EXPECT_FLOAT_EQ(board->GetTransform()->GetLocalScale().x, 1);
  // The board has to stand ten units in front of the window's camera, wherever that camera is and
  // whichever way it looks.
  const engine::Vector3 ahead = window->theCamera->GetTransform()->GetPosition() +
                                window->theCamera->GetTransform()->Forward() * 10.0f;
  EXPECT_NEAR(engine::Vec3::Distance(board->GetTransform()->GetPosition(), ahead), 0, 1e-3f);
  ASSERT_EQ(board->readyToDrop.size(), 1u) << "one ball waits";
  EXPECT_TRUE(window->buttonDrop->GetTransform()->GetParent()->GetGameObject()->IsActiveSelf());
  // The click goes through the real button, so its wiring to the flow is tested as well, which the
  // recorded window cannot show.
  window->buttonDrop->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(board->dropping.size(), 1u);
  // Waits for up to 10 s of falling. A ball that was given up would also empty the list; the coins
  // in the piggy bank are what prove a landing.
  for (int i = 0; i < 200 && !board->dropping.empty(); ++i) RunFor(0.05);
  EXPECT_TRUE(board->dropping.empty());
  EXPECT_EQ(PachinkoUserData::GetInstance().ballsDropped, 1);
  EXPECT_GT(PachinkoUserData::GetInstance().piggyCoins, 0) << "the ball landed and paid";
  EXPECT_TRUE(window->buttonExit->GetTransform()->GetParent()->GetGameObject()->IsActiveSelf());
  visit->OnExit();
  RunFor(0.1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(board.Get(), nullptr) << "the machine went with its board";
}

}  // namespace
}  // namespace game
