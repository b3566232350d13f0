// The campaign level's finish on the game's own interface and a stepped clock: the coin reward,
// the keys (the lockers at three, a run adding at most one), the normal level's timeline that
// collects by itself, the bonus level's claim paid by a ticket, an ad or the fake-ads switch or
// declined, the lives offer, the developer multipass, and the end step that grants, unlocks,
// saves and continues once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/Economy.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/MediatorManager.h"
#include "src/rewards/MediatorGameFinish.h"
#include "src/services/upper/AdController.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/ScreenFinish.h"
#include "tests/rewards/FinishFixture.h"

namespace game {
namespace {

constexpr int NORMAL_LEVEL = 3;
constexpr int BONUS_LEVEL = 8;
// One frame of slack on each side of a timed step.
constexpr double FRAME = 1.0 / 60.0;

class MediatorGameFinishTest : public testing::FinishFixture {};

TEST_F(MediatorGameFinishTest, TheRewardIsTenCoinsPerCoinAndNeverLessThanTen) {
  struct Case {
    int collected;
    int reward;
  };
  for (const Case c : {Case{0, 10}, Case{1, 10}, Case{7, 70}, Case{25, 250}}) {
    SCOPED_TRACE("coins collected: " + std::to_string(c.collected));
    // The fixture lives through the whole loop, so the counter and the recorded events are emptied
    // for each case; otherwise the single-event check below would count the earlier finishes too.
    continuations = 0;
    analytics->designEvents.clear();
    // The reward is ten times the coins collected with a floor of ten: 0 and 1 both give 10, 7
    // gives 70. The cases share one economy, so the balance climbs by 10, 10, 70 and 250 and has
    // to be compared with the one read just before each finish.
    const int before = economy.GetCoins();
    Finish(NORMAL_LEVEL, c.collected, 0);
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_EQ(economy.GetCoins(), before + c.reward) << "a normal level collects it unmultiplied";
    ASSERT_TRUE(MediatorGameFinish::LastFinish());
    EXPECT_EQ(MediatorGameFinish::LastFinish()->rewardCoins, c.reward);
    EXPECT_FALSE(MediatorGameFinish::LastFinish()->bonus);
    EXPECT_EQ(Sent("Resources:Coin:Earn:LevelFinish_Collect:").size(), 1u);
    EXPECT_TRUE(Sent("Resources:Coin:Earn:LevelFinish_RVMultiplied:").empty());
    RunFor(0.1);
  }
}

// Two numbers part ways here. keysCount is held plus collected, capped at three: 2 held and 3
// collected show 3. The balance takes at most one key from the run, so 0 held and 2 collected show
// 2 but end at 1. At three the lockers consume the keys and the balance ends at 0, even when all
// three were held before the run.
TEST_F(MediatorGameFinishTest, KeysReachingThreeOpenTheLockersAndARunAddsAtMostOne) {
  struct Case {
    int held;
    int collected;
    int keysCount;
    bool lockers;
    int keysAfter;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, false, 0}, {0, 1, 1, false, 1}, {0, 2, 2, false, 1}, {1, 1, 2, false, 2},
      {2, 1, 3, true, 0},  {1, 2, 3, true, 0},  {3, 0, 3, true, 0},  {2, 3, 3, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held) + ", collected " + std::to_string(c.collected));
    continuations = 0;
    Hold(c.held, 5);
    MediatorGameFinish* finish = Finish(NORMAL_LEVEL, 2, c.collected);
    // Stopping at the window catches the flow after it has counted the keys and before its end
    // step touches the balance.
    ASSERT_TRUE(RunUntilWindow(Normal()));
    EXPECT_EQ(finish->keysCount, c.keysCount);
    EXPECT_EQ(finish->consumedKeys, c.lockers);
    EXPECT_EQ(economy.GetKeys(), c.held) << "the run's keys stay out of the balance until the end";
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_EQ(economy.GetKeys(), c.keysAfter);
    EXPECT_EQ(MediatorGameFinish::LastFinish()->keysCount, c.keysCount);
    RunFor(0.1);
  }
}

