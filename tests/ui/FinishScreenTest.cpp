// The finish screen as its template has it, driven the way the finish flows drive it: the show
// sequence and its late no-thanks on unscaled time, the claim paths of the multiplier games with
// their button lock, the details and refill badge, the claim's coins, the count-up, the
// multiplier bar's selection and the mode variants' result lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/ScreenFinish.h"
#include "src/ui/ScreenFinishBanana.h"
#include "src/ui/ScreenFinishPortals.h"
#include "src/ui/ScreenFinishRace.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UIRewardMultiplier.h"
#include "tests/ui/FinishScreenDoubles.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::RecordingBonusBoxes;
using testing::RecordingWheel;

// Both counters belong to the fixture, and each screen that Load returns adds to the same two, so
// a test that loads several screens has to reset them between cases.
class FinishScreenTest : public testing::UiHarnessTest {
 protected:
  // Runs before the test body, so the component types are registered by the time Load reads a
  // template.
  FinishScreenTest() { testing::RegisterInterfaceTemplateComponents(); }
  ~FinishScreenTest() override { engine::Resources::ClearCache(); }

  // A copy on the canvas, hidden as the registry's settling pass leaves it.
  template <class T = ScreenFinish>
  T* Load(const std::string& name = "ScreenFinish") {
    // Returns null when the template is missing or its copy carries no T, which is why callers
    // assert on the result before using it. The default T also finds the mode variants, as they
    // derive from ScreenFinish.
    const engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/UI/" + name);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, ui.Root()->GetTransform());
    ui.Frames(2);
    T* screen = copy->GetComponent<T>();
    if (screen) {
      // Set before the hide and before any test step, so each press of the returned screen reaches
      // the counters.
      screen->SetActions([this] { ++claims; }, [this] { ++continues; });
      if (screen->isVisible) screen->Hide(true);
    }
    return screen;
  }
  // The games the level-finish flows bring, attached as a flow would.
  RecordingBonusBoxes* AddBoxes(ScreenFinish& screen) {
    // Created outside the screen's hierarchy: the screen reaches the game only through the pointer
    // set below, so hiding the screen doesn't deactivate this object by itself.
    auto* boxes = engine::GameObject::Create("Boxes")->AddComponent<RecordingBonusBoxes>();
    screen.miniGameBonusBoxes = boxes;
    return boxes;
  }
  RecordingWheel* AddWheel(ScreenFinish& screen) {
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<RecordingWheel>();
    screen.miniGameBonusBoxesWheel = wheel;
    return wheel;
  }

  static bool Shown(const UIItem* item) {
    // Asks for both the item's own flag and an active hierarchy, so an item whose screen is hidden
    // counts as not shown even if its flag is still set.
    return item && item->isVisible && item->GetGameObject()->IsActiveInHierarchy();
  }
  static bool Active(const engine::Component* part) {
    return part && part->GetGameObject()->IsActiveInHierarchy();
  }
  static bool ActiveSelf(const engine::Component* part) {
    // Ignores the parents, so a part's own switch can be checked while its screen is still hidden,
    // as the refill badge and the race crown are.
    return part && part->GetGameObject()->IsActiveSelf();
  }
  // Raises the event directly, without a pointer or a hit test. This lets a test press no-thanks
  // before its delay has brought the button up.
  static void Click(UIButton* button) { button->button->onClick.Raise(); }

  int claims = 0;
  int continues = 0;
};

