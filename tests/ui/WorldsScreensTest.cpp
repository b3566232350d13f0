// The worlds browser, the try-a-world window and the card list in their own layouts: unlock
// without the coins, HideButtons with and without the event panel, the preview picture of the
// world on offer, the card states, callbacks handed to the cards, and a layout that lacks a widget
// the screen must have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/resources/Resources.h"
#include "src/ui/EnvironmentSprites.h"
#include "src/ui/ScreenEnvironmentTry.h"
#include "src/ui/ScreenEnvironments.h"
#include "src/ui/ScreenWorlds.h"
#include "src/ui/UIEnvironmentItem.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using testing::Shown;

// Loads the menu screens' own layouts, drives them through their public methods and reads back
// which widgets show. A test takes a live screen from the fixture's Load, gives it callbacks with
// SetActions where taps matter, and puts it in a state. It then checks the widgets with Visible
// and Shown, or taps them through the harness and looks at what the callbacks recorded. One test
// builds its copy by hand instead, because it has to alter the layout before the copy wakes.
class WorldsScreensTest : public testing::MenuScreenTest {};

// Needs both the item's own flag and the fixture's Shown to agree. A null item counts as not
// visible, so an EXPECT_FALSE also holds for a widget the layout lacks.
bool Visible(const UIItem* item) { return item && item->isVisible && Shown(item); }

// The second argument of ShowUnlock says whether the price can be paid. With false the unlock
// button still shows its price but takes no press, so the tap leaves the count at 0; with true the
// same tap brings it to 1.
TEST_F(WorldsScreensTest, UnlockWithoutTheCoinsOffersTryBesideAButtonThatCannotBePressed) {
  auto* worlds = Load<ScreenWorlds>("ScreenWorlds");
  ASSERT_NE(worlds, nullptr);
  int unlocks = 0;
  worlds->SetActions({}, {}, {}, {}, [&unlocks] { ++unlocks; }, {});
  worlds->HideButtons();
  EXPECT_FALSE(Visible(worlds->buttonSelect.Get()));
  EXPECT_FALSE(Visible(worlds->buttonUnlock.Get()));
  EXPECT_FALSE(Visible(worlds->buttonTry.Get()));
  EXPECT_FALSE(Visible(worlds->uiSeasonShopDetailsContainer.Get()));
  EXPECT_FALSE(Visible(worlds->uiSeasonShopDetailsContainer->buttonClaim.Get()));

  worlds->ShowUnlock(25000, false);
  ui.Seconds(0.5);
  EXPECT_TRUE(Visible(worlds->buttonUnlock.Get()));
  EXPECT_TRUE(Visible(worlds->buttonTry.Get()));
  EXPECT_FALSE(Visible(worlds->buttonSelect.Get()));
  EXPECT_FALSE(worlds->buttonUnlock->interactable());
  EXPECT_EQ(worlds->buttonUnlockPrice->GetText(), "25000");
  ui.TapOn(worlds->buttonUnlock->rectTransform());
  EXPECT_EQ(unlocks, 0);

  // Clears the earlier offer first, so the button seen next comes from the new ShowUnlock call.
  worlds->HideButtons();
  worlds->ShowUnlock(300, true);
  ui.Seconds(0.5);
  ui.TapOn(worlds->buttonUnlock->rectTransform());
  EXPECT_EQ(unlocks, 1);

  worlds->HideButtons();
  worlds->ShowSelect();
  EXPECT_TRUE(Visible(worlds->buttonSelect.Get()));
  EXPECT_FALSE(Visible(worlds->buttonUnlock.Get()));
}

TEST_F(WorldsScreensTest, HideButtonsWithoutAnEventPanelHidesTheThreeButtonsOnly) {
  auto* worlds = Load<ScreenWorlds>("ScreenWorlds");
  ASSERT_NE(worlds, nullptr);
  // Stands for a layout that has no event panel: HideButtons must get past the null reference and
  // still hide select, unlock and try, while exit and next stay up.
  worlds->uiSeasonShopDetailsContainer = nullptr;
  worlds->HideButtons();
  EXPECT_FALSE(Visible(worlds->buttonSelect.Get()));
  EXPECT_FALSE(Visible(worlds->buttonUnlock.Get()));
  EXPECT_FALSE(Visible(worlds->buttonTry.Get()));
  EXPECT_TRUE(Visible(worlds->buttonExit.Get()));
  EXPECT_TRUE(Visible(worlds->buttonNext.Get()));
}