TEST_F(MediatorGameFinishTest, ANormalLevelCollectsByItselfOnTheUnscaledClock) {
  // The game's time scale plays no part: every wait is unscaled.
  engine::Time::SetTimeScale(0.25f);
  const int lastUnlocked = economy.GetLastUnlockedLevel();
  MediatorGameFinish* finish = Finish(NORMAL_LEVEL, 4, 0);
  EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelFinish);
  ASSERT_TRUE(RunUntilWindow(Normal()));
  const double shown = Now() - startedAt;
  // The pause completes a frame or more later, then 1.8 s, then the finish completes.
  EXPECT_GT(shown, 1.8);
  // Four frames of room put the limit at about 1.87 s. At a time scale of 0.25 a scaled pause
  // would need 7.2 s and miss it.
  EXPECT_LT(shown, 1.8 + 4 * FRAME);
  EXPECT_FALSE(Normal()->buttonClaim->isVisible) << "a normal level never offers the claim";
  EXPECT_FALSE(Normal()->buttonContinue->isVisible);
  EXPECT_EQ(finish->EarnedCoins(), 0);

  // Earned and granted are two steps: the 4 coins become 40 in EarnedCoins at the collect, while
  // the economy still reads 0 until the end step. Code that reads the balance while the window is
  // up sees the old one.
  RunFor(0.2 + FRAME);
  EXPECT_EQ(finish->EarnedCoins(), 40) << "collected 0.2 s after the window showed";
  EXPECT_EQ(economy.GetCoins(), 0) << "granted only at the end";

  ASSERT_TRUE(RunUntilContinued());
  // The stream 0.3 s after the collect, the window closed 1.2 s after the stream, pachinko
  // (continuing at once for now) then the end.
  EXPECT_NEAR(*continuedAt - startedAt - shown, 0.2 + 0.3 + 1.2, 3 * FRAME);
  EXPECT_FALSE(Normal()->isVisible);
  EXPECT_EQ(economy.GetCoins(), 40);
  EXPECT_EQ(economy.GetLastUnlockedLevel(), lastUnlocked + 1);
  EXPECT_EQ(continuations, 1);
  RunFor(1);
  EXPECT_EQ(continuations, 1) << "the continuation runs once";
  EXPECT_FALSE(flow.Get()) << "the flow ended itself";
  EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
}

TEST_F(MediatorGameFinishTest, ANormalLevelsCollectedBlockSitsClearOfTheTitleAndLevelGroup) {
  Finish(NORMAL_LEVEL, 4, 0);
  ASSERT_TRUE(RunUntilWindow(Normal()));
  RunFor(FRAME);
  // Vertical extents on the canvas, lowest first.
  const auto span = [](const engine::Component* part) {
    const auto* rect =
        part ? part->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // An absent part or transform gives an empty span at 0. The size check on the block then fails
    // the test instead of letting nothing overlap nothing.
    if (!rect) return std::pair<float, float>{0, 0};
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    // The list form of minmax returns copies, so the pair outlives the array of corners. Taking
    // all four finds the lowest and the highest in whatever order they come.
    return std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  };
  const auto block = span(Normal()->rewardContainer.Get());
  ASSERT_LT(block.first, block.second) << "the collected block has a size";
  for (const engine::Component* above :
       {static_cast<const engine::Component*>(Normal()->titleLabel.Get()),
        static_cast<const engine::Component*>(Normal()->levelsGroupDisplay.Get())}) {
    ASSERT_NE(above, nullptr);
    SCOPED_TRACE(above->GetGameObject()->GetName());
    const auto other = span(above);
    // Two spans are clear when one ends at or below the start of the other: 10..20 and 20..30 only
    // touch and pass, 10..21 and 20..30 overlap.
    EXPECT_TRUE(block.second <= other.first || other.second <= block.first)
        << "the block " << block.first << ".." << block.second << " overlaps " << other.first
        << ".." << other.second;
  }
}

// A second Economy is filled from storage, since the one the flow changed would show the same
// numbers even if nothing had been saved. Three coins give 30, and a single key stays below the
// lockers' three.
TEST_F(MediatorGameFinishTest, TheEndUnlocksTheNextLevelAndSavesIt) {
  const int lastUnlocked = economy.GetLastUnlockedLevel();
  Hold(0, 5);
  Finish(NORMAL_LEVEL, 3, 1);
  ASSERT_TRUE(RunUntilContinued());
  // What the next launch reads.
  Economy again;
  again.Init();
  EXPECT_EQ(again.GetLastUnlockedLevel(), lastUnlocked + 1);
  EXPECT_EQ(again.GetCoins(), 30);
  EXPECT_EQ(again.GetKeys(), 1);
  ASSERT_EQ(publisher->levelNotices.size(), 1u);
  EXPECT_EQ(publisher->levelNotices[0].kind, "completed");
  EXPECT_EQ(publisher->levelNotices[0].levelId, NORMAL_LEVEL);
  EXPECT_FALSE(publisher->levelNotices[0].withCallback);
}