TEST_F(FinishScreenTest, EveryLayoutLoadsWiredWithTheMultiplierGamesOff) {
  // Opened before the first load, so the two counts at the end cover the loading of all four
  // layouts.
  engine::LogCapture log;
  for (const char* name :
       {"ScreenFinish", "ScreenFinishBanana", "ScreenFinishPortals", "ScreenFinishRace"}) {
    SCOPED_TRACE(name);
    ScreenFinish* screen = Load(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->shTransition);
    EXPECT_TRUE(screen->buttonClaim && screen->buttonContinue && screen->rewardLabel &&
                screen->buttonClaimCoins && screen->buttonClaimCoinsLabel && screen->refillOffer &&
                screen->rewardContainer && screen->rewardMultiplier);
    EXPECT_FALSE(screen->isActiveRewardMultiplier || screen->isActiveMiniGameBonusBoxes ||
                 screen->isActiveMiniGameBonusBoxesWheel);
    // The two lists are matched by index: the selected cell's position in items picks its factor
    // from itemsMultipliers, so a length mismatch would leave a cell without a factor.
    EXPECT_EQ(screen->rewardMultiplier->items.size(),
              screen->rewardMultiplier->itemsMultipliers.size());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(FinishScreenTest, ShowOffersClaimAtOnceAndNoThanksAfterTheDelayEvenWhilePaused) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  // No Localization exists yet, so Show has to leave this marker text alone.
  screen->buttonContinueLabel->SetText("layout");
  // Stopped before Show, so only a delay that counts unscaled time can bring the no-thanks button
  // up.
  ui.SetTimeScale(0);
  // A lock left over from an earlier claim, which Show has to clear.
  screen->lockButtons = true;
  screen->Show(true);
  EXPECT_FALSE(screen->lockButtons);
  EXPECT_EQ(screen->buttonContinueLabel->GetText(), "layout") << "not localised";
  EXPECT_TRUE(Shown(screen->buttonClaim.Get()));
  EXPECT_FALSE(Shown(screen->buttonContinue.Get()));
  // Stops 0.1 s short of the delay; the next step goes 0.4 s past it, so the button must appear
  // between the two checks.
  ui.Seconds(GameConfig::NOTHANKSDELAY - 0.1);
  EXPECT_FALSE(Shown(screen->buttonContinue.Get()));
  ui.Seconds(0.5);
  EXPECT_TRUE(Shown(screen->buttonContinue.Get())) << "unscaled time runs at time scale 0";

  // A hide before the delay ends keeps the no-thanks away on the next show too.
  screen->Hide(true);
  ui.SetTimeScale(1);
  screen->Show(true);
  ui.Seconds(1);
  screen->Hide(true);
  ui.Seconds(2);
  EXPECT_FALSE(Shown(screen->buttonContinue.Get()));

  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  texts->txtNoThanks = "NEIN DANKE";
  texts->txtCollected = "GESAMMELT";
  // The captions are filled in during Show, so the texts are set first and the screen is shown
  // again to pick them up.
  screen->Show(true);
  EXPECT_EQ(screen->buttonContinueLabel->GetText(), "NEIN DANKE");
  EXPECT_EQ(screen->rewardDescriptionLabel->GetText(), "GESAMMELT");
}

TEST_F(FinishScreenTest, ShowHidesEveryGameThenShowsTheFirstActiveOneAndPicksTheClaimFace) {
  struct Case {
    bool bar, boxes, wheel;
    const char* shown;  // "", "bar", "boxes" or "wheel"
  };
  // The order of preference is bar, boxes, wheel: with boxes and wheel both on only the boxes
  // show, and with all three on only the bar does.
  const Case cases[] = {
      {false, false, false, ""},     {true, false, false, "bar"},  {false, true, false, "boxes"},
      {false, false, true, "wheel"}, {false, true, true, "boxes"}, {true, true, true, "bar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("shown: ") + c.shown);
    ScreenFinish* screen = Load();
    ASSERT_NE(screen, nullptr);
    // Both games are attached in every case, also where their flag is off, because Show has to
    // hide them then too. The screen and the doubles are new each time, so the call lists start
    // empty.
    RecordingBonusBoxes* boxes = AddBoxes(*screen);
    RecordingWheel* wheel = AddWheel(*screen);
    screen->isActiveRewardMultiplier = c.bar;
    screen->isActiveMiniGameBonusBoxes = c.boxes;
    screen->isActiveMiniGameBonusBoxesWheel = c.wheel;
    // Shown beforehand, so that in the cases without the bar it is Show that must take it away.
    screen->rewardMultiplier->Show(true);
    screen->Show(true);
    const std::string shown = c.shown;
    EXPECT_EQ(Shown(screen->rewardMultiplier.Get()), shown == "bar");
    // Comparing the whole list fixes the order as well: one Hide first, then one Show for the
    // chosen game alone. The other way round would leave the chosen game hidden.
    EXPECT_EQ(boxes->calls, (shown == "boxes" ? std::vector<std::string>{"Hide", "Show"}
                                              : std::vector<std::string>{"Hide"}));
    EXPECT_EQ(wheel->calls, (shown == "wheel" ? std::vector<std::string>{"Hide", "Show"}
                                              : std::vector<std::string>{"Hide"}));
    // Without a game the claim button carries its plain caption; with one it carries the coin
    // amount, which follows the game's factor.
    EXPECT_EQ(Active(screen->buttonClaimLabel.Get()), shown.empty());
    EXPECT_EQ(Active(screen->buttonClaimCoins.Get()), !shown.empty());
  }
}

TEST_F(FinishScreenTest, ShowPutsTheRewardBlockBackWhereTheLayoutHadIt) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  const engine::Vector2 home = screen->rewardContainer->GetAnchoredPosition();
  // Moved on both axes, so restoring only one of them would not be enough.
  screen->rewardContainer->SetAnchoredPosition({home.x + 300, home.y - 200});
  screen->Show(true);
  EXPECT_EQ(screen->rewardContainer->GetAnchoredPosition(), home);
}

TEST_F(FinishScreenTest, EachClaimPathClaimsOnceAndTheLockHoldsUntilTheNextShow) {
  // With scaled time stopped, the claim delays of the boxes and the wheel below can only run out
  // on unscaled time.
  ui.SetTimeScale(0);
  {
    SCOPED_TRACE("no game: at once");
    ScreenFinish* screen = Load();
    screen->Show(true);
    Click(screen->buttonClaim.Get());
    EXPECT_EQ(claims, 1);
    // Without a game the claim sets no lock, so continue still answers straight after it. The
    // boxes and wheel cases below show the opposite.
    Click(screen->buttonContinue.Get());
    EXPECT_EQ(continues, 1);
  }
  claims = continues = 0;
  {
    SCOPED_TRACE("bar: the swing stops where it is, then the claim");
    ScreenFinish* screen = Load();
    screen->isActiveRewardMultiplier = true;
    // The bar case lets scaled time run while it swings and sets the scale back to 0 at its end
    // for the cases that follow.
    ui.SetTimeScale(1);
    screen->Show(true);
    ui.Seconds(0.3);
    Click(screen->buttonClaim.Get());
    EXPECT_EQ(claims, 1);
    // Read after the press and compared exactly 0.3 s later: even one more frame of swing would
    // change the value.
    const float stopped = screen->rewardMultiplier->value();
    ui.Seconds(0.3);
    EXPECT_EQ(screen->rewardMultiplier->value(), stopped);
    ui.SetTimeScale(0);
  }
  claims = continues = 0;
  {
    SCOPED_TRACE("boxes: one drop, one claim 1.6 s after the first press");
    ScreenFinish* screen = Load();
    RecordingBonusBoxes* boxes = AddBoxes(*screen);
    screen->isActiveMiniGameBonusBoxes = true;
    screen->Show(true);
    Click(screen->buttonClaim.Get());
    ui.Seconds(0.5);
    // Both presses fall inside the wait and must be ignored: neither a second Stop nor a continue
    // may come of them.
    Click(screen->buttonClaim.Get());
    Click(screen->buttonContinue.Get());
    EXPECT_EQ(std::count(boxes->calls.begin(), boxes->calls.end(), "Stop"), 1);
    // 0.5 s have passed, so 1.6 - 0.5 - 0.1 = 1.0 s more reaches 1.5 s, just before the claim. The
    // next 0.2 s reach 1.7 s. Had the second press restarted the wait, the claim would not come
    // until 2.1 s and the check would fail.
    ui.Seconds(ScreenFinish::BOXES_CLAIM_DELAY - 0.5 - 0.1);
    EXPECT_EQ(claims, 0);
    ui.Seconds(0.2);
    EXPECT_EQ(claims, 1);
    // Long enough for a claim queued by the second press to show up as a second count.
    ui.Seconds(2);
    EXPECT_EQ(claims, 1);
    // The claim has been made but the lock stays on, so neither this press nor the one during the
    // wait counts. Only the next Show releases it.
    Click(screen->buttonContinue.Get());
    EXPECT_EQ(continues, 0) << "continue is ignored while locked";
    screen->Show(true);
    Click(screen->buttonContinue.Get());
    EXPECT_EQ(continues, 1) << "a new show unlocks";
    // Show has just recorded its own Hide and Show; without clearing them the check below would
    // not see the closing Hide alone.
    boxes->calls.clear();
    screen->Hide(true);
    EXPECT_EQ(boxes->calls, std::vector<std::string>{"Hide"}) << "a hide takes the boxes away";
  }
  claims = continues = 0;
  {
    SCOPED_TRACE("wheel: the claim follows 0.8 s after the ball settles");
    ScreenFinish* screen = Load();
    RecordingWheel* wheel = AddWheel(*screen);
    screen->isActiveMiniGameBonusBoxesWheel = true;
    screen->Show(true);
    Click(screen->buttonClaim.Get());
    Click(screen->buttonClaim.Get());
    EXPECT_EQ(std::count(wheel->calls.begin(), wheel->calls.end(), "Drop"), 1);
    // Far longer than the 0.8 s delay, to prove that the wait starts with the ball settling and
    // not with the press.
    ui.Seconds(3);
    EXPECT_EQ(claims, 0) << "the ball has not settled";
    // Has to stop the test here, because calling an empty std::function throws.
    ASSERT_TRUE(wheel->settled);
    wheel->settled();
    // Checked 0.7 s and then 0.9 s after the ball settles, either side of the 0.8 s delay.
    ui.Seconds(ScreenFinish::WHEEL_CLAIM_DELAY - 0.1);
    EXPECT_EQ(claims, 0);
    ui.Seconds(0.2);
    EXPECT_EQ(claims, 1);
    Click(screen->buttonContinue.Get());
    EXPECT_EQ(continues, 0);
  }
}

TEST_F(FinishScreenTest, DetailsFillTheGroupTheRewardAndTheClaimCaption) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  // The arguments are the level group's id, the reward and the factor in the claim caption. Ids 0
  // and -1 hide the group, while 8 shows it with the id in its label.
  screen->SetDetails(0, 120, 2);
  EXPECT_FALSE(screen->levelsGroupDisplay->isVisible) << "no level group for id 0";
  EXPECT_EQ(screen->rewardCoins, 120);
  EXPECT_EQ(screen->rewardLabel->GetText(), "120");
  EXPECT_EQ(screen->buttonClaimLabel->GetText(), "CLAIM x2") << "the literal when not localised";

  screen->SetDetails(8, 50, 3);
  EXPECT_TRUE(screen->levelsGroupDisplay->isVisible);
  EXPECT_EQ(screen->levelsGroupDisplay->label->GetText(), "BONUS LEVEL 8");
  screen->SetDetails(-1, 50, 3);
  EXPECT_FALSE(screen->levelsGroupDisplay->isVisible);

  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  // The placeholder sits inside the text here, so the factor has to be put in its place and not
  // added at the end: 5 gives "x5 HOLEN".
  texts->txtClaimXNo = "x{0} HOLEN";
  screen->SetDetails(7, 50, 5);
  EXPECT_EQ(screen->buttonClaimLabel->GetText(), "x5 HOLEN");
}

