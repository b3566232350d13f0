// The garage screen in both of its layouts as content has them: the cells it collects, the widgets
// every layout must have, the action area (clearing it, the centred unlock buttons and their
// prices, the captions), the buttons' callbacks, the cells' press and selection, the sliding
// frame and the grid's spacing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/foundation/Localization.h"
#include "src/ui/BallsCollectionGrid.h"
#include "src/ui/BallsCollectionItem.h"
#include "src/ui/BallsCollectionSelection.h"
#include "src/ui/ScreenBallsCollection.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Joins the captured messages, one per line, both for failure output and for searching their text.
std::string Lines(const engine::LogCapture& log) {
  std::string text;
  for (const engine::LogEntry& entry : log.Entries()) text += entry.message + "\n";
  return text;
}

// The cell details test compares a cell's sprite with a second call of this, so it relies on the
// atlas giving the same sprite for the same name.
std::shared_ptr<engine::Sprite> Icon() { return engine::SpriteAtlas::Default().Get("ball"); }

// Tests that need cells load this layout; the other one has no grid and serves where the buttons
// and captions are enough.
constexpr const char* WITH_GRID = "Prefabs/UI/ScreenBallsCollection";
constexpr const char* PAGING_ONLY = "Prefabs/UI/ScreenBallsProgression";

// Fixture on the interface harness, whose canvas, frame stepping and input the tests reach through
// ui. Its helpers load a layout, list the buttons of the action area and tell whether an item can
// be seen.
class BallsCollectionScreenTest : public testing::UiHarnessTest {
 protected:
  BallsCollectionScreenTest() { testing::RegisterInterfaceTemplateComponents(); }
  ~BallsCollectionScreenTest() override {
    // OnSelect is static, so a listener added by one test, which refers to that test's local
    // variables, would otherwise still be there in the next one.
    BallsCollectionItem::OnSelect.Clear();
    engine::Resources::ClearCache();
  }

  // A copy on the canvas, initialised and hidden as the registry's settling leaves it.
  ScreenBallsCollection* Load(const char* path) {
    const engine::GameObject* original = engine::Resources::LoadTemplate(path);
    // A missing layout gives null, which the tests assert on before they touch the screen.
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, ui.Root()->GetTransform());
    ui.Frames(2);
    return copy->GetComponent<ScreenBallsCollection>();
  }

  // The exit and paging buttons are left out, as the clearing test makes no claim about them. The
  // pointers stay owned by the screen.
  static std::vector<UIButton*> ActionButtons(const ScreenBallsCollection& s) {
    return {
        s.buttonRoadTripClaim.Get(), s.buttonTournament.Get(),      s.buttonSelect.Get(),
        s.buttonUnlock.Get(),        s.buttonUnlockOffer.Get(),     s.buttonLUTGlasses.Get(),
        s.buttonSocialTikTok.Get(),  s.buttonSocialInstagram.Get(), s.buttonSocialDiscord.Get()};
  }
  // Takes both the item's own flag and an active chain of parents, since either alone can be true
  // for something that is not on screen. A null item counts as not shown.
  static bool Shown(const UIItem* item) {
    return item && item->isVisible && item->GetGameObject()->IsActiveInHierarchy();
  }
};

