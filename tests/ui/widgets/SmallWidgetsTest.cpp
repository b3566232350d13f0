// The small widgets over frames on the interface harness's manual clock: which clock each one
// follows (blinking on game time, the sprite sheet and loading texts unscaled, the dots on real
// time), the loading dots' cycles, the side ring's mapping and its timeline, the tabs' layout,
// selection and event, the badge's blink and the help arrow's swing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/widgets/Blink.h"
#include "src/ui/widgets/ButtonMissionsShine.h"
#include "src/ui/widgets/HelpArrow.h"
#include "src/ui/widgets/LoadingDots.h"
#include "src/ui/widgets/PageDotsDisplay.h"
#include "src/ui/widgets/SideButtonProgress.h"
#include "src/ui/widgets/SpritesheetAnimation.h"
#include "src/ui/widgets/TabbedWindow.h"
#include "src/ui/widgets/UIButtonAnimation.h"
#include "src/ui/widgets/UINotificationBadge.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using testing::UiHarnessTest;

// Builds each widget on an interface object, steps the harness clock by frames or seconds, and
// compares what the widget shows with values worked out by hand. Setup goes through Make, except
// in the last test, whose widget needs a parent of known width. The clock, time scale and frame
// length all live in the inherited ui object, so a change to one holds for the rest of that test.
// GoogleTest builds a new fixture for every TEST_F, so the tests share no widgets. Expected values
// often depend on the total time stepped so far, so inserting or resizing a step shifts the later
// checks.
class SmallWidgetsTest : public UiHarnessTest {
 protected:
  // A widget on a fresh object, its parts added before it wakes, as a template has them.
  template <class Widget, class Setup>
  Widget* Make(const std::string& name, Setup setup) {
    // The 200 by 100 size matters to callers: the button test derives its shine's parking place
    // from this width.
    engine::RectTransform* rect = ui.Rect(name, nullptr, {200, 100});
    GameObject* object = rect->GetGameObject();
    // Deactivating first holds back the widget's waking until setup has added the images, labels
    // and children and filled in the fields. Adding the widget to an active object would wake it
    // before those exist.
    object->SetActive(false);
    auto* widget = object->AddComponent<Widget>();
    setup(*object, *widget);
    object->SetActive(true);
    return widget;
  }
};

// The first interval ends with the image hidden because enabling the widget has already shown it,
// so the four samples start with false.
TEST_F(SmallWidgetsTest, BlinkingFollowsGameTimeAndHoldsWhilePaused) {
  Image* image = nullptr;
  auto* blink = Make<BlinkImage>("Blink", [&](GameObject& o, BlinkImage& b) {
    image = o.AddComponent<Image>();
    image->SetEnabled(false);  // enabling the widget shows it whatever it was
    b.blinkInterval = 0.25f;
  });
  ASSERT_TRUE(image->IsEnabled());
  std::vector<bool> shown;
  for (int quarter = 0; quarter < 4; ++quarter) {
    ui.Seconds(0.25);
    shown.push_back(image->IsEnabled());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  // Pausing follows the fourth sample, which left the image shown, so the last check expects that
  // state to be kept.
  ui.SetTimeScale(0);
  ui.Seconds(1);
  EXPECT_TRUE(image->IsEnabled()) << "blinked on unscaled time";
  (void)blink;
}

// The sheet advances when a frame finds the current picture's time used up, so the test measures
// how long each picture really stayed rather than sampling at fixed moments.
TEST_F(SmallWidgetsTest, SpriteSheetShowsEachFrameForItsTimeAlsoWhilePausedOneChangeAFrame) {
  std::vector<std::shared_ptr<engine::Sprite>> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<engine::Sprite>());
  Image* image = nullptr;
  Make<SpritesheetAnimation>("Sheet", [&](GameObject& o, SpritesheetAnimation& s) {
    image = o.AddComponent<Image>();
    s.sprites = frames;
  });
  EXPECT_EQ(image->GetSprite(), frames[0]);
  ui.SetTimeScale(0);
  // Record how long each frame stays up.
  int frame = 0;
  // The first picture is timed from here, after the pause is set, so all five measured stretches
  // run with game time stopped.
  double since = ui.UnscaledNow();
  std::vector<double> held;
  while (held.size() < 5) {
    ui.Frames(1);
    // Finds the shown picture by pointer identity. A sprite from outside the list gives -1, which
    // fails the order check below.
    const int now = [&] {
      for (int i = 0; i < 4; ++i) {
        if (image->GetSprite() == frames[static_cast<size_t>(i)]) return i;
      }
      return -1;
    }();
    if (now != frame) {
      // The modulo covers the wrap: five changes from picture 0 must give 1, 2, 3, 0, 1.
      EXPECT_EQ(now, (frame + 1) % 4);
      held.push_back(ui.UnscaledNow() - since);
      since = ui.UnscaledNow();
      frame = now;
    }
  }
  // Only a lower bound is checked, since a change can land only on a frame and may come somewhat
  // after the 0.125 seconds are up.
  for (double seconds : held) EXPECT_GE(seconds, 0.125 - 1e-6);
  // A long frame still moves it on by one picture only.
  ui.SetFrameDelta(0.3);
  // This single frame of 0.3 seconds spans more than two picture times of 0.125, yet the sheet
  // must step once and not skip ahead to catch up.
  ui.Frames(1);
  EXPECT_EQ(image->GetSprite(), frames[static_cast<size_t>((frame + 1) % 4)]);
}