TEST_F(FinishScreenTest, TheRefillBadgeShowsTheBallsAndRocksWithTheClaimButton) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  // No balls to offer means no badge. The sprite and the "+3" label are checked only for a
  // positive count.
  screen->SetRefillOfferDetails(0, VantuSphereModels::Melon);
  EXPECT_FALSE(ActiveSelf(screen->refillOffer.Get()));
  screen->SetRefillOfferDetails(3, VantuSphereModels::Melon);
  ASSERT_TRUE(ActiveSelf(screen->refillOffer.Get()));
  EXPECT_EQ(screen->refillOfferLabel->GetText(), "+3");
  EXPECT_EQ(screen->refillOfferSphere->GetSprite(),
            SphereSprites::GetSprite(VantuSphereModels::Melon));

  // The badge's angle is updated frame by frame while the screen shows, so each change to the
  // button below is followed by one frame before the angle is read.
  screen->Show(true);
  ui.Frames(1);
  UIButton& claim = *screen->buttonClaim;
  ASSERT_TRUE(claim.moveTarget);
  auto angle = [&] {
    // Euler angles can be read back as 0 to 360, so values above 180 are folded to negative ones:
    // 202 becomes -158.
    float z = screen->refillOffer->GetTransform()->GetLocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  EXPECT_NEAR(angle(), -158, 0.01) << "at rest the face sits moveOffset up";
  claim.moveTarget->SetAnchoredPosition({0, 0});
  ui.Frames(1);
  EXPECT_NEAR(angle(), -148, 0.01) << "pressed";
  // The angle follows the face's height in a straight line: -158 at moveOffset and -148 at 0, so
  // half the offset gives -153.
  claim.moveTarget->SetAnchoredPosition({0, claim.moveOffset / 2});
  ui.Frames(1);
  EXPECT_NEAR(angle(), -153, 0.01);
}