// How a bonus level's claim is paid, and what each way grants.
struct ClaimCase {
  const char* name;
  int rvTickets;
  bool fakeAds;
  // It is true in the first two cases as well, to show that a held ticket or the switch is used
  // ahead of a ready ad.
  bool adReady;
  // The network's answer to the ad, when one is shown.
  bool rewarded;
  // Declined with "NO THANKS" after the claim did not grant.
  bool decline;
  // Five collected coins are worth 50; box 0 doubles a granted claim to 100, and a decline leaves
  // the 50.
  int coins;
  const char* context;
  int ticketsAfter;
  // Unscaled seconds from the claim to the continuation.
  double claimToEnd;
};

TEST_F(MediatorGameFinishTest, ABonusLevelsClaimByTicketAdOrFakeAdsOrItsDecline) {
  // 0.5 + 1.3 + 1.2 s: the count-up runs beside the pause.
  constexpr double GRANTED = 3.0;
  // 0.3 + 1.0 s.
  constexpr double DECLINED = 1.3;
  // The ticket takes 0.85 s before the same 3.0 s that a direct grant needs. A time of -1 leaves
  // the span from the claim unchecked; the declined cases are timed from the decline instead.
  const std::vector<ClaimCase> cases = {
      {"a held ticket pays", 2, false, true, false, false, 100, "LevelFinish_RVMultiplied", 1,
       0.85 + GRANTED},
      {"the fake-ads switch grants at once", 0, true, true, false, false, 100,
       "LevelFinish_RVMultiplied", 0, GRANTED},
      {"a rewarded ad", 0, false, true, true, false, 100, "LevelFinish_RVMultiplied", 0, -1},
      {"an ad closed without reward, then declined", 0, false, true, false, true, 50,
       "LevelFinish_Collect", 0, -1},
      {"no way to pay, then declined", 0, false, false, false, true, 50, "LevelFinish_Collect", 0,
       -1},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    continuations = 0;
    analytics->designEvents.clear();
    ads->shownRewarded.clear();
    Hold(0, 5, c.rvTickets);
    economy.Debug_GetUserInvetory().coins = 0;
    AdController::debugYESADS = c.fakeAds;
    ads->rewardedReady = c.adReady;

    MediatorGameFinish* finish = Finish(BONUS_LEVEL, 5, 0);
    ASSERT_TRUE(RunUntilWindow(Bonus()));
    EXPECT_TRUE(finish->isBonusLevel);
    EXPECT_TRUE(Bonus()->buttonClaim->isVisible) << "a bonus level waits for the player";
    // A normal level would have continued 1.7 s after its window, so three quiet seconds show that
    // the bonus level really waits.
    RunFor(3);
    EXPECT_EQ(continuations, 0);
    EXPECT_EQ(finish->EarnedCoins(), 0);

    const double claimedAt = Now();
    // The ball over box 0 (x2) when the claim is pressed.
    ASSERT_TRUE(Bonus()->miniGameBonusBoxes);
    Bonus()->miniGameBonusBoxes->SetHorizontalMoveValue(1);
    Bonus()->OnButtonClaim();
    // The ball drops into the box before the claim is asked.
    RunFor(ScreenFinish::BOXES_CLAIM_DELAY + 2 * FRAME);
    EXPECT_EQ(finish->currentAdPlacement, AdPlacement::Level_Complete);
    // Just the cases with no switch, no ticket and a ready ad reach the network. The flow then
    // waits for its answer: a reward with the close, or a close alone. After either one the
    // session status must read LevelFinish.
    if (!c.fakeAds && c.rvTickets == 0 && c.adReady) {
      EXPECT_TRUE(finish->waitingForEarningsMultiplier);
      EXPECT_EQ(ads->shownRewarded, std::vector<std::string>{"Level_Complete"});
      if (c.rewarded) {
        NetworkRewardsAndCloses("Level_Complete");
      } else {
        ads->OnRewardedClosed.Raise();
        RunFor(1);
      }
      EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::LevelFinish);
    }
    if (c.decline) {
      RunFor(0.5);
      EXPECT_EQ(finish->EarnedCoins(), 0) << "a claim that did not grant grants nothing";
      Bonus()->OnButtonContinue();
      EXPECT_FALSE(finish->waitingForEarningsMultiplier) << "a later reward grants nothing";
    }
    // For a declined claim no time has passed since OnButtonContinue, so this is the moment of the
    // decline.
    const double askedAt = Now();
    ASSERT_TRUE(RunUntilContinued());
    if (c.claimToEnd > 0) {
      EXPECT_NEAR(*continuedAt - claimedAt, ScreenFinish::BOXES_CLAIM_DELAY + c.claimToEnd,
                  3 * FRAME);
    } else if (c.decline) {
      EXPECT_NEAR(*continuedAt - askedAt, DECLINED, 3 * FRAME);
    }
    EXPECT_EQ(economy.GetCoins(), c.coins);
    EXPECT_EQ(economy.GetRVTickets(), c.ticketsAfter);
    EXPECT_EQ(Sent(std::string("Resources:Coin:Earn:") + c.context + ":").size(), 1u);
    // The record keeps the box the ball was in even when the claim was declined: the multiplier
    // reads 2 although just 50 coins were granted.
    EXPECT_EQ(MediatorGameFinish::LastFinish()->multiplier, 2) << "box 0 doubles";
    EXPECT_EQ(MediatorGameFinish::LastFinish()->boxGame, "swing");
    EXPECT_TRUE(MediatorGameFinish::LastFinish()->bonus);
    AdController::debugYESADS = false;
    RunFor(0.1);
  }
}

