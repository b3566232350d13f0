// The key chests: the rules over seeded draws (where the best prize may be, the cap on specials
// with a draw for every opening, the refill's lives), and one game on the window made in code
// (locked chests, the refill buttons, the ninth chest ending the game by itself, the decline).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "src/economy/EconomySettings.h"
#include "src/rewards/KeyChests.h"
#include "src/rewards/MediatorKeyChests.h"
#include "src/services/upper/AdController.h"
#include "src/ui/ScreenGifts.h"
#include "tests/rewards/FinishFixture.h"

namespace game {
namespace {

using Kind = KeyChests::Opening::Kind;

// Works for whatever has begin and end, so the coin tables can be passed as they are.
bool In(int value, const auto& table) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

// Nine openings of a started game, refilled whenever the keys run out.
std::vector<KeyChests::Opening> PlayAll(KeyChests& game) {
  std::vector<KeyChests::Opening> openings;
  while (game.chestsOpenedCount < KeyChests::CHESTS) {
    // The refill must come before the opening: without a key Open leaves the count as it was, and
    // this loop would not end.
    if (!game.CanOpen()) game.Refill();
    openings.push_back(game.Open());
  }
  return openings;
}

TEST(KeyChestsTest, StartsOnlyWithThreeKeysAndDrawsTheBestPrize) {
  struct Case {
    int held, collected, lives;
    bool runs;
    int keys, rewardLives;
  };
  // Held and collected keys are summed, then held between 0 and 3: 3 + 1 gives 3, -4 + 2 gives 0.
  // The reward is the lives missing up to five, so 2 lives give 3 and 7 lives give 0 instead of a
  // negative number.
  for (const Case& c :
       {Case{0, 2, 5, false, 2, 0}, Case{1, 2, 2, true, 3, 3}, Case{3, 1, 0, true, 3, 5},
        Case{2, 5, 7, true, 3, 0}, Case{-4, 2, 5, false, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.held << "+" << c.collected);
    KeyChests game;
    EXPECT_EQ(game.Start(c.held, c.collected, c.lives, VantuSphereModels::none), c.runs);
    EXPECT_EQ(game.keysCount, c.keys);
    // Keys count as consumed as soon as a game starts, not when the first chest is opened.
    EXPECT_EQ(game.consumedKeys, c.runs);
    if (!c.runs) continue;
    EXPECT_EQ(game.rewardLives, c.rewardLives);
    EXPECT_TRUE(In(game.chestsBestRewardCoins, EconomySettings::chestCoinsBest));
  }
}

// Plays 200 seeded games to the end. Odd seeds have no ball to give and even seeds offer ball 3,
// so both forms of the best prize are covered.
TEST(KeyChestsTest, TheBestPrizeComesOnlyFromTheFourthToTheEighthOpening) {
  std::set<int> bestAt;
  for (int seed = 0; seed < 200; ++seed) {
    engine::Random::InitState(seed);
    KeyChests game;
    ASSERT_TRUE(game.Start(3, 0, 5, seed % 2 ? VantuSphereModels::none : VantuSphereModels{3}));
    const std::vector<KeyChests::Opening> openings = PlayAll(game);
    int bests = 0;
    for (size_t n = 0; n < openings.size(); ++n) {
      const KeyChests::Opening& o = openings[n];
      if (o.kind != Kind::BestCoins && o.kind != Kind::BestSphere) continue;
      ++bests;
      bestAt.insert(static_cast<int>(n) + 1);
      // The game numbers its openings from one, while n starts at zero.
      EXPECT_EQ(static_cast<int>(n) + 1, game.chestsOpenedCountBestReward);
      EXPECT_EQ(o.resultDelay, KeyChests::RESULT_DELAY_SPECIAL);
      if (seed % 2) {
        EXPECT_EQ(o.kind, Kind::BestCoins) << "no ball to give: the coin amount";
        EXPECT_EQ(o.coins, game.chestsBestRewardCoins);
      } else {
        EXPECT_EQ(o.kind, Kind::BestSphere);
        EXPECT_EQ(o.coins, 0);
        EXPECT_EQ(game.earnedSphere, VantuSphereModels{3});
      }
    }
    // Because PlayAll refills and opens all nine chests, the best prize has to turn up exactly
    // once in a full game.
    EXPECT_EQ(bests, 1) << "seed " << seed;
    int sum = 0;
    for (const auto& o : openings) sum += o.coins;
    EXPECT_EQ(game.earnedCoins, sum);
    EXPECT_EQ(game.earnedCoinsChest, sum);
  }
  // Equality checks both directions: nothing outside 4 to 8, and each of the five places reached
  // by some seed.
  EXPECT_EQ(bestAt, (std::set<int>{4, 5, 6, 7, 8}));
}

TEST(KeyChestsTest, SpecialsAreCappedButDrawnForEveryOpening) {
  int cappedGames = 0;
  for (int seed = 0; seed < 400; ++seed) {
    engine::Random::InitState(seed);
    KeyChests game;
    ASSERT_TRUE(game.Start(3, 0, 5, VantuSphereModels::none));
    const std::vector<KeyChests::Opening> openings = PlayAll(game);

    // The same draws by hand: best coins, best opening, then per other opening the chance and
    // the amount from the table it chose.
    engine::Random::InitState(seed);
    // The result is dropped, but the draw must be made: Start uses it for the best coin amount,
    // and skipping it would shift the values that follow.
    engine::Random::Range(0, 3);
    // The upper bound is exclusive, so this gives 4 to 8.
    const int best = engine::Random::Range(4, 9);
    int specials = 0;
    int lucky = 0;
    for (size_t n = 0; n < openings.size(); ++n) {
      const KeyChests::Opening& o = openings[n];
      // The best opening takes no values from the generator, so the replay must not draw for it
      // either.
      if (static_cast<int>(n) + 1 == best) continue;
      // Drawn even when the cap is already reached. Testing the cap first would save a draw and
      // put the later openings out of step with the game.
      const bool chance = engine::Random::Value() < KeyChests::SPECIAL_CHANCE;
      lucky += chance;
      // Compared before the count goes up. With five lucky draws the first three become specials
      // and the other two take an amount from the normal table.
      const bool special = chance && specials < KeyChests::SPECIALS_MAX;
      specials += special;
      // Just one side of the choice is evaluated, so an opening makes a single amount draw, from
      // three special or seven normal entries.
      const int expected = special ? EconomySettings::chestCoinsSpecial[engine::Random::Range(0, 3)]
                                   : EconomySettings::chestCoinsNormal[engine::Random::Range(0, 7)];
      EXPECT_EQ(o.kind, special ? Kind::Special : Kind::Normal) << "seed " << seed << " #" << n;
      EXPECT_EQ(o.coins, expected) << "seed " << seed << " #" << n;
      EXPECT_EQ(o.resultDelay,
                special ? KeyChests::RESULT_DELAY_SPECIAL : KeyChests::RESULT_DELAY_NORMAL);
    }
    EXPECT_EQ(game.chestsOpenedCountSpecial, specials);
    EXPECT_LE(specials, KeyChests::SPECIALS_MAX);
    if (lucky > KeyChests::SPECIALS_MAX) ++cappedGames;
  }
  // Guards the test itself: if no seed went past the cap, the checks above would pass without
  // having tried it.
  EXPECT_GT(cappedGames, 0) << "some game must draw more than three lucky values";
}

// Starts with 2 lives, so the first refill brings 3. Nine openings use up the starting keys and
// two refills of three.
TEST(KeyChestsTest, KeysRunOutEveryThirdOpeningAndTheNinthEndsTheGame) {
  engine::Random::InitState(5);
  KeyChests game;
  ASSERT_TRUE(game.Start(3, 0, 2, VantuSphereModels::none));
  for (int n = 1; n <= KeyChests::CHESTS; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(game.CanOpen());
    const KeyChests::Opening o = game.Open();
    EXPECT_EQ(o.endsGame, n == 9);
    EXPECT_EQ(o.outOfKeys, n == 3 || n == 6) << "the ninth ends the game instead";
    if (o.outOfKeys) {
      EXPECT_FALSE(game.CanOpen());
      const int before = game.chestsOpenedCount;
      game.Open();  // no key: nothing changes
      EXPECT_EQ(game.chestsOpenedCount, before);
      game.Refill();
      EXPECT_EQ(game.keysCount, 3);
      // Checked after both refills: the first pays the 3 lives and sets the reward to zero, so the
      // second adds nothing.
      EXPECT_EQ(game.earnedLives, 3) << "the lives come with the first refill only";
      EXPECT_EQ(game.rewardLives, 0);
    }
  }
  EXPECT_FALSE(game.CanOpen());
}

class KeyChestsGameTest : public testing::FinishFixture {
 protected:
  void SetUp() override {
    FinishFixture::SetUp();
    window = ScreenGifts::Of(*shared.UI->canvasMainRT);
    ASSERT_NE(window, nullptr);
    // Tap and Locked index this list without a check of their own, so a wrong size has to stop the
    // test here.
    ASSERT_EQ(window->gifts.size(), 9u);
  }
  void TearDown() override {
    AdController::debugYESADS = false;
    FinishFixture::TearDown();
  }

  // The seed goes in before Start, because Start already draws the best prize from the generator.
  // played is emptied so that it tells whether this game has ended.
  void Play(int seed, VantuSphereModels best = VantuSphereModels::none) {
    engine::Random::InitState(seed);
    KeyChests game;
    ASSERT_TRUE(game.Start(3, 0, 2, best));
    played.reset();
    flow = MediatorKeyChests::Create(shared, *window, game, [this](const KeyChests& done) {
      played = done;
      endedAt = Now();
    });
  }
  // Calls the chest's button handler directly, so a tap on a locked chest reaches the code that
  // has to refuse it.
  void Tap(int index) { window->gifts[static_cast<size_t>(index)]->OnButton(); }
  bool Locked(int index) const { return window->gifts[static_cast<size_t>(index)]->isLocked; }

  ScreenGifts* window = nullptr;
  engine::Ref<MediatorKeyChests> flow;
  std::optional<KeyChests> played;
  double endedAt = 0;
};

TEST_F(KeyChestsGameTest, ThreeKeysThenTheRefillThenTheNinthChestEndsTheGame) {
  Play(11);
  EXPECT_TRUE(window->isVisible);
  EXPECT_EQ(window->LitKeys(), 3);
  EXPECT_FALSE(window->buttonReward->isVisible);
  // No time passes between the taps: the keys are spent at the tap, not when a result is shown.
  for (int i = 0; i < 3; ++i) Tap(i);
  EXPECT_EQ(window->LitKeys(), 0);
  EXPECT_TRUE(window->gifts[0]->isOpened);
  for (int i = 3; i < 9; ++i) EXPECT_TRUE(Locked(i)) << i;
  EXPECT_FALSE(Locked(0)) << "open chests keep their look";
  Tap(4);  // locked: no key
  EXPECT_EQ(flow->chests.chestsOpenedCount, 3);
  EXPECT_FALSE(window->gifts[4]->isOpened);

  RunFor(2.1);  // the result delay (at most 2 s)
  EXPECT_TRUE(window->buttonReward->isVisible);
  EXPECT_EQ(window->buttonRewardLabel->GetText(), "GET KEYS X3");
  EXPECT_EQ(window->description->GetText(), "0 KEYS LEFT");
  EXPECT_FALSE(window->buttonContinue->isVisible) << "the decline comes 2 s later";
  // 4.2 s in all since the third tap, which covers a result delay of up to 2 s and 2 s more for
  // the decline button.
  RunFor(2.1);
  EXPECT_TRUE(window->buttonContinue->isVisible);

  // The refill with no ticket and no ad: nothing changes.
  ads->rewardedReady = false;
  window->OnButtonReward();
  EXPECT_EQ(flow->chests.keysCount, 0);
  EXPECT_TRUE(window->buttonReward->isVisible);

  // By a rewarded ad: three keys, the missing lives once.
  ads->rewardedReady = true;
  window->OnButtonReward();
  EXPECT_TRUE(flow->waitingForRefillKeys);
  NetworkRewardsAndCloses("Get_Keys_RV");
  EXPECT_EQ(flow->chests.keysCount, 3);
  // The game began with 2 lives, so 3 were missing.
  EXPECT_EQ(flow->chests.earnedLives, 3);
  EXPECT_FALSE(window->buttonReward->isVisible);
  EXPECT_FALSE(Locked(5));

  // By the fake-ads switch: no more lives.
  for (int i = 3; i < 6; ++i) Tap(i);
  RunFor(2.1);
  AdController::debugYESADS = true;
  window->OnButtonReward();
  EXPECT_EQ(flow->chests.keysCount, 3);
  EXPECT_EQ(flow->chests.earnedLives, 3);

  Tap(6);
  Tap(7);
  EXPECT_FALSE(played);
  const KeyChests::Opening last = [&] {
    // The ninth opening's delay, read from the game the way the flow will.
    KeyChests copy = flow->chests;
    return copy.Open();
  }();
  const double tappedAt = Now();
  Tap(8);
  EXPECT_FALSE(window->buttonReward->isVisible) << "the ninth chest offers no refill";
  RunFor(last.resultDelay + KeyChests::END_DELAY_EXTRA + 0.2);
  ASSERT_TRUE(played) << "the game ends by itself";
  EXPECT_NEAR(endedAt - tappedAt, last.resultDelay + KeyChests::END_DELAY_EXTRA, 0.05);
  EXPECT_EQ(played->chestsOpenedCount, 9);
  EXPECT_EQ(played->earnedCoins, played->earnedCoinsChest);
  // At least 30 from each of the eight other chests and at least 1000 from the best one, 1240
  // together. There was no ball to give, so the best prize was coins.
  EXPECT_GE(played->earnedCoins, 8 * 30 + 1000);
  EXPECT_FALSE(window->isVisible);
}

// The seed does not matter for the outcome: three openings end before the fourth, the earliest
// place for the best prize.
TEST_F(KeyChestsGameTest, DecliningBeforeTheBestPrizeGivesNeitherBallNorBestCoins) {
  Play(3, VantuSphereModels{4});
  for (int i = 0; i < 3; ++i) Tap(i);
  RunFor(4.2);
  ASSERT_TRUE(window->buttonContinue->isVisible);
  window->OnButtonContinue();
  ASSERT_TRUE(played);
  EXPECT_EQ(played->earnedSphere, VantuSphereModels::none);
  EXPECT_LT(played->earnedCoins, 1000);
  // Leaving early does not give the keys back.
  EXPECT_TRUE(played->consumedKeys);
  EXPECT_FALSE(window->isVisible);
  EXPECT_FALSE(window->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(KeyChestsGameTest, TheIdleWavePopsClosedChestsInTurnOnGameTime) {
  Play(8);
  Tap(0);
  Tap(4);
  std::vector<int> popped;
  std::vector<double> at;
  int last = window->lastIdleShowIndex;
  const double until = Now() + 3.5;
  while (Now() < until) {
    // Runs single frames, since the wave moves on every 0.15 s and a longer run would skip over
    // steps.
    engine.RunFrame();
    if (window->lastIdleShowIndex != last) {
      last = window->lastIdleShowIndex;
      popped.push_back(last);
      at.push_back(engine::Time::GameTime());
    }
  }
  // Fatal, because the lines below read nine entries of both lists.
  ASSERT_GE(popped.size(), 9u);
  EXPECT_EQ(std::vector<int>(popped.begin(), popped.begin() + 9),
            (std::vector<int>{1, 2, 3, 5, 6, 7, 8, -1, 1}))
      << "open chests are skipped; the wave ends, then starts again";
  // Covers the gaps between the seven closed chests, from chest 1 to chest 8. The tolerance leaves
  // room for a step landing on a frame.
  for (size_t n = 1; n < 7; ++n) EXPECT_NEAR(at[n] - at[n - 1], 0.15, 0.02) << n;
  EXPECT_NEAR(at[8] - at[7], 1.15, 0.02) << "the next wave 1.15 s after the empty step";

  // Frozen game time freezes the wave.
  engine::Time::SetTimeScale(0);
  const int frozen = window->lastIdleShowIndex;
  // Longer than the 1.15 s pause between waves, so a wave that ignored the time scale would have
  // moved by now.
  RunFor(1.5);
  EXPECT_EQ(window->lastIdleShowIndex, frozen);
  // The time scale is static and would stay frozen for the tests that follow.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game
