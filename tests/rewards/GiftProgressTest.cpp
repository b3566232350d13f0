// The saved gift: the coin formula with its tie, the luck pattern over gifts opened, the fills
// from the saved progress, and offers on the window made in code (accelerate below and past 100,
// open, lose), the saved progress changing only in the end step.
#include <gtest/gtest.h>

#include <optional>

#include "src/rewards/GiftProgress.h"
#include "src/rewards/MediatorGiftProgress.h"
#include "src/services/upper/AdController.h"
#include "src/ui/ScreenGiftProgress.h"
#include "tests/rewards/FinishFixture.h"

namespace game {
namespace {

// The expected numbers fit whole hundreds of the value times 15, with a floor of 100: 12340 is
// 123.4 hundreds, rounded to 123, and 123 * 15 = 1845.
TEST(GiftProgressTest, CoinsAreAShareOfTheBallsValueRoundedHalfToEven) {
  struct Case {
    int value, coins;
  };
  // The ties are 6650 and 6750: 66.5 goes down to the even 66 and gives 990, 67.5 goes up to 68
  // and gives 1020. 600 would give 90 and is lifted to 100, as are zero and a negative value.
  for (const Case& c : {Case{12340, 1845}, Case{5000, 750}, Case{0, 100}, Case{6650, 990},
                        Case{6750, 1020}, Case{600, 100}, Case{700, 105}, Case{-500, 100}}) {
    EXPECT_EQ(GiftProgress::RewardCoins(c.value), c.coins) << c.value;
  }
}

TEST(GiftProgressTest, TheBallComesByTheLuckPatternWhenOneIsAvailable) {
  const VantuSphereModels ball{7};
  std::vector<int> ballAt;
  for (int opened = 0; opened < 30; ++opened) {
    GiftProgress gift;
    gift.Prepare(1000, ball, opened, 0);
    if (!gift.giftRewardIsCoins) ballAt.push_back(opened);
    GiftProgress none;
    none.Prepare(1000, VantuSphereModels::none, opened, 0);
    EXPECT_TRUE(none.giftRewardIsCoins) << "no ball to give: coins";
    EXPECT_EQ(none.giftRewardCoins, 150);
  }
  // Nine of the thirty counts give the ball, at uneven gaps. Count 2 is in the list and count 1 is
  // not; the offer tests below use these two counts to choose between ball and coins.
  EXPECT_EQ(ballAt, (std::vector<int>{0, 2, 5, 9, 12, 17, 21, 24, 29}));
}

TEST(GiftProgressTest, FillsFromTheSavedProgress) {
  // accelTo and closes are read only in rows with accelerate set.
  struct Case {
    int saved;
    int offerFrom, offerTo;
    bool accelerate;
    int accelTo;
    bool closes;
    bool full;
  };
  // An offer adds 20 to the saved percent and an acceleration 50 more, while the fill stops at
  // 100: 20 goes to 40 and then 90, 60 goes to 80 and then 100 instead of 130.
  for (const Case& c :
       {Case{80, 80, 100, false, 0, false, true}, Case{20, 20, 40, true, 90, true, false},
        Case{60, 60, 80, true, 100, false, true}, Case{0, 0, 20, false, 0, false, false}}) {
    SCOPED_TRACE(c.saved);
    GiftProgress gift;
    gift.Prepare(0, VantuSphereModels::none, 0, c.saved);
    const GiftProgress::Fill offer = gift.Offer(c.saved);
    EXPECT_EQ(offer.previous, c.offerFrom);
    EXPECT_EQ(offer.current, c.offerTo);
    if (c.accelerate) {
      bool closes = false;
      const GiftProgress::Fill fill = gift.Accelerate(c.saved, closes);
      EXPECT_EQ(fill.previous, c.offerTo);
      EXPECT_EQ(fill.current, c.accelTo);
      EXPECT_EQ(closes, c.closes);
      // 20 from the offer plus 50 from the acceleration. The sum is not cut in the row saved at
      // 60, although its fill stops at 100.
      EXPECT_EQ(gift.earnedGiftPercent, 70);
    }
    // Asked after the optional acceleration, because the answer counts the earned percent too: 20
    // + 70 = 90 is short of full, 60 + 70 is past it.
    EXPECT_EQ(gift.IsFull(c.saved), c.full);
    EXPECT_EQ(gift.ContinueAction(c.saved),
              c.full ? GiftAction::LoseGift : GiftAction::ExitAccelerate);
  }
}

class GiftProgressOfferTest : public testing::FinishFixture {
 protected:
  void SetUp() override {
    FinishFixture::SetUp();
    window = ScreenGiftProgress::Of(*shared.UI->canvasMainRT);
    ASSERT_NE(window, nullptr);
  }
  // The fake-ads switch is static and outlives a test. Clearing it here also covers a test that a
  // failed ASSERT ended early.
  void TearDown() override {
    AdController::debugYESADS = false;
    FinishFixture::TearDown();
  }
  // Starts a flow with the same saved percent in the economy and in the gift. The value 6650 makes
  // the coin prize 990, and the default count of 1 gives coins even when a ball is available.
  void Offer(int saved, VantuSphereModels ball = VantuSphereModels::none, int opened = 1) {
    economy.Debug_SetGiftProgressPercent(saved);
    GiftProgress gift;
    gift.Prepare(6650, ball, opened, saved);
    // One test makes several offers, so an earlier result must not pass for the new one.
    ended.reset();
    flow = MediatorGiftProgress::Create(shared, *window, gift, [this](const GiftProgress& done) {
      ended = done;
      endedAt = Now();
      // This is the end step that writes to the economy; until the flow calls back, the saved
      // percent stays as Offer set it.
      done.ApplyAtEnd(economy);
    });
  }
  bool Shown(const engine::Ref<UIButton>& button) const { return button && button->isVisible; }

