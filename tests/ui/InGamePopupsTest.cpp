// The stations' popups: the coin pot's amount, and each claim button calling its own callback
// only when one is set; the cards' popup showing only the buttons it was given callbacks for.
#include <gtest/gtest.h>

#include <functional>

#include "src/ui/InGameCoinPotPopup.h"
#include "src/ui/InGameSlotMachinePopup.h"
#include "src/ui/InPickGameCardsPopup.h"
#include "tests/ui/HudFixture.h"

namespace game {
namespace {

class InGamePopupsTest : public testing::HudTest {};

TEST_F(InGamePopupsTest, TheCoinPotShowsItsCoinsAndClaimsOnlyWithACallback) {
  auto* pot = Load<InGameCoinPotPopup>("InGameCoinPotPopup");
  ASSERT_TRUE(pot && pot->coinsLabel && pot->buttonClaim);
  pot->SetDetails(1250);
  EXPECT_EQ(pot->coinsLabel->GetText(), "+1250");
  // Laid out at once: the fitted label is as wide as its new text.
  EXPECT_NEAR(pot->coinsLabel->GetRectTransform()->GetSizeDelta().x,
              pot->coinsLabel->PreferredWidth(), 1);

  ui.TapOn(pot->buttonClaim->rectTransform());  // nothing set: nothing happens
  int claims = 0;
  pot->SetAction([&] { ++claims; });
  ui.TapOn(pot->buttonClaim->rectTransform());
  EXPECT_EQ(claims, 1);
  pot->SetAction(nullptr);
  ui.TapOn(pot->buttonClaim->rectTransform());
  EXPECT_EQ(claims, 1);
}

TEST_F(InGamePopupsTest, TheSlotMachineClaimsOnlyWithACallback) {
  auto* slots = Load<InGameSlotMachinePopup>("InGameSlotMachinePopup");
  ASSERT_TRUE(slots && slots->buttonClaim);
  ui.TapOn(slots->buttonClaim->rectTransform());
  int claims = 0;
  slots->SetAction([&] { ++claims; });
  ui.TapOn(slots->buttonClaim->rectTransform());
  EXPECT_EQ(claims, 1);
}

TEST_F(InGamePopupsTest, TheCardsShowTheButtonsWhoseCallbacksWereGiven) {
  auto* cards = Load<InPickGameCardsPopup>("InPickGameCardsPopup");
  ASSERT_TRUE(cards && cards->buttonClaim && cards->buttonClaimFree);
  int paid = 0, freeClaims = 0;
  struct Case {
    bool withPaid, withFree;
  };
  for (const Case c :
       {Case{false, true}, Case{true, false}, Case{true, true}, Case{false, false}}) {
    cards->SetAction(c.withPaid ? std::function<void()>([&] { ++paid; }) : nullptr,
                     c.withFree ? std::function<void()>([&] { ++freeClaims; }) : nullptr);
    EXPECT_EQ(Active(cards->buttonClaim.Get()), c.withPaid);
    EXPECT_EQ(Active(cards->buttonClaimFree.Get()), c.withFree);
  }
  cards->SetAction([&] { ++paid; }, [&] { ++freeClaims; });
  ui.TapOn(cards->buttonClaimFree->rectTransform());
  EXPECT_EQ(freeClaims, 1);
  EXPECT_EQ(paid, 0);
  ui.TapOn(cards->buttonClaim->rectTransform());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(freeClaims, 1);
}

}  // namespace
}  // namespace game