TEST_F(FinishScreenTest, TheClaimShowsTheRewardTimesTheActiveFactorAndGrowsWithIt) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  RecordingBonusBoxes* boxes = AddBoxes(*screen);
  screen->isActiveMiniGameBonusBoxes = true;
  // The 2 given here only feeds the plain caption. The coin amount uses the active game's factor,
  // as the case with 5 shows: 120 x 5 = 600.
  screen->SetDetails(4, 120, 2);
  screen->Show(true);
  struct Case {
    int factor;
    const char* coins;
    float scale;
  };
  // The expected sizes fit 1 + 0.05 x (factor - 2): 2 gives 1.0, 5 gives 1.15 and 1 gives 0.95.
  for (const Case& c : {Case{2, "240", 1.0f}, Case{5, "600", 1.15f}, Case{1, "120", 0.95f}}) {
    boxes->factor = c.factor;
    ui.Frames(1);
    EXPECT_EQ(screen->buttonClaimCoinsLabel->GetText(), c.coins);
    EXPECT_NEAR(screen->buttonClaimCoins->GetTransform()->GetLocalScale().x, c.scale, 1e-5);
  }
  // The product goes only to the label. Were it stored, the next frame would multiply an amount
  // already multiplied.
  EXPECT_EQ(screen->rewardCoins, 120);
}