// The reward arrives between the decline and the continuation, when a flow still listening could
// pay twice or pay the multiplied sum. The decline has ended the wait, so 5 coins stay 50.
TEST_F(MediatorGameFinishTest, ALateRewardAfterTheDeclineGrantsNothing) {
  Hold(0, 5);
  economy.Debug_GetUserInvetory().coins = 0;
  MediatorGameFinish* finish = Finish(BONUS_LEVEL, 5, 0);
  ASSERT_TRUE(RunUntilWindow(Bonus()));
  Bonus()->OnButtonClaim();
  RunFor(ScreenFinish::BOXES_CLAIM_DELAY + 2 * FRAME);
  ASSERT_TRUE(finish->waitingForEarningsMultiplier);
  // The ad closes without its reward; the window takes the decline again.
  ads->OnRewardedClosed.Raise();
  RunFor(1);
  EXPECT_FALSE(Bonus()->lockButtons);
  Bonus()->OnButtonContinue();
  NetworkRewardsAndCloses("Level_Complete");
  ASSERT_TRUE(RunUntilContinued());
  EXPECT_EQ(economy.GetCoins(), 50) << "collected once, not multiplied";
  EXPECT_TRUE(Sent("Resources:Coin:Earn:LevelFinish_RVMultiplied:").empty());
}

// The offer is what is missing to five lives: 2 lives offer 3, none offer 5, and a full 5 offer
// nothing and keep the offer hidden. Lives are filled by the granted claim alone, so a decline at
// 2 leaves 2.
TEST_F(MediatorGameFinishTest, TheClaimRefillsTheLivesItOffers) {
  struct Case {
    int lives;
    bool claim;
    int offer;
    int livesAfter;
  };
  for (const Case c :
       {Case{5, true, 0, 5}, Case{2, true, 3, 5}, Case{2, false, 3, 2}, Case{0, true, 5, 5}}) {
    SCOPED_TRACE("lives " + std::to_string(c.lives) + (c.claim ? ", claimed" : ", declined"));
    continuations = 0;
    Hold(0, c.lives);
    AdController::debugYESADS = true;
    MediatorGameFinish* finish = Finish(BONUS_LEVEL, 1, 0);
    ASSERT_TRUE(RunUntilWindow(Bonus()));
    EXPECT_EQ(finish->rewardLives, c.offer);
    ASSERT_NE(Bonus()->refillOffer.Get(), nullptr);
    EXPECT_EQ(Bonus()->refillOffer->GetGameObject()->IsActiveSelf(), c.offer > 0);
    if (c.offer > 0) {
      EXPECT_EQ(Bonus()->refillOfferLabel->GetText(), "+" + std::to_string(c.offer));
    }
    if (c.claim) {
      Bonus()->OnButtonClaim();
    } else {
      RunFor(2.1);
      Bonus()->OnButtonContinue();
    }
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_EQ(economy.GetLives(), c.livesAfter);
    AdController::debugYESADS = false;
    RunFor(0.1);
  }
}