TEST_F(SmallWidgetsTest, LoadingDotsCycleOnRealTimeWithTheDarkStepOnlyWhenAllOff) {
  struct Case {
    bool allOff;
    std::vector<int> lit;
  };
  // A -1 means no dot is lit. With allOff the cycle has four steps, the dark one coming after the
  // last dot; without it, dot 2 is followed directly by dot 0.
  const Case cases[] = {{true, {0, 1, 2, -1, 0, 1}}, {false, {0, 1, 2, 0, 1, 2}}};
  for (const Case& c : cases) {
    std::vector<Image*> dots;
    LoadingDots* widget = Make<LoadingDots>("Dots", [&](GameObject& o, LoadingDots& d) {
      d.allOff = c.allOff;
      d.interval = 0.1f;
      for (int i = 0; i < 3; ++i) {
        // The dots are not handed to the widget; they are just children with an Image, in order,
        // created before it wakes.
        auto* dot = ui.Rect("Dot", o.GetComponent<engine::RectTransform>(), {10, 10});
        dots.push_back(dot->GetGameObject()->AddComponent<Image>());
      }
    });
    std::vector<int> lit;
    ui.SetTimeScale(0);  // real time goes on regardless
    ui.Frames(1);        // the first step comes on the first frame
    lit.push_back(widget->dotOn);
    // Collects changes of dotOn rather than one value per frame, so the expected list does not
    // depend on how many frames fit in an interval.
    while (lit.size() < c.lit.size()) {
      const int before = widget->dotOn;
      ui.Frames(1);
      if (widget->dotOn != before) lit.push_back(widget->dotOn);
    }
    EXPECT_EQ(lit, c.lit) << "allOff " << c.allOff;
    // Both sequences end on a lit dot (1 with allOff, 2 without), so this compares one lit dot
    // against two unlit ones in colour and width.
    for (int i = 0; i < 3; ++i) {
      const bool on = i == widget->dotOn;
      EXPECT_EQ(dots[static_cast<size_t>(i)]->GetColor(), on ? widget->colorOn : widget->colorOff);
      EXPECT_EQ(dots[static_cast<size_t>(i)]->GetRectTransform()->GetSizeDelta().x,
                on ? widget->sizeOn : widget->sizeOff);
    }
    // Stops this case's widget before the next case builds its own, and the next line restores the
    // time scale that this pass set to zero.
    widget->GetGameObject()->SetActive(false);
    ui.SetTimeScale(1);
  }
}