TEST_F(FinishScreenTest, TheCountUpRoundsHalvesToEvenRelaysOnDigitChangesAndSoundsPerTenth) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  int sounds = 0;
  // The callback holds a reference to the local sounds, so it has to be removed before the test
  // returns.
  auto token = UIPublicEvents::OnUICoinsAdded().Add([&] { ++sounds; });

  // Halves go to the even neighbour.
  struct Case {
    int from, to;
    float v;
    const char* shown;
  };
  // The first four land on halves: 2.5 shows 2, 1.5 shows 2, 3.5 shows 4 and 12.5 shows 12. The
  // last one runs past the end, where 100 + 900 x 1.5 would be 1450, and must stop at the target
  // of 1000.
  for (const Case& c : {Case{0, 5, 0.5f, "2"}, Case{0, 3, 0.5f, "2"}, Case{0, 7, 0.5f, "4"},
                        Case{10, 20, 0.25f, "12"}, Case{100, 1000, 1.5f, "1000"}}) {
    screen->rewardCoins = c.from;
    screen->rewardIncrease.to = c.to;
    screen->SetRewardIncreaseTransition(c.v);
    EXPECT_EQ(screen->rewardLabel->GetText(), c.shown) << c.from << "->" << c.to << " at " << c.v;
  }

  screen->SetDetails(0, 100, 2);
  screen->Show(true);
  // Settles the layout for the three-digit amount first, so that a later move of the coin comes
  // from the count-up.
  engine::Canvas::ForceUpdateCanvases();
  engine::Transform* coin = screen->rewardIcon->GetTransform();
  // Cleared so that only the running count-up is counted.
  sounds = 0;
  screen->ShowRewardIncrease(1000, 1);
  std::vector<std::string> shown;
  bool movedAtTheChange = false;
  // 70 frames of 1/60 s are about 1.17 s, enough for the 1 s count-up to finish.
  for (int frame = 0; frame < 70; ++frame) {
    const std::string before = screen->rewardLabel->GetText();
    const float x = coin->GetLocalPosition().x;
    ui.Frames(1);
    const std::string now = screen->rewardLabel->GetText();
    // From 100 to 1000 the digit count grows only once, on reaching 1000. The coin's place is
    // compared across that one frame, so a layout that caught up a frame later would fail.
    if (before.size() == 3 && now.size() == 4) movedAtTheChange = coin->GetLocalPosition().x != x;
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  // At least three different texts show that the amount counted through values between start and
  // end and did not jump.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "1000");
  EXPECT_TRUE(movedAtTheChange) << "the coin beside the amount moves in the frame the digits grow";
  // Frames of 1/60 s raise one every seventh frame.
  EXPECT_GE(sounds, 8);
  EXPECT_LE(sounds, 10);
  EXPECT_EQ(screen->rewardCoins, 100) << "the stored reward stays";

  // A hide stops a running count-up.
  screen->SetDetails(0, 100, 2);
  screen->ShowRewardIncrease(1000, 1);
  // Three frames in, the count-up is still far from 1000. The 1.5 s wait below is longer than the
  // whole count-up, so one that survived the hide would change the label.
  ui.Frames(3);
  screen->Hide(true);
  screen->Show(true);
  const std::string frozen = screen->rewardLabel->GetText();
  ui.Seconds(1.5);
  EXPECT_EQ(screen->rewardLabel->GetText(), frozen);
  UIPublicEvents::OnUICoinsAdded().Remove(token);
}