TEST_F(BallsCollectionScreenTest, BothLayoutsLoadCompleteAndCollectTheGridsCellsInChildOrder) {
  // Captured before loading, so an error logged while either layout loads or wakes fails the test.
  engine::LogCapture log;
  ScreenBallsCollection* grid = Load(WITH_GRID);
  ScreenBallsCollection* paging = Load(PAGING_ONLY);
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(paging, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << Lines(log);
  EXPECT_TRUE(grid->HasRequiredWidgets());
  EXPECT_TRUE(paging->HasRequiredWidgets());

  ASSERT_TRUE(grid->ballsCollectionGrid);
  const engine::Transform* cells = grid->ballsCollectionGrid->GetTransform();
  // With equal counts the loop below covers each child of the grid, and the check for an empty
  // list keeps that loop from passing without comparing anything.
  ASSERT_EQ(grid->ballsCollectionItems.size(), static_cast<size_t>(cells->GetChildCount()));
  ASSERT_FALSE(grid->ballsCollectionItems.empty());
  for (size_t i = 0; i < grid->ballsCollectionItems.size(); ++i) {
    EXPECT_EQ(grid->ballsCollectionItems[i]->GetTransform(), cells->GetChild(static_cast<int>(i)))
        << "cell " << i;
  }
  EXPECT_TRUE(grid->ballsCollectionWindow && grid->ballsCollectionSelection);

  // The paging layout has no grid: its list is there, empty.
  EXPECT_FALSE(paging->ballsCollectionGrid);
  EXPECT_TRUE(paging->ballsCollectionItems.empty());
  EXPECT_TRUE(paging->buttonPrev && paging->buttonNext && paging->socialButtons);
}

// Asks the component for its required fields and breaks one fresh copy per field. Each round
// expects a single error naming the missing field, then runs the screen's own calls to show that
// they cope without it.
TEST_F(BallsCollectionScreenTest, ALayoutLackingARequiredWidgetIsNamedAtInitAndStillWorks) {
  engine::GameObject* original = engine::Resources::LoadTemplate(PAGING_ONLY);
  ASSERT_NE(original, nullptr);
  const std::vector<std::pair<std::string_view, bool>> fields =
      original->GetComponent<ScreenBallsCollection>()->RequiredFields();
  // Pins the length of the list, so that adding or dropping a required field has to be noticed
  // here. It also keeps the loop from running zero times.
  ASSERT_EQ(fields.size(), 10u);
  for (size_t drop = 0; drop < fields.size(); ++drop) {
    const std::string field(fields[drop].first);
    SCOPED_TRACE(field);
    // A layout that binds every required field but this one.
    // Made under a switched-off holder, so it wakes (and runs Init) only once the field is gone.
    auto* holder = ui.Fill("Holder", nullptr);
    holder->GetGameObject()->SetActive(false);
    engine::GameObject* broken = engine::Instantiate(original, holder->GetTransform());
    auto* screen = broken->GetComponent<ScreenBallsCollection>();
    // The body is compiled only for members that have Get() and accept nullptr. Fields of other
    // kinds are passed over at compile time, where the assignment might not even build.
    engine::ForEachField(*screen, [&](std::string_view name, auto& member) {
      if constexpr (requires {
                      member.Get();
                      member = nullptr;
                    }) {
        if (name == field) member = nullptr;
      }
    });
    // Starts after the copy was made and its field cleared, so only what waking and the next frame
    // log counts towards the one expected error.
    engine::LogCapture log;
    holder->GetGameObject()->SetActive(true);
    ui.Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << Lines(log);
    EXPECT_NE(Lines(log).find("has no " + field), std::string::npos) << Lines(log);
    EXPECT_FALSE(screen->HasRequiredWidgets());

    // The screen goes on with what it has.
    screen->Show(true);
    screen->HideButtons();
    screen->ShowUnlock(100, true);
    screen->ShowUnlockOffer(100, 80);
    screen->ShowSelect();
    ui.Frames(1);
    engine::Destroy(holder->GetGameObject());
  }
}

// Turns on the whole action area, with its info labels, timer and shop details, then checks that
// one HideButtons clears it all and ShowSelect brings back a single button. Both layouts go
// through the same steps.
TEST_F(BallsCollectionScreenTest, HideButtonsThenShowSelectLeavesOnlyTheSelectButton) {
  for (const char* path : {WITH_GRID, PAGING_ONLY}) {
    SCOPED_TRACE(path);
    ScreenBallsCollection* screen = Load(path);
    ASSERT_NE(screen, nullptr);
    screen->Show(true);
    for (UIButton* button : ActionButtons(*screen)) button->Show(true);
    screen->ShowTournamentInfo();
    screen->ShowRoadTripInfo();
    int ended = 0;
    // HideButtons has to drop this callback as well as hide the timer. The counter shows that it
    // did not run, neither during the call nor in the second of frames that follows.
    screen->doublerTimerRoadTrip->OnComplete = [&] { ++ended; };
    screen->uiSeasonShopDetailsContainer->Show(true);

    screen->HideButtons();
    screen->ShowSelect();
    ui.Seconds(1);
    for (UIButton* button : ActionButtons(*screen)) {
      // The expected value is true for the select button alone, so one comparison checks both the
      // shown button and the hidden rest.
      EXPECT_EQ(Shown(button), button == screen->buttonSelect.Get()) << button->GetName();
    }
    EXPECT_FALSE(screen->labelTournamentInfo->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(screen->labelRoadTripInfo->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(Shown(screen->doublerTimerRoadTrip.Get()));
    EXPECT_FALSE(screen->doublerTimerRoadTrip->OnComplete)
        << "an ended countdown refreshes nothing";
    EXPECT_FALSE(Shown(screen->uiSeasonShopDetailsContainer.Get()));
    EXPECT_EQ(ended, 0);
  }
}

// Moves and resizes both unlock buttons beforehand, so the later checks show that ShowUnlock and
// ShowUnlockOffer put them back at (0, 0) with UNLOCK_BUTTON_SIZE. Position, size and price are
// read straight after each call, with no frame in between.
TEST_F(BallsCollectionScreenTest, BothUnlocksComeBackCentredAndWriteTheirPriceAtOnce) {
  ScreenBallsCollection* screen = Load(PAGING_ONLY);
  ASSERT_NE(screen, nullptr);
  screen->Show(true);
  screen->HideButtons();
  // A layout change from before must not survive.
  for (UIButton* button : {screen->buttonUnlock.Get(), screen->buttonUnlockOffer.Get()}) {
    button->rectTransform()->SetAnchoredPosition({200, -50});
    button->rectTransform()->SetSizeDelta({100, 40});
  }

  screen->ShowUnlock(1500, false);
  const engine::Vector2 size = ScreenBallsCollection::UNLOCK_BUTTON_SIZE;
  EXPECT_EQ(screen->buttonUnlock->rectTransform()->GetAnchoredPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(screen->buttonUnlock->rectTransform()->GetSizeDelta(), size);
  EXPECT_EQ(screen->buttonUnlockPrice->GetText(), "1500");
  EXPECT_FALSE(screen->buttonUnlock->interactable()) << "too few coins: shown, not pressable";
  ui.Seconds(1);
  EXPECT_TRUE(Shown(screen->buttonUnlock.Get()));
  // The coin icon beside the price moved with the rebuilt row, before any frame ran.
  const float wideLeft = screen->buttonUnlockPrice->GetRectTransform()->GetSizeDelta().x;
  // 1000000 has seven digits against the four of 1500, so the label must come out wider than the
  // width noted before. The second argument now allows the purchase, which makes the button
  // pressable again.
  screen->ShowUnlock(1000000, true);
  EXPECT_GT(screen->buttonUnlockPrice->GetRectTransform()->GetSizeDelta().x, wideLeft);
  EXPECT_TRUE(screen->buttonUnlock->interactable());

  // The first number is the old price and the second the reduced one; only 18500 may appear.
  screen->ShowUnlockOffer(25000, 18500);
  EXPECT_EQ(screen->buttonUnlockOffer->rectTransform()->GetAnchoredPosition(),
            engine::Vector2(0, 0));
  EXPECT_EQ(screen->buttonUnlockOffer->rectTransform()->GetSizeDelta(), size);
  EXPECT_EQ(screen->buttonUnlockOfferPrice->GetText(), "18500");
  // The old price could turn up in another label than the price itself, so the search goes through
  // the labels of the whole screen.
  for (engine::Label* text :
       screen->GetGameObject()->GetComponentsInChildren<engine::Label>(true)) {
    EXPECT_EQ(text->GetText().find("25000"), std::string::npos) << "the old price is not shown";
  }
}

// Shows the screen first without a Localization object, where a caption set by hand must survive,
// and then with one, where the captions must take its texts.
TEST_F(BallsCollectionScreenTest, ShowLocalisesItsFiveCaptionsOnlyWithATable) {
  ScreenBallsCollection* screen = Load(PAGING_ONLY);
  ASSERT_NE(screen, nullptr);
  screen->buttonExitLabel->SetText("layout");
  screen->Show(true);
  EXPECT_EQ(screen->buttonExitLabel->GetText(), "layout");

  // The table is never handed to the screen: creating the component is enough for the next Show to
  // pick it up.
  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  texts->txtBack = "ZURUCK";
  texts->txtSelect = "WAHLEN";
  texts->txtUnlock = "FREISCHALTEN";
  texts->txtOffer = "ANGEBOT";
  // The captions are written by Show, so the screen is closed and opened again once the table
  // exists.
  screen->Hide(true);
  screen->Show(true);
  EXPECT_EQ(screen->buttonExitLabel->GetText(), "ZURUCK");
  EXPECT_EQ(screen->buttonSelectLabel->GetText(), "WAHLEN");
  EXPECT_EQ(screen->buttonUnlockLabel->GetText(), "FREISCHALTEN");
  // Four texts feed five captions, because both unlock buttons carry txtUnlock; the offer button
  // has a second label for txtOffer.
  EXPECT_EQ(screen->buttonUnlockOfferLabel->GetText(), "FREISCHALTEN");
  EXPECT_EQ(screen->buttonUnlockOfferOfferLabel->GetText(), "ANGEBOT");
}

TEST_F(BallsCollectionScreenTest, EachButtonCallsItsOwnCallbackAndNoneAfterDisconnecting) {
  ScreenBallsCollection* screen = Load(WITH_GRID);
  ASSERT_NE(screen, nullptr);
  std::string called;
  // Each callback appends its own word, so a wrong, missing or doubled call shows in the string.
  // The word is copied into the callback because the parameter is gone by the time a button is
  // raised.
  auto note = [&](const char* what) { return [&called, what] { called += what; }; };
  // The twelve callbacks go by position and have the same type here, so swapping two would still
  // compile. The table below catches that by pairing each button with its word.
  screen->SetActions(note("prev "), note("next "), note("exit "), note("select "), note("unlock "),
                     note("offer "), note("tournament "), note("glasses "), note("claim "),
                     note("tiktok "), note("instagram "), note("discord "));
  struct Case {
    UIButton* button;
    const char* expected;
  };
  const Case cases[] = {
      {screen->buttonPrev.Get(), "prev "},
      {screen->buttonNext.Get(), "next "},
      {screen->buttonExit.Get(), "exit "},
      {screen->buttonSelect.Get(), "select "},
      {screen->buttonUnlock.Get(), "unlock "},
      {screen->buttonUnlockOffer.Get(), "offer "},
      {screen->buttonTournament.Get(), "tournament "},
      {screen->buttonLUTGlasses.Get(), "glasses "},
      {screen->buttonRoadTripClaim.Get(), "claim "},
      {screen->buttonSocialTikTok.Get(), "tiktok "},
      {screen->buttonSocialInstagram.Get(), "instagram "},
      {screen->buttonSocialDiscord.Get(), "discord "},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.expected;
    called.clear();
    // Raises the click event directly, so it does not matter that the screen was never shown in
    // this test.
    c.button->button->onClick.Raise();
    EXPECT_EQ(called, c.expected);
  }
  // Raising the buttons with empty callbacks must neither reach the old ones nor fail for want of
  // a target.
  screen->SetActions({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
  called.clear();
  for (const Case& c : cases) c.button->button->onClick.Raise();
  EXPECT_EQ(called, "");
}

// Splits a click into a press and a release, so the cell's scale and the listener can be checked
// while the button is held.
TEST_F(BallsCollectionScreenTest, ACellShrinksOnlyWhileHeldAndItsClickNamesItsBall) {
  ScreenBallsCollection* screen = Load(WITH_GRID);
  ASSERT_NE(screen, nullptr);
  screen->Show(true);
  ui.Frames(2);
  BallsCollectionItem* cell = screen->ballsCollectionItems.at(2).Get();
  // Melon is the value the listener must receive later, which ties the click to the details of
  // this cell.
  cell->SetDetails(VantuSphereModels::Melon, Icon(), true, false);
  // Nobody listens: the click does nothing.
  ui.TapOn(cell->rectTransform());

  std::vector<VantuSphereModels> selected;
  BallsCollectionItem::OnSelect.Add([&](VantuSphereModels model) { selected.push_back(model); });
  // Taken once, before the press, and used for both scripts, so the release lands on the same
  // point although the cell has shrunk by then.
  const engine::Vector2 at = testing::UiHarness::ScreenCentre(cell->rectTransform());
  const std::string point = ", \"x\": " + std::to_string(at.x) + ", \"y\": " + std::to_string(at.y);
  engine::Input::System().PlayScript(*engine::InputScript::Parse(
      "[{\"frame\": 0, \"type\": \"mouseDown\", \"button\": 0" + point + "}]"));
  ui.Frames(2);
  EXPECT_FLOAT_EQ(cell->GetTransform()->GetLocalScale().x, BallsCollectionItem::PRESSED_SCALE);
  EXPECT_TRUE(selected.empty()) << "a press alone is no click";
  engine::Input::System().PlayScript(*engine::InputScript::Parse(
      "[{\"frame\": 0, \"type\": \"mouseUp\", \"button\": 0" + point + "}]"));
  ui.Frames(2);
  EXPECT_FLOAT_EQ(cell->GetTransform()->GetLocalScale().x, 1);
  // Exactly one entry is expected: the earlier tap, made with nobody listening, must not be
  // delivered late, and the press and release together count once.
  EXPECT_EQ(selected, std::vector<VantuSphereModels>{VantuSphereModels::Melon});
}

// Goes through the four combinations of unlocked and flagged. Ownership alone decides the colours,
// the flag alone decides the notification, and the lock shows only when both are false.
TEST_F(BallsCollectionScreenTest, CellDetailsShowOwnershipAndTheNewFlag) {
  ScreenBallsCollection* screen = Load(WITH_GRID);
  ASSERT_NE(screen, nullptr);
  BallsCollectionItem* cell = screen->ballsCollectionItems.at(0).Get();
  struct Case {
    bool unlocked, flagged, lockShown;
    engine::Color ball, background;
  };
  // The colours are 8-bit values over 255: 0xAA becomes about 0.667 and 0x88 about 0.533.
  const Case cases[] = {
      {true, false, false, {1, 1, 1, 1}, {1, 1, 1, 0x88 / 255.0f}},
      {false,
       false,
       true,
       {0xAA / 255.0f, 0xAA / 255.0f, 0xAA / 255.0f, 0xDD / 255.0f},
       {0, 0, 0, 0x88 / 255.0f}},
      {false,
       true,
       false,
       {0xAA / 255.0f, 0xAA / 255.0f, 0xAA / 255.0f, 0xDD / 255.0f},
       {0, 0, 0, 0x88 / 255.0f}},
      {true, true, false, {1, 1, 1, 1}, {1, 1, 1, 0x88 / 255.0f}},
  };
  // Compares each channel within 0.001. One 8-bit step is 1 / 255, about 0.0039, so a colour that
  // is off by a single step still fails.
  auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
           std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unlocked " << c.unlocked << ", flagged " << c.flagged);
    // Leaves the cell at a scale other than 1, so the check below shows that SetDetails resets it.
    cell->GetTransform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    cell->SetDetails(VantuSphereModels::Cat, Icon(), c.unlocked, c.flagged);
    EXPECT_EQ(cell->sphereModel, VantuSphereModels::Cat);
    EXPECT_EQ(cell->GetTransform()->GetLocalScale().x, 1);
    EXPECT_EQ(cell->imageLocked->GetGameObject()->IsActiveSelf(), c.lockShown);
    EXPECT_EQ(cell->imageNotification->GetGameObject()->IsActiveSelf(), c.flagged);
    EXPECT_TRUE(near(cell->imageBall->GetColor(), c.ball));
    EXPECT_TRUE(near(cell->imageBackground->GetColor(), c.background));
    EXPECT_EQ(cell->imageBall->GetSprite(), Icon());
  }
}

TEST_F(BallsCollectionScreenTest, TheFrameSlidesOnWholeUnitsAndASecondMoveStartsWhereItIs) {
  ScreenBallsCollection* screen = Load(WITH_GRID);
  ASSERT_NE(screen, nullptr);
  screen->Show(true);
  ui.Frames(2);
  BallsCollectionSelection* frame = screen->ballsCollectionSelection.Get();
  ASSERT_EQ(BallsCollectionSelection::instance, frame);
  BallsCollectionItem* first = screen->ballsCollectionItems.at(0).Get();
  BallsCollectionItem* far = screen->ballsCollectionItems.at(11).Get();
  // The resting place for a cell: its world position turned into the space of the frame's parent,
  // because the frame's local position is compared with it. Each axis is rounded like the frame's
  // own, so 10.6 becomes 11.
  auto where = [&](const BallsCollectionItem* cell) {
    const engine::Vector3 p = frame->GetTransform()->GetParent()->InverseTransformPoint(
        cell->GetTransform()->GetPosition());
    return engine::Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
  };

  frame->GoTo(first);
  // Has to be shorter than the move. If the frame had already arrived, the comparison with the
  // first cell's place below would fail.
  ui.Seconds(0.05);
  const engine::Vector3 midway = frame->GetTransform()->GetLocalPosition();
  EXPECT_EQ(midway.x, std::round(midway.x)) << "whole units only";
  EXPECT_EQ(midway.y, std::round(midway.y));
  EXPECT_NE(midway, where(first)) << "still moving";

  frame->GoTo(far);
  // A single frame, so the frame should have covered less than half of the way from midway to the
  // far cell. Had it jumped to either end of the new move, the distance would give it away.
  ui.Frames(1);
  const engine::Vector3 after = frame->GetTransform()->GetLocalPosition();
  // Started from where it was, not from the first cell.
  EXPECT_LT(engine::Vec3::Distance(after, midway), engine::Vec3::Distance(where(far), midway) / 2);
  // One frame of the move has already run, so a full duration more is enough for it to end exactly
  // on the cell.
  ui.Seconds(BallsCollectionSelection::MOVE_DURATION);
  EXPECT_EQ(frame->GetTransform()->GetLocalPosition(), where(far));

  // No frame runs between the two calls, so the frame must still rest on the far cell: StopMove
  // neither finishes the move nor lets it go on.
  frame->GoTo(first);
  frame->StopMove();
  ui.Seconds(0.3);
  EXPECT_EQ(frame->GetTransform()->GetLocalPosition(), where(far)) << "a stopped move stays";
}

// The free width is what the columns leave over: 700 - 3 x 150 = 250, and a seventh of that, about
// 35.7, becomes the horizontal spacing.
TEST_F(BallsCollectionScreenTest, TheGridSharesItsFreeWidthInSevenths) {
  auto* rect = ui.Rect("Grid", ui.Root(), {700, 400});
  auto* layout = rect->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {150, 150};
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 3;
  // The horizontal value starts at 0, so what is read later was set by the grid component. The 12
  // is there to show that the vertical one is left alone.
  layout->spacing = {0, 12};
  rect->GetGameObject()->AddComponent<BallsCollectionGrid>();
  ui.Frames(1);
  EXPECT_FLOAT_EQ(layout->spacing.x, 250.0f / 7);
  EXPECT_FLOAT_EQ(layout->spacing.y, 12) << "the vertical spacing stays";
  // Every frame: a wider screen spreads the cells further.
  rect->SetSizeDelta({1050, 400});
  // Now 1050 - 450 = 600 is free, which gives about 85.7. A spacing worked out only once at the
  // start would still be 35.7.
  ui.Frames(1);
  EXPECT_FLOAT_EQ(layout->spacing.x, 600.0f / 7);
}

}  // namespace
}  // namespace game