// The text is the prefix, a space, then zero to three dots with spaces between them. Six entries
// cover the four-step cycle and its wrap back to no dots.
TEST_F(SmallWidgetsTest, LoadingTextCyclesThroughTheDotsOnUnscaledTime) {
  engine::Label* label = nullptr;
  Make<LoadingDotsText>("Searching", [&](GameObject& o, LoadingDotsText& t) {
    label = o.AddComponent<engine::Label>();
    t.prefix = "SEARCHING";
  });
  ui.SetTimeScale(0);
  // Read before any frame has run, so the dotless text must already be set by the time the widget
  // is active.
  std::vector<std::string> texts{label->GetText()};
  while (texts.size() < 6) {
    ui.Frames(1);
    if (label->GetText() != texts.back()) texts.push_back(label->GetText());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"SEARCHING ", "SEARCHING .", "SEARCHING . .",
                                             "SEARCHING . . .", "SEARCHING ", "SEARCHING ."}));
}

TEST_F(SmallWidgetsTest, SideRingMapsProgressOntoItsArcAndPopsWhenTheGrowthEnds) {
  Image* base = nullptr;
  Image* overlay = nullptr;
  auto* ring = Make<SideButtonProgress>("Ring", [&](GameObject& o, SideButtonProgress& r) {
    auto* parent = o.GetComponent<engine::RectTransform>();
    base = ui.Rect("Base", parent, {100, 100})->GetGameObject()->AddComponent<Image>();
    overlay = ui.Rect("Overlay", parent, {100, 100})->GetGameObject()->AddComponent<Image>();
    r.imageProgress1 = base;
    r.imageProgress2 = overlay;
  });
  struct Mapping {
    float percent;
    float fill;
  };
  // RingFill clamps the percent to 0..1 and maps it linearly onto 0.209..0.792. For 0.25 that is
  // 0.209 + 0.583 * 0.25 = 0.35475; -1 and 3 give the two ends.
  for (const Mapping m :
       {Mapping{-1, 0.209f}, {0, 0.209f}, {0.25f, 0.35475f}, {1, 0.792f}, {3, 0.792f}}) {
    EXPECT_NEAR(SideButtonProgress::RingFill(m.percent), m.fill, 1e-5f) << m.percent;
  }

  // The arguments are the final progress, the part of it just gained, the growth's duration and
  // its delay. The base ring starts at 0.5 - 0.25 = 0.25, hence the fill of 0.35475, while the
  // overlay waits at the empty end.
  ring->SetFill(0.5f, 0.25f, 1.5f, 0.666f);
  EXPECT_NEAR(base->GetFillAmount(), 0.35475f, 1e-5f);
  EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf());
  ui.Seconds(0.6);
  EXPECT_NEAR(overlay->GetFillAmount(), 0.209f, 1e-5f) << "grew during the delay";
  // Total time is now 0.666 + 0.75, half of the 1.5 second growth. The overlay runs from empty to
  // 0.5, so it stands at 0.25.
  ui.Seconds(0.066 + 0.75);
  EXPECT_NEAR(overlay->GetFillAmount(), 0.209f + 0.583f * 0.25f, 0.01f) << "halfway";
  // Lands 0.05 seconds after the growth ends, while the pop still has the ring enlarged.
  ui.Seconds(0.75 + 0.05);
  EXPECT_GT(ring->GetTransform()->GetLocalScale().x, 1.01f) << "no pop after the growth";
  // By 0.4 seconds after the growth the scale is back to 1. The base has taken over the full
  // value, 0.209 + 0.583 * 0.5 = 0.5005, and the overlay is hidden.
  ui.Seconds(0.35);
  EXPECT_FLOAT_EQ(ring->GetTransform()->GetLocalScale().x, 1);
  EXPECT_NEAR(base->GetFillAmount(), 0.5005f, 1e-5f);
  EXPECT_FALSE(overlay->GetGameObject()->IsActiveSelf());

  // Without a duration: at once, and a running growth is dropped.
  ring->SetFill(0.9f, 0.1f, 2, 0);
  ui.Seconds(0.5);
  // Replaces a two second growth that is a quarter done.
  ring->SetFill(0.75f, 0, 0, 0);
  EXPECT_NEAR(base->GetFillAmount(), SideButtonProgress::RingFill(0.75f), 1e-5f);
  EXPECT_FALSE(overlay->GetGameObject()->IsActiveSelf());
  // Runs past the moment the dropped growth would have ended, so a leftover of it would show as a
  // base at 0.9.
  ui.Seconds(2);
  EXPECT_NEAR(base->GetFillAmount(), SideButtonProgress::RingFill(0.75f), 1e-5f);
  EXPECT_FLOAT_EQ(ring->GetTransform()->GetLocalScale().x, 1);
}