// A bar with three cells whose right edges the test sets.
class MultiplierBarTest : public testing::UiHarnessTest {
 protected:
  MultiplierBarTest() {
    engine::RectTransform* rect = ui.Rect("Bar", nullptr, {600, 200});
    bar = rect->GetGameObject()->AddComponent<UIRewardMultiplier>();
    bar->arrow = ui.Rect("Arrow", rect, {40, 40}, {0, 80});
    // The arrow's x is the swing value times this offset, so a value of 0.5 puts it at 50.
    bar->arrowMaxOffset = 100;
    for (int i = 0; i < 3; ++i) {
      engine::RectTransform* cell = ui.Rect("Cell", rect, {100, 100});
      cell->GetGameObject()->AddComponent<engine::Image>();
      bar->items.push_back(cell->GetGameObject()->AddComponent<UIRewardMultiplierItem>());
    }
    bar->itemsMultipliers = {2, 3, 5};
    // Written by hand because these tests never show the bar, and showing it is what measures the
    // edges. They must rise from left to right, as the first match wins.
    bar->itemsPositions = {-100, 0, 100};
  }

  std::vector<bool> Highlights() const {
    std::vector<bool> lit;
    for (const auto& item : bar->items) lit.push_back(item->isHighlighted);
    return lit;
  }