  ScreenGiftProgress* window = nullptr;
  engine::Ref<MediatorGiftProgress> flow;
  // Empty until the flow ends; endedAt means something only once this is filled.
  std::optional<GiftProgress> ended;
  double endedAt = 0;
};

TEST_F(GiftProgressOfferTest, AnAccelerationBelowTheTopClosesTheWindowAndKeepsTheSum) {
  Offer(20);
  EXPECT_EQ(window->shownPercent, 20);
  RunFor(1.6);
  EXPECT_FLOAT_EQ(window->shownPercent, 40) << "0.5 s wait, 1 s fill";
  EXPECT_EQ(window->giftFillPercentLabel->GetText(), "40%");
  EXPECT_TRUE(Shown(window->buttonClaimProgress));
  EXPECT_EQ(window->buttonClaimProgressLabel->GetText(), "ACCELERATE +50%");
  RunFor(0.5);
  EXPECT_TRUE(Shown(window->buttonContinue)) << "2 s after the offer";

  // An ad that cannot start changes nothing.
  ads->rewardedReady = false;
  window->OnButtonClaimProgress();
  EXPECT_EQ(flow->gift.earnedGiftPercent, 20);
  ads->rewardedReady = true;
  window->OnButtonClaimProgress();
  ASSERT_TRUE(flow->waitingForClaimProgress);
  NetworkRewardsAndCloses("boost_gift_RV");
  const double grantedAt = Now() - 1;  // the helper runs a second after the reward
  EXPECT_EQ(economy.GetGiftProgressPercent(), 20) << "saved only at the end";
  // With the helper's second this reaches 2.2 s after the grant, enough for the close delay
  // checked below.
  RunFor(1.2);
  ASSERT_TRUE(ended);
  EXPECT_NEAR(endedAt - grantedAt, GiftProgress::ACCELERATE_CLOSE_DELAY, 0.1);
  // 20 saved + 20 offered + 50 accelerated.
  EXPECT_EQ(economy.GetGiftProgressPercent(), 90);
  EXPECT_FALSE(ended->openedGift);
  EXPECT_FALSE(window->isVisible);
}

TEST_F(GiftProgressOfferTest, PastTheTopTheGiftOpensOrIsLost) {
  struct Case {
    const char* name;
    int saved;
    bool accelerate, open;
    VantuSphereModels ball;
    int opened;
  };
  // A saved 80 is filled by the offer alone; 60 reaches 80 and needs the acceleration to pass 100.
  // The last two rows differ only in the gifts opened, which decides between coins and ball.
  for (const Case& c : {Case{"lost at once", 80, false, false, VantuSphereModels::none, 1},
                        Case{"accelerated, then lost", 60, true, false, VantuSphereModels::none, 1},
                        Case{"opened: coins", 80, false, true, VantuSphereModels{5}, 1},
                        Case{"opened: the ball", 80, false, true, VantuSphereModels{5}, 2}}) {
    SCOPED_TRACE(c.name);
    AdController::debugYESADS = true;
    // Read again for each row, since the rows share one economy and the earlier ones change it.
    const int giftsBefore = economy.GetGiftOpenCount();
    const int coinsBefore = economy.GetCoins();
    Offer(c.saved, c.ball, c.opened);
    if (c.accelerate) {
      // Lets the first fill, 60 to 80, finish before the acceleration is claimed.
      RunFor(1.6);
      window->OnButtonClaimProgress();
    }
    RunFor(1.6);
    EXPECT_TRUE(Shown(window->buttonClaimGift));
    EXPECT_FALSE(Shown(window->buttonClaimProgress));
    EXPECT_FALSE(Shown(window->buttonContinue));
    RunFor(2.1);
    EXPECT_TRUE(Shown(window->buttonContinue));
    EXPECT_EQ(window->buttonContinueLabel->GetText(), "LOSE GIFT");
    if (c.open) {
      window->OnButtonClaimGift();
      RunFor(2.4);
      EXPECT_FALSE(ended) << "the window closes 2.5 s after the grant";
      RunFor(0.2);
    } else {
      // No time is run after this call: losing the gift must end the flow at once.
      window->OnButtonContinue();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(economy.GetGiftProgressPercent(), 0) << "a full gift resets, opened or lost";
    EXPECT_EQ(ended->openedGift, c.open);
    EXPECT_EQ(economy.GetGiftOpenCount(), giftsBefore + (c.open ? 1 : 0));
    const bool ballWon = c.open && c.opened == 2;
    EXPECT_EQ(ended->earnedSphereGift, ballWon ? c.ball : VantuSphereModels::none);
    if (ballWon) {
      EXPECT_TRUE(economy.HasSphere(c.ball));
    }
    EXPECT_EQ(ended->earnedCoins, c.open && !ballWon ? 990 : 0);
    EXPECT_EQ(economy.GetCoins(), coinsBefore) << "the caller grants the coins";
    AdController::debugYESADS = false;
  }
}

TEST_F(GiftProgressOfferTest, AFullGiftShowsAtOnceWithoutAFill) {
  GiftProgress gift;
  gift.Prepare(0, VantuSphereModels::none, 0, 100);
  window->Show(true);
  // Equal start and end percents leave nothing to animate, so the checks follow without running a
  // frame.
  window->SetDetails(100, 100, 50, true);
  EXPECT_FALSE(window->giftFillPercentLabel->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(Shown(window->buttonClaimGift));
  EXPECT_FLOAT_EQ(window->giftFill->GetSizeDelta().y, 0);
}

}  // namespace
}  // namespace game