// Window and tabs refer to each other: each tab holds its index and window, and the window lists
// the tabs. Selecting restyles the tabs, while the event is kept for presses that change the
// selection.
TEST_F(SmallWidgetsTest, TabsAreLaidOutByThirdsAndOnlyAPressOnAnotherTabRaisesTheEvent) {
  std::vector<TabButton*> tabs;
  std::vector<engine::Button*> buttons;
  std::vector<engine::Label*> labels;
  auto* window = Make<TabbedWindow>("Tiers", [&](GameObject& o, TabbedWindow& w) {
    auto* rect = o.GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({900, 400});
    for (int i = 0; i < 3; ++i) {
      auto* tabRect = ui.Rect("Tab " + std::to_string(i), rect, {10, 10});
      // Anchors and pivot at the top left make the expected anchored positions plain offsets from
      // the window's left edge: 0, 300 and 600 for a width of 900.
      tabRect->SetAnchorMin({0, 1});
      tabRect->SetAnchorMax({0, 1});
      tabRect->SetPivot({0, 1});
      auto* tab = tabRect->GetGameObject()->AddComponent<TabButton>();
      tab->index = i;
      tab->tabbedWindow = &w;
      tab->button = tabRect->GetGameObject()->AddComponent<engine::Button>();
      tab->imageBg = tabRect->GetGameObject()->AddComponent<Image>();
      tab->colorSelectedImageBg = Color(1, 0.8f, 0, 1);
      tab->colorNotSelectedImageBg = Color(0.3f, 0.3f, 0.3f, 1);
      tab->label =
          ui.Rect("Label", tabRect, {10, 10})->GetGameObject()->AddComponent<engine::Label>();
      tabs.push_back(tab);
      buttons.push_back(tab->button.Get());
      labels.push_back(tab->label.Get());
      w.tabButtons.emplace_back(tab);
    }
    w.currentSelection = 1;
  });
  std::vector<int> raised;
  // Subscribed before the first frame, so an event raised by the starting selection would be
  // caught.
  window->OnTabSelected.Add([&](int i) { raised.push_back(i); });
  ui.Frames(1);
  for (int i = 0; i < 3; ++i) {
    const engine::RectTransform* rect = tabs[static_cast<size_t>(i)]->rectTransform();
    EXPECT_EQ(rect->GetSizeDelta(), engine::Vector2(300, 90)) << i;
    EXPECT_EQ(rect->GetAnchoredPosition(), engine::Vector2(300.0f * i, 0)) << i;
  }
  // The first frame applied the starting selection without an event.
  EXPECT_FALSE(buttons[1]->GetInteractable());
  // Tab 1 was created as the middle child. Being last now shows that selection reorders the
  // siblings, as later siblings draw over earlier ones.
  EXPECT_EQ(window->GetTransform()->GetChild(2), tabs[1]->GetTransform());
  EXPECT_TRUE(raised.empty());

  window->OnTabButton(1);
  window->SetSelection(0);
  EXPECT_TRUE(raised.empty()) << "an event for the selected tab or a selection from code";
  EXPECT_EQ(window->currentSelection, 0);

  // Code has moved the selection to 0, so this press is a real change and must raise exactly one
  // event, with the pressed tab's index.
  ui.TapOn(tabs[2]->rectTransform());
  EXPECT_EQ(raised, (std::vector<int>{2}));
  EXPECT_EQ(window->currentSelection, 2);
  EXPECT_FALSE(buttons[2]->GetInteractable());
  // The tab that lost the selection must accept presses again, or the player could not return to
  // it.
  EXPECT_TRUE(buttons[0]->GetInteractable());
  EXPECT_EQ(tabs[2]->imageBg->GetColor(), Color(1, 0.8f, 0, 1));
  EXPECT_EQ(tabs[0]->imageBg->GetColor(), Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_FLOAT_EQ(labels[2]->GetTransform()->GetLocalScale().x, 1.2f);
  EXPECT_FLOAT_EQ(labels[1]->GetTransform()->GetLocalScale().x, 1);
  EXPECT_EQ(window->GetTransform()->GetChild(2), tabs[2]->GetTransform()) << "not drawn on top";
}

TEST_F(SmallWidgetsTest, PageDotsLightTheCurrentPage) {
  std::vector<Image*> dots;
  auto* pages = Make<PageDotsDisplay>("Pages", [&](GameObject& o, PageDotsDisplay& p) {
    for (int i = 0; i < 3; ++i) {
      auto* dot = ui.Rect("Dot", o.GetComponent<engine::RectTransform>(), {10, 10});
      dots.push_back(dot->GetGameObject()->AddComponent<Image>());
      p.pageDots.emplace_back(dots.back());
    }
  });
  pages->SetPageIndex(2);
  EXPECT_EQ(dots[2]->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(dots[0]->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  // An index past the last dot is accepted and matches none of them, so the dot lit by the
  // previous call goes back to grey.
  pages->SetPageIndex(7);  // no such page: every dot plain
  for (Image* dot : dots) EXPECT_EQ(dot->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SmallWidgetsTest, BadgeBlinksHalfASecondEachWayAndIsHiddenWhenDisabled) {
  Image* image = nullptr;
  auto* badge = Make<UINotificationBadge>(
      "Badge", [&](GameObject& o, UINotificationBadge&) { image = o.AddComponent<Image>(); });
  std::vector<bool> shown;
  // Each sample is taken before the clock moves, so the first one shows the badge as it is right
  // after waking.
  for (int i = 0; i < 6; ++i) {
    shown.push_back(image->IsEnabled());
    ui.Seconds(0.5);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false}));
  badge->GetGameObject()->SetActive(false);
  EXPECT_FALSE(image->IsEnabled());
  // Enabling shows the badge at once, without waiting for a blink step.
  badge->GetGameObject()->SetActive(true);
  EXPECT_TRUE(image->IsEnabled());
}

TEST_F(SmallWidgetsTest, HelpArrowSwingsRightOfItsRestAndBack) {
  engine::RectTransform* arrow = nullptr;
  Make<HelpArrow>("Help", [&](GameObject& o, HelpArrow& h) {
    arrow = ui.Rect("Arrow", o.GetComponent<engine::RectTransform>(), {40, 40}, {12, 5});
    // Linear easing makes the quarter-second checks simple fractions: the 30 unit swing takes half
    // a second each way, so 0.25 seconds gives 15.
    h.ease = engine::EaseType::Linear;
  });
  EXPECT_EQ(arrow->GetAnchoredPosition(), engine::Vector2(12, 5));
  ui.Seconds(0.25);
  EXPECT_NEAR(arrow->GetAnchoredPosition().x, 12 + 15, 0.01f);
  ui.Seconds(0.25);
  EXPECT_NEAR(arrow->GetAnchoredPosition().x, 12 + 30, 0.01f);
  ui.Seconds(0.5);
  EXPECT_NEAR(arrow->GetAnchoredPosition().x, 12, 0.01f);
  EXPECT_FLOAT_EQ(arrow->GetAnchoredPosition().y, 5);
}

TEST_F(SmallWidgetsTest, ButtonBobsWithItsLabelAndItsShineSweepsAfterItsDelay) {
  engine::RectTransform* shine = nullptr;
  engine::RectTransform* label = nullptr;
  auto* button = Make<UIButtonAnimation>("Play", [&](GameObject& o, UIButtonAnimation& b) {
    auto* rect = o.GetComponent<engine::RectTransform>();
    // A rest position away from the origin shows that the bob is added to the button's own place:
    // y goes from 100 to 120 and back once a second.
    rect->SetAnchoredPosition({40, 100});
    shine = ui.Rect("Shine", rect, {30, 100});
    label = ui.Rect("Label", rect, {150, 60}, {0, 10});
    b.shine = shine;
    b.labelRT = label;
  });
  engine::Transform* own = button->GetTransform();
  // The parking place is the button's width plus the shine's, 200 + 30, to the right of centre.
  EXPECT_FLOAT_EQ(shine->GetTransform()->GetLocalPosition().x, 200 + 30) << "shine not parked";
  ui.Seconds(0.5);
  EXPECT_NEAR(own->GetLocalPosition().y, 100 + 20, 0.01f);
  EXPECT_NEAR(label->GetTransform()->GetLocalPosition().y, 10 + 20, 0.01f);
  EXPECT_NEAR(shine->GetTransform()->GetLocalPosition().x, 230, 0.01f) << "moved in its delay";
  // At two seconds in all, the shine is halfway from 230 to its mirror point on the left, so it
  // passes x = 0.
  ui.Seconds(1.5);
  EXPECT_NEAR(shine->GetTransform()->GetLocalPosition().x, 0, 1) << "halfway across";
  EXPECT_NEAR(own->GetLocalPosition().y, 100, 0.01f) << "two bobs in two seconds";
  // Stops with the button at the top of its bob and the shine off its parking place, so the reset
  // checked below has something to undo.
  ui.Seconds(0.5);
  EXPECT_NEAR(own->GetLocalPosition().y, 120, 0.01f);
  // Disabled, nothing moves; the press puts every part back at rest.
  button->GetGameObject()->SetActive(false);
  const engine::Vector3 held = shine->GetTransform()->GetLocalPosition();
  ui.Seconds(0.3);
  EXPECT_EQ(shine->GetTransform()->GetLocalPosition(), held);
  // The call is made on an inactive object, and the parts must still return to rest at once, with
  // no frame run.
  button->DoPressAnimation();
  EXPECT_FLOAT_EQ(shine->GetTransform()->GetLocalPosition().x, 230);
  EXPECT_EQ(own->GetLocalPosition(), engine::Vector3(40, 100, 0));
}

// The sweep goes from one parent width left of rest to one right, -400 to 400, moving x only; the
// y of 7 must survive.
TEST_F(SmallWidgetsTest, MissionsShineRestsASecondThenCrossesItsParentInTwo) {
  engine::RectTransform* parent = ui.Rect("Missions Button", nullptr, {400, 120});
  engine::RectTransform* rect = nullptr;
  GameObject* object = nullptr;
  {
    rect = ui.Rect("Shine", parent, {40, 120}, {0, 7});
    object = rect->GetGameObject();
    // Same order as in Make: the widget must not wake before it sits complete under its parent.
    object->SetActive(false);
    object->AddComponent<ButtonMissionsShine>();
    object->SetActive(true);
  }
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -400);
  ui.Seconds(1);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, -400, 0.01f);
  ui.Seconds(1);
  // In-quad: a quarter of the way at half the time.
  EXPECT_NEAR(rect->GetAnchoredPosition().x, -400 + 800 * 0.25f, 1);
  // Three seconds is the one second rest plus the two second crossing, so the shine must be back
  // on the left.
  ui.Seconds(1);
  EXPECT_NEAR(rect->GetAnchoredPosition().x, -400, 14) << "did not restart from the left";
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, 7);
  // Lets the next round get under way, so the exact -400 after disabling comes from the widget
  // putting the shine back.
  ui.Seconds(1.5);
  object->SetActive(false);
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -400);
}

}  // namespace
}  // namespace game