  UIRewardMultiplier* bar = nullptr;
};

TEST_F(MultiplierBarTest, TheFirstCellWhoseRightEdgeLiesPastTheArrowIsSelected) {
  struct Case {
    float value;  // arrow x = 100 * value
    int multiplier;
    std::vector<bool> lit;
  };
  // An edge has to lie strictly past the arrow: at -1.0 the arrow stands on the first cell's edge
  // at -100, so the second cell is taken, and at 0.0 the third is taken in the same way.
  const Case cases[] = {
      {-1.5f, 2, {true, false, false}},
      {-1.0f, 3, {false, true, false}},
      {-0.5f, 3, {false, true, false}},
      {0.0f, 5, {false, false, true}},
      {0.99f, 5, {false, false, true}},
      // At and past the last edge the first cell is selected, not the last.
      {1.0f, 2, {true, false, false}},
      {1.2f, 2, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetTransition(c.value);
    EXPECT_FLOAT_EQ(bar->arrow->GetAnchoredPosition().x, 100 * c.value);
    EXPECT_FLOAT_EQ(bar->arrow->GetAnchoredPosition().y, 80) << "only x moves";
    EXPECT_EQ(bar->multiplier(), c.multiplier);
    EXPECT_EQ(Highlights(), c.lit);
  }
}

TEST_F(MultiplierBarTest, ACellTakesItsHighlightColoursOnlyWhileSelected) {
  UIRewardMultiplierItem& cell = *bar->items[1];
  cell.bgColorHighlight = {1, 0, 0, 1};
  cell.bgColorNormal = {0, 0, 1, 1};
  // Puts the arrow at -50, where the middle cell's edge at 0 is the first one past it. The later
  // 0.5 puts it at 50 and hands the selection to the third cell.
  bar->SetTransition(-0.5f);
  EXPECT_EQ(cell.bg->GetColor(), cell.bgColorHighlight);
  bar->SetTransition(0.5f);
  EXPECT_EQ(cell.bg->GetColor(), cell.bgColorNormal);
}

TEST_F(FinishScreenTest, TheLaidOutBarMeasuresItsCellsOnShowAndSwingsUntilStopped) {
  ScreenFinish* screen = Load();
  ASSERT_NE(screen, nullptr);
  UIRewardMultiplier& bar = *screen->rewardMultiplier;
  screen->isActiveRewardMultiplier = true;
  // The edges come from the laid-out cells when the bar is shown, so itemsPositions is read only
  // after this.
  screen->Show(true);
  ASSERT_EQ(bar.itemsPositions.size(), bar.items.size());
  for (std::size_t i = 0; i < bar.items.size(); ++i) {
    engine::RectTransform* cell = bar.items[i]->rectTransform();
    EXPECT_FLOAT_EQ(bar.itemsPositions[i],
                    cell->GetTransform()->GetLocalPosition().x + cell->GetRect().width / 2);
    if (i > 0) {
      // The selection takes the first edge past the arrow, so a cell whose edge did not lie beyond
      // the one before it could never be chosen.
      EXPECT_GT(bar.itemsPositions[i], bar.itemsPositions[i - 1]) << "left to right";
    }
  }
  // One sweep from -1 to 1 and back, looped.
  std::vector<float> values;
  // 150 frames of 1/60 s make 2.5 s, which takes in a full sweep both ways and the start of the
  // next.
  for (int frame = 0; frame < 150; ++frame) {
    ui.Frames(1);
    values.push_back(bar.value());
  }
  // Values are sampled once a frame and may miss the exact turning point, hence the tolerance.
  EXPECT_NEAR(*std::min_element(values.begin(), values.end()), -1, 0.05);
  EXPECT_NEAR(*std::max_element(values.begin(), values.end()), 1, 0.05);
  // Compares the last sample with the one nine frames earlier, which tells the direction of the
  // swing and not just its position.
  EXPECT_GT(values.back(), values[values.size() - 10]) << "back on its way up after 2.5 s";
  bar.StopAnimation();
  const int chosen = bar.multiplier();
  ui.Frames(20);
  EXPECT_EQ(bar.multiplier(), chosen);
}

TEST_F(FinishScreenTest, TheModeVariantsShowTheirResultLines) {
  EXPECT_EQ(ScreenFinishRace::GetSufix(1), "st");
  EXPECT_EQ(ScreenFinishRace::GetSufix(2), "nd");
  EXPECT_EQ(ScreenFinishRace::GetSufix(3), "rd");
  // The suffix goes by the whole number and not by its last digit, so 21, 22, 23 and 101 take "th"
  // as well, and so do 0 and -1.
  for (int place : {0, 4, 5, 11, 12, 13, 21, 22, 23, 101, -1}) {
    EXPECT_EQ(ScreenFinishRace::GetSufix(place), "th") << place;
  }

  auto* race = Load<ScreenFinishRace>("ScreenFinishRace");
  auto* portals = Load<ScreenFinishPortals>("ScreenFinishPortals");
  auto* banana = Load<ScreenFinishBanana>("ScreenFinishBanana");
  ASSERT_TRUE(race && portals && banana);
  race->SetDetails(-1, 200, 2, 1);
  EXPECT_EQ(race->raceLabel->GetText(), "1");
  EXPECT_EQ(race->raceSufixLabel->GetText(), "st");
  EXPECT_TRUE(ActiveSelf(race->raceCrown.Get()));
  // The same screen goes from first place to twelfth, so the crown must be switched off again and
  // not merely left off.
  race->SetDetails(-1, 200, 2, 12);
  EXPECT_EQ(race->raceSufixLabel->GetText(), "th");
  EXPECT_FALSE(ActiveSelf(race->raceCrown.Get()));
  EXPECT_EQ(race->rewardLabel->GetText(), "200");

  // Nine portals show the chest and eight show the portals block. The two exclude each other, so
  // each call has to set both.
  portals->SetDetails(-1, 90, 2, 9);
  EXPECT_EQ(portals->portalsLabel->GetText(), "9");
  EXPECT_TRUE(portals->rewardChest->IsActiveSelf());
  EXPECT_FALSE(portals->rewardPortals->IsActiveSelf());
  portals->SetDetails(-1, 90, 2, 8);
  EXPECT_FALSE(portals->rewardChest->IsActiveSelf());
  EXPECT_TRUE(portals->rewardPortals->IsActiveSelf());

  banana->SetDetails(-1, 148, 2, 37);
  EXPECT_EQ(banana->bananaLabel->GetText(), "37");
  EXPECT_FALSE(banana->levelsGroupDisplay) << "the banana layout has no level group";

  // Captions: the layout's until localised, then "=" and the mode's title.
  for (ScreenFinish* screen : std::vector<ScreenFinish*>{race, portals, banana}) {
    screen->titleLabel->SetText("layout");
    screen->Show(true);
    EXPECT_EQ(screen->titleLabel->GetText(), "layout");
  }
  // No text is assigned here: the expected titles are the component's own defaults, and the
  // screens take them up on the next Show.
  engine::GameObject::Create("Localization")->AddComponent<Localization>();
  race->Show(true);
  portals->Show(true);
  banana->Show(true);
  EXPECT_EQ(race->titleLabel->GetText(), "RACE FINISHED!");
  EXPECT_EQ(portals->titleLabel->GetText(), "RUN FINISHED!");
  EXPECT_EQ(banana->titleLabel->GetText(), "RUN FINISHED!");
  for (ScreenFinish* screen : std::vector<ScreenFinish*>{race, portals, banana}) {
    EXPECT_EQ(screen->rewardDescriptionLabel->GetText(), "=");
  }
}

}  // namespace
}  // namespace game