// One key held and two collected make three and open the lockers on a normal level. Here no window
// shows, the balance gets the run's one key and ends at 2, and the next level is still unlocked
// and saved.
TEST_F(MediatorGameFinishTest, MultipassGoesStraightToTheEnd) {
  DeveloperFlags::Get().multipass = true;
  const int lastUnlocked = economy.GetLastUnlockedLevel();
  Hold(1, 5);
  Finish(BONUS_LEVEL, 9, 2);
  ASSERT_TRUE(RunUntilContinued());
  EXPECT_NEAR(*continuedAt - startedAt, 1.8, 4 * FRAME);
  EXPECT_FALSE(Bonus()->isVisible) << "no window";
  EXPECT_EQ(economy.GetCoins(), 0) << "no coin reward is computed";
  EXPECT_EQ(economy.GetKeys(), 2) << "one key for the run";
  EXPECT_EQ(economy.GetLastUnlockedLevel(), lastUnlocked + 1);
  Economy again;
  again.Init();
  EXPECT_EQ(again.GetLastUnlockedLevel(), lastUnlocked + 1) << "saved";
}

// The flow is in the manager's list and the overlay is on by the time Finish returns; once the
// continuation has run, the list is empty again.
TEST_F(MediatorGameFinishTest, TheFlowIsListedWhileItRunsAndFreezesTheBall) {
  Finish(NORMAL_LEVEL, 1, 0);
  const auto& listed = shared.mediatorManager->DebugGetMediators();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Get(), flow.Get());
  EXPECT_TRUE(shared.UI->overlay->GetGameObject()->IsActiveSelf()) << "touches are blocked";
  ASSERT_TRUE(RunUntilContinued());
  EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Two claims are made in one window. The first has no ticket, no switch and no ready ad, so it
// ends without a grant and must leave the window usable. The second finds an ad and pays by the
// box the ball has lain in since the first.
TEST_F(MediatorGameFinishTest, TheBoxUnderTheBallPaysAndAClaimThatCannotStartUnlocksTheWindow) {
  Hold(0, 5);
  economy.Debug_GetUserInvetory().coins = 0;
  ads->rewardedReady = false;
  MediatorGameFinish* finish = Finish(BONUS_LEVEL, 5, 0);
  ASSERT_TRUE(RunUntilWindow(Bonus()));
  MiniGameBonusBoxes* boxes = Bonus()->miniGameBonusBoxes.Get();
  ASSERT_NE(boxes, nullptr) << "the bonus window borrows the registry's box game";
  EXPECT_TRUE(boxes->GetGameObject()->IsActiveInHierarchy());
  // The middle box, x5.
  boxes->SetHorizontalMoveValue(0);
  Bonus()->OnButtonClaim();
  EXPECT_TRUE(Bonus()->lockButtons);
  RunFor(ScreenFinish::BOXES_CLAIM_DELAY + 2 * FRAME);
  EXPECT_EQ(finish->currentAdPlacement, AdPlacement::Level_Complete);
  EXPECT_TRUE(ads->shownRewarded.empty()) << "no ad to show";
  EXPECT_FALSE(Bonus()->lockButtons) << "the player can claim again or decline";
  EXPECT_TRUE(Bonus()->buttonClaim->isVisible);
  EXPECT_TRUE(Bonus()->buttonContinue->isVisible);
  EXPECT_EQ(finish->EarnedCoins(), 0);

  ads->rewardedReady = true;
  // The test does not move the ball again: after two more seconds it must still count as x5, so
  // the 50 coins pay 250 on the second claim.
  RunFor(2);
  EXPECT_EQ(boxes->multiplier(), 5) << "the ball stays in its box";
  Bonus()->OnButtonClaim();
  RunFor(ScreenFinish::BOXES_CLAIM_DELAY + 2 * FRAME);
  ASSERT_EQ(ads->shownRewarded, std::vector<std::string>{"Level_Complete"});
  NetworkRewardsAndCloses("Level_Complete");
  ASSERT_TRUE(RunUntilContinued());
  EXPECT_EQ(economy.GetCoins(), 50 * 5);
  EXPECT_EQ(MediatorGameFinish::LastFinish()->multiplier, 5);
  EXPECT_EQ(MediatorGameFinish::LastFinish()->boxGame, "swing");
  EXPECT_FALSE(boxes->GetGameObject()->IsActiveInHierarchy()) << "hidden with the window";
}

TEST_F(MediatorGameFinishTest, ANormalLevelHasNoBoxGame) {
  Hold(0, 5);
  Finish(NORMAL_LEVEL, 2, 0);
  ASSERT_TRUE(RunUntilContinued());
  EXPECT_EQ(MediatorGameFinish::LastFinish()->boxGame, "none");
  EXPECT_FALSE(shared.UI->miniGameBonusBoxes->GetGameObject()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