TEST_F(WorldsScreensTest, ALayoutWithoutARequiredWidgetIsReportedByNameWhenItLoads) {
  engine::GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/UI/ScreenWorlds");
  ASSERT_NE(prototype, nullptr);
  // Made under a switched-off holder, so the copy wakes only once its layout is cut down.
  engine::RectTransform* holder = ui.Fill("Holder", nullptr);
  holder->GetGameObject()->SetActive(false);
  engine::GameObject* copy = engine::Instantiate(prototype, holder->GetTransform(), false);
  auto* worlds = copy->GetComponent<ScreenWorlds>();
  // Cleared while the copy is still asleep. Once it had woken, the check for required widgets
  // would already have run and found both.
  worlds->buttonTry = nullptr;
  worlds->buttonUnlockPrice = nullptr;
  // Has to exist before the holder is switched on, since the errors are logged during that call.
  engine::LogCapture log;
  holder->GetGameObject()->SetActive(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no buttonTry"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no buttonUnlockPrice"));
  // And the screen goes on without them.
  worlds->ShowUnlock(10, true);
  EXPECT_TRUE(Visible(worlds->buttonUnlock.Get()));
}

TEST_F(WorldsScreensTest, TheTryWindowShowsTheWorldOnOffer) {
  ASSERT_NE(Load<EnvironmentSprites>("InterfaceSprites"), nullptr);
  auto* window = Load<ScreenEnvironmentTry>("ScreenEnvironmentTry");
  ASSERT_NE(window, nullptr);
  int tries = 0;
  window->SetActions({}, [&tries] { ++tries; });
  window->SetEnvironment(3);
  EXPECT_EQ(window->environment, 3);
  // Makes sure world 3 really has a picture; otherwise the comparison below would also pass with
  // null on both sides.
  ASSERT_NE(EnvironmentSprites::GetSprite(3), nullptr);
  EXPECT_EQ(window->preview->GetSprite(), EnvironmentSprites::GetSprite(3));
  ui.TapOn(window->buttonTry->rectTransform());
  EXPECT_EQ(tries, 1);
  // A world without a picture leaves the preview empty.
  window->SetEnvironment(999);
  EXPECT_EQ(window->preview->GetSprite(), nullptr);
}

TEST_F(WorldsScreensTest, CardStatesApplyAtOnce) {
  auto* list = Load<ScreenEnvironments>("ScreenEnvironments");
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->items.empty());
  UIEnvironmentItem* card = list->items[0].Get();
  // The four flags are what should show after the call: the selected label, then the select, buy
  // and try buttons.
  struct Case {
    const char* name;
    void (*apply)(UIEnvironmentItem&);
    bool selected, select, buy, tryIt;
  };
  // In SetBuyable the second argument is whether the price can be paid and the third whether the
  // world was tried. The buy button shows in both cases; a tried world trades the try button for
  // the selected label.
  const Case cases[] = {
      {"HideDetails", [](UIEnvironmentItem& c) { c.HideDetails(); }, false, false, false, false},
      {"SetSeleted", [](UIEnvironmentItem& c) { c.SetSeleted(); }, true, false, false, false},
      {"SetSelectable", [](UIEnvironmentItem& c) { c.SetSelectable(); }, false, true, false, false},
      {"SetBuyable not tried", [](UIEnvironmentItem& c) { c.SetBuyable(5000, false, false); },
       false, false, true, true},
      {"SetBuyable tried", [](UIEnvironmentItem& c) { c.SetBuyable(5000, true, true); }, true,
       false, true, false},
  };
  // The states go onto one card in turn, so each must also undo the one before: SetSelectable has
  // to drop the label that SetSeleted put up.
  for (const Case& c : cases) {
    c.apply(*card);
    // No frame runs: the states need none.
    EXPECT_EQ(Shown(card->labelSelected.Get()), c.selected) << c.name;
    EXPECT_EQ(Visible(card->buttonSelect.Get()), c.select) << c.name;
    EXPECT_EQ(Visible(card->buttonBuy.Get()), c.buy) << c.name;
    EXPECT_EQ(Visible(card->buttonTry.Get()), c.tryIt) << c.name;
  }
  card->SetBuyable(7500, false, false);
  EXPECT_EQ(card->labelCoins->GetText(), "7500");
  EXPECT_FALSE(card->buttonBuy->interactable());
}

TEST_F(WorldsScreensTest, TheListHandsItsWorldCallbacksToEveryCard) {
  auto* list = Load<ScreenEnvironments>("ScreenEnvironments");
  ASSERT_NE(list, nullptr);
  std::vector<int> bought;
  list->SetActions({}, {}, [&bought](int world) { bought.push_back(world); }, {});
  for (const engine::Ref<UIEnvironmentItem>& card : list->items) {
    // Payable, so that the buy button reacts to the tap; not yet tried.
    card->SetBuyable(100, true, false);
    ui.TapOn(card->buttonBuy->rectTransform());
  }
  // Each card should report its own world number, once and in list order, so a callback bound to
  // the wrong card would show up here.
  std::vector<int> expected;
  for (const engine::Ref<UIEnvironmentItem>& card : list->items)
    expected.push_back(card->environment);
  EXPECT_EQ(bought, expected);

  // With no cards left, SetActions has nothing to hand out but must still wire the screen's own
  // exit button.
  list->items.clear();
  int exits = 0;
  list->SetActions([&exits] { ++exits; }, {}, {}, {});
  ui.TapOn(list->buttonExit->rectTransform());
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace game
