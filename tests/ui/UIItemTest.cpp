// Interface elements over frames: show and hide timing (from hidden, from half-way, with a delay,
// at time scale 0), instant calls cutting a running tween, what each transition variant does with
// the value (an overshooting ease included), how they get ready on their first frame, the blinking
// highlight's timeline, and the plain switching transitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/ui/SimpleTransition.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIHighlightAnimation.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIShowHideTransition.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Lengths of a full run in seconds. A run that starts part of the way takes only its share, so a
// show from one half is expected to last 0.1.
constexpr float SHOW = 0.2f;
constexpr float HIDE = 0.4f;

// Counts a transition's four events and notes when show and hide finished.
struct Events {
  int showStarted = 0, showFinished = 0, hideStarted = 0, hideFinished = 0;
  // The value -1 means that the event has not happened, which no reading of the clock can be
  // mistaken for.
  double showStartedAt = -1, showFinishedAt = -1, hideFinishedAt = -1;
};

// All listeners of a test write into the one events member, so a test that counts per element has
// to clear it before making the next one.
class UIItemTest : public UiHarnessTest {
 protected:
  // An element with a transition of type T (distinct show and hide durations, so a mix-up shows)
  // at `at` on the canvas; the first frame has run.
  template <class T>
  UIItem* Element(const std::string& name = "Element", Vector2 at = {0, 0}) {
    engine::RectTransform* rect = ui.Rect(name, nullptr, {300, 200}, at);
    // The transition goes on before the UIItem, with its durations and listeners set before the
    // first frame, so the item finds it ready and events raised during start-up are counted as
    // well.
    T* transition = rect->GetGameObject()->AddComponent<T>();
    transition->showDuration = SHOW;
    transition->hideDuration = HIDE;
    Listen(transition);
    UIItem* item = rect->GetGameObject()->AddComponent<UIItem>();
    ui.Frames(1);
    return item;
  }

  // Times are taken from the unscaled clock, so they still advance in tests that set the time
  // scale to 0.
  void Listen(UIShowHideTransition* transition) {
    transition->OnShowStarted.Add([this] {
      ++events.showStarted;
      events.showStartedAt = ui.UnscaledNow();
    });
    transition->OnShowFinished.Add([this] {
      ++events.showFinished;
      events.showFinishedAt = ui.UnscaledNow();
    });
    transition->OnHideStarted.Add([this] { ++events.hideStarted; });
    transition->OnHideFinished.Add([this] {
      ++events.hideFinished;
      events.hideFinishedAt = ui.UnscaledNow();
    });
  }

  static UIShowHideTransition* Transition(UIItem* item) { return item->shTransition.Get(); }
  // Reads the object's own switch, which is what showing and hiding changes, whatever its parents
  // are set to.
  static bool On(UIItem* item) { return item->GetGameObject()->IsActiveSelf(); }

  Events events;
};

TEST_F(UIItemTest, ACreatedElementIsVisibleAndRepeatedCallsInOneDirectionDoNothing) {
  UIItem* item = Element<UISHTAlpha>();
  item->Show(false);
  ui.Seconds(0.5);
  EXPECT_EQ(events.showStarted, 0) << "a created element already counts as shown";
  EXPECT_FLOAT_EQ(Transition(item)->transitionValue, 1);

  item->Hide(false);
  ui.Seconds(0.1);
  // Taken a quarter of the way into the 0.4 s hide. An even run would stand at 0.75 here, but at
  // 0.5 if the show's 0.2 s were used by mistake; the 0.6 limit below tells them apart.
  const float reached = Transition(item)->transitionValue;
  item->Hide(false);  // must not restart the running hide from where it is
  ui.Seconds(0.5);
  EXPECT_EQ(events.hideStarted, 1);
  EXPECT_EQ(events.hideFinished, 1);
  EXPECT_GT(reached, 0.6f);
  EXPECT_FALSE(On(item));

  // Without a transition the object itself is switched.
  UIItem* plain = ui.Rect("Plain", nullptr, {10, 10})->GetGameObject()->AddComponent<UIItem>();
  // With two arguments the first says whether to show or hide, and the second whether to do it at
  // once. With one argument, Show(false) means an animated show, so the two forms are easily
  // confused.
  plain->Show(false, false);
  EXPECT_FALSE(On(plain));
  EXPECT_FALSE(plain->isVisible);
  plain->Show(true, false);
  EXPECT_TRUE(On(plain));
  EXPECT_TRUE(plain->isVisible);
}

TEST_F(UIItemTest, AShowOrHideLastsTheShareOfItsDurationThatIsLeft) {
  // The finish is only noticed on a frame, so 1 ms frames keep the measured time within 0.001 s of
  // the exact length.
  ui.SetFrameDelta(0.001);
  struct Case {
    const char* name;
    bool visibleBefore;
    float valueBefore;
    bool show;
    float duration;
  };
  // A show from hidden starts at 0.0001 instead of 0, so it lasts 0.9999 * 0.2 = 0.19998 s. A hide
  // from a quarter lasts 0.25 * 0.4 = 0.1 s.
  const Case cases[] = {
      {"show from hidden", false, 0, true, (1 - 0.0001f) * SHOW},
      {"show from half", false, 0.5f, true, 0.5f * SHOW},
      {"hide from shown", true, 1, false, HIDE},
      {"hide from half", true, 0.5f, false, 0.5f * HIDE},
      {"hide from a quarter", true, 0.25f, false, 0.25f * HIDE},
  };
  for (const Case& c : cases) {
    events = {};
    UIItem* item = Element<UISHTScaleWithAlpha>(c.name);
    // A new element counts as shown and would ignore Show, so it is hidden first. The value is set
    // after that, because the instant hide leaves it at 0.
    if (!c.visibleBefore) item->Hide(true);
    Transition(item)->SetTransitionValue(c.valueBefore);
    const double start = ui.UnscaledNow();
    if (c.show) {
      item->Show(false);
      EXPECT_TRUE(On(item)) << c.name << ": on while it waits";
      EXPECT_GE(Transition(item)->transitionValue, UIShowHideTransition::SHOW_START_VALUE)
          << c.name;
    } else {
      item->Hide(false);
    }
    // Read straight after the call, before a frame has run, so this is the length planned from the
    // starting value.
    EXPECT_NEAR(Transition(item)->tween.Duration(), c.duration, 1e-6f) << c.name;
    ui.Seconds(0.5);
    const double finished = c.show ? events.showFinishedAt : events.hideFinishedAt;
    EXPECT_GE(finished - start, c.duration - 1e-6) << c.name;
    // The end may be seen up to one frame late, hence the extra 0.001; the 1e-6 only absorbs
    // rounding.
    EXPECT_LE(finished - start, c.duration + 0.001 + 1e-6) << c.name;
    EXPECT_FLOAT_EQ(Transition(item)->transitionValue, c.show ? 1.0f : 0.0f) << c.name;
    EXPECT_EQ(On(item), c.show) << c.name;
    EXPECT_EQ(c.show ? events.showStarted : events.hideStarted, 1) << c.name;
  }
}

TEST_F(UIItemTest, InstantCallsCutARunningTweenInTheSameCall) {
  UIItem* item = Element<UISHTAlpha>();
  item->Hide(true);
  EXPECT_FALSE(On(item));
  item->Show(false);
  ui.Seconds(0.1);
  item->Hide(true);  // mid-show
  EXPECT_FALSE(On(item));
  EXPECT_FLOAT_EQ(Transition(item)->transitionValue, 0);
  // Well past the 0.1 s the show had left, so a tween that survived the cut would have finished
  // and been counted by now.
  ui.Seconds(0.5);
  EXPECT_EQ(events.showFinished, 0) << "the cut show must not finish later";
  EXPECT_FALSE(On(item));

  item->Show(true);
  item->Hide(false);
  ui.Seconds(0.1);
  item->Show(true);  // mid-hide
  // The interrupted hide had about 0.3 s to go; 0.6 s gives it ample time to switch the element
  // off if it were still running.
  ui.Seconds(0.6);
  EXPECT_TRUE(On(item));
  EXPECT_FLOAT_EQ(Transition(item)->transitionValue, 1);
  // The count has run since the start of the test, so it also shows that the two instant hides
  // above raised no finished event.
  EXPECT_EQ(events.hideFinished, 0);

  // A show that interrupts a hide carries on from the value reached.
  item->Hide(false);
  ui.Seconds(0.1);
  const float reached = Transition(item)->transitionValue;
  item->Show(false);
  // The show covers only what is missing: from 0.75, for example, it would last 0.25 * 0.2 = 0.05
  // s.
  EXPECT_NEAR(Transition(item)->tween.Duration(), (1 - reached) * SHOW, 1e-6f);
}

TEST_F(UIItemTest, TheShowDelayHoldsTheElementOnAtItsStartValueAndTimeScaleZeroDoesNotStopIt) {
  ui.SetFrameDelta(0.01);
  engine::RectTransform* rect = ui.Rect("Delayed", nullptr, {100, 100});
  auto* transition = rect->GetGameObject()->AddComponent<UISHTAlpha>();
  transition->showDelay = 0.3f;
  transition->showDuration = SHOW;
  Listen(transition);
  UIItem* item = rect->GetGameObject()->AddComponent<UIItem>();
  ui.Frames(1);
  // Hidden at once, so that the Show below has something to do; an element that already counts as
  // shown would ignore it and its delay.
  item->Hide(true);

  ui.SetTimeScale(0);  // the pause window opens as the game stops
  // Both clocks are noted: the unscaled one measures the show, the game one proves that no game
  // time passed.
  const double start = ui.UnscaledNow();
  const double gameStart = ui.GameNow();
  item->Show(false);
  // Still inside the 0.3 s delay. The object is already on, but the started event waits until the
  // delay is over.
  ui.Seconds(0.25);
  EXPECT_EQ(events.showStarted, 0);
  EXPECT_TRUE(On(item));
  EXPECT_FLOAT_EQ(transition->transitionValue, UIShowHideTransition::SHOW_START_VALUE);
  ui.Seconds(0.6);
  EXPECT_EQ(events.showStarted, 1);
  EXPECT_NEAR(events.showStartedAt - start, 0.3, 0.01 + 1e-6);
  EXPECT_EQ(events.showFinished, 1);
  // Delay and run add up: 0.3 + 0.19998 = 0.49998 s, give or take one frame of 0.01 s.
  EXPECT_NEAR(events.showFinishedAt - start, 0.3 + 0.9999 * SHOW, 0.01 + 1e-6);
  EXPECT_EQ(ui.GameNow(), gameStart) << "game time stood still throughout";

  // The time scale is still 0 here, so the hide has to run on unscaled time as well.
  item->Hide(false);
  ui.Seconds(0.5);
  EXPECT_EQ(events.hideFinished, 1);
  EXPECT_FALSE(On(item));
}

TEST_F(UIItemTest, EachVariantMapsTheValueAndOnlyPositionsAreClamped) {
  // Away from the centre on both axes, so a variant that fell back to 0 or moved along the wrong
  // axis would show.
  const Vector2 rest{120, -80};
  UIItem* alpha = Element<UISHTAlpha>("Alpha", rest);
  UIItem* scale = Element<UISHTScaleWithAlpha>("Scale", rest);
  UIItem* point = Element<UISHTScaleWithAlphaFromPoint>("Point", rest);
  UIItem* horizontal = Element<UISHTSlideHorizontalWithAlpha>("Horizontal", rest);
  UIItem* vertical = Element<UISHTSlideVerticalWithAlpha>("Vertical", rest);
  auto* fromPoint = static_cast<UISHTScaleWithAlphaFromPoint*>(Transition(point));
  const Vector3 restLocal = point->GetTransform()->GetLocalPosition();
  EXPECT_EQ(fromPoint->finalPosition, restLocal) << "taken on the first frame";
  EXPECT_EQ(fromPoint->startPosition, restLocal);
  const Vector3 origin(-300, 400, 0);
  fromPoint->SetStartPosition(origin);
  // The offset was taken on the first frame, so this late change must have no effect: the checks
  // below still expect the slide to use 100.
  static_cast<UISHTSlideVerticalWithAlpha*>(Transition(vertical))->yOffset = 999;  // read once

  // 1.3 and -0.2 are values an overshooting ease can produce. At 1.3 the scale and alpha follow to
  // 1.3 while the slide stays at its rest place; at 0.25 the horizontal one stands at 120 + 100 *
  // 0.75 = 195.
  for (float v : {0.25f, 1.3f, -0.2f, 0.0f, 1.0f}) {
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    for (UIItem* item : {alpha, scale, point, horizontal, vertical}) {
      Transition(item)->SetTransitionValue(v);
      const std::string name = item->GetGameObject()->GetName() + " at " + std::to_string(v);
      // The object is on for any value above 0 and off at 0 or below, yet the other properties are
      // still written while it is off.
      EXPECT_EQ(On(item), v > 0) << name;
      EXPECT_FLOAT_EQ(Transition(item)->transitionValue, v) << name;
      EXPECT_FLOAT_EQ(item->GetComponent<engine::CanvasGroup>()->alpha, v) << name;
    }
    EXPECT_EQ(alpha->GetTransform()->GetLocalScale(), Vector3(1, 1, 1)) << v;
    EXPECT_EQ(scale->GetTransform()->GetLocalScale(), Vector3(v, v, 1)) << v;
    EXPECT_EQ(point->GetTransform()->GetLocalScale(), Vector3(v, v, 1)) << v;
    const Vector3 at = point->GetTransform()->GetLocalPosition();
    // Value 0 puts the element at the start point and value 1 at its rest place, with a straight
    // line between them.
    const Vector3 expected = origin + (restLocal - origin) * clamped;
    EXPECT_NEAR(at.x, expected.x, 1e-3f) << v;
    EXPECT_NEAR(at.y, expected.y, 1e-3f) << v;
    const Vector2 h = horizontal->rectTransform()->GetAnchoredPosition();
    EXPECT_NEAR(h.x, rest.x + 100 * (1 - clamped), 1e-3f) << v;
    EXPECT_NEAR(h.y, rest.y, 1e-3f) << v;
    const Vector2 vert = vertical->rectTransform()->GetAnchoredPosition();
    EXPECT_NEAR(vert.x, rest.x, 1e-3f) << v;
    EXPECT_NEAR(vert.y, rest.y + 100 * (1 - clamped), 1e-3f) << v;
  }

  // The start point goes back to the rest place, so even at half value the element no longer
  // moves, it only scales and fades.
  fromPoint->ResetStartPosition();
  fromPoint->SetTransitionValue(0.5f);
  EXPECT_EQ(point->GetTransform()->GetLocalPosition(), restLocal);

  // The home screen moves its side buttons: both slide positions follow the new place.
  auto* slide = static_cast<UISHTSlideHorizontalWithAlpha*>(Transition(horizontal));
  slide->ChangeAnchoredPosition({-400, 10});
  // The names read the other way round from what a show does: the initial position belongs to
  // value 1 and the final one to value 0. The offset of 100 is kept, so the half value lies at
  // -350.
  EXPECT_EQ(slide->initialAnchoredPosition, Vector2(-400, 10));
  EXPECT_EQ(slide->finalAnchoredPosition, Vector2(-300, 10));
  slide->SetTransitionValue(0.5f);
  EXPECT_NEAR(horizontal->rectTransform()->GetAnchoredPosition().x, -350, 1e-3f);
}

TEST_F(UIItemTest, AnOvershootingEaseOvershootsTheScaleButNotThePosition) {
  // Short frames, so that sampling once per frame does not step over the peak of the ease.
  ui.SetFrameDelta(0.005);
  UIItem* item = Element<UISHTScaleWithAlphaFromPoint>("Badge", {50, 50});
  auto* transition = static_cast<UISHTScaleWithAlphaFromPoint*>(Transition(item));
  transition->showEase = engine::EaseType::OutBack;
  const Vector3 final = transition->finalPosition;
  // Starting 200 to the left means an overshoot would carry the element to the right of its place.
  // At a value of 1.1 an unclamped position would be 20 too far.
  transition->SetStartPosition(final + Vector3(-200, 0, 0));
  item->Hide(true);
  item->Show(false);
  float largestScale = 0;
  float largestX = -1e9f;
  // The time limit ends the loop if the show never finishes, so the checks below fail instead of
  // the test hanging.
  while (events.showFinished == 0 && ui.UnscaledNow() < 1) {
    ui.Frames(1);
    largestScale = std::max(largestScale, item->GetTransform()->GetLocalScale().x);
    largestX = std::max(largestX, item->GetTransform()->GetLocalPosition().x);
  }
  EXPECT_GT(largestScale, 1.05f);
  EXPECT_LE(largestX, final.x + 1e-3f);
  EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(1, 1, 1));
  EXPECT_NEAR(item->GetTransform()->GetLocalPosition().x, final.x, 1e-3f);
}

TEST_F(UIItemTest, VariantsGetReadyOnceAndAnElementHiddenBeforeItsFirstFrameKeepsItsPlace) {
  // An existing group is used, not doubled.
  engine::RectTransform* grouped = ui.Rect("Grouped", nullptr, {50, 50});
  // Added before the transition, which must take this group over; a second one on the same object
  // would hold an alpha of its own.
  auto* group = grouped->GetGameObject()->AddComponent<engine::CanvasGroup>();
  auto* alpha = grouped->GetGameObject()->AddComponent<UISHTAlpha>();
  ui.Frames(1);
  EXPECT_EQ(alpha->canvasGroup.Get(), group);
  EXPECT_EQ(grouped->GetGameObject()->GetComponents<engine::CanvasGroup>().size(), 1u);

  // Owners hide their elements first, possibly before a first frame: every variant must come
  // back to where the layout put it.
  const Vector2 rest{-150, 220};
  // Keeps the local position from before the hide, for comparison once the element has been shown
  // again.
  struct Made {
    UIItem* item;
    Vector3 local;
  };
  std::vector<Made> made;
  auto make = [&]<class T>(const char* name) {
    engine::RectTransform* rect = ui.Rect(name, nullptr, {80, 80}, rest);
    rect->GetGameObject()->AddComponent<T>();
    UIItem* item = rect->GetGameObject()->AddComponent<UIItem>();
    // Noted before Hide, which already moves the sliding variants. A variant that took its rest
    // place after that would come back shifted by its offset.
    made.push_back({item, rect->GetTransform()->GetLocalPosition()});
    item->Hide(true);  // no frame has run for it
  };
  // The type appears in no argument and cannot be deduced, so the lambda's operator has to be
  // named to pass it.
  make.operator()<UISHTAlpha>("Alpha");
  make.operator()<UISHTScaleWithAlpha>("Scale");
  make.operator()<UISHTScaleWithAlphaFromPoint>("Point");
  make.operator()<UISHTSlideHorizontalWithAlpha>("Horizontal");
  make.operator()<UISHTSlideVerticalWithAlpha>("Vertical");
  for (const Made& m : made) {
    ASSERT_NE(m.item->GetComponent<engine::CanvasGroup>(), nullptr)
        << m.item->GetGameObject()->GetName() << ": the first value readies the group";
    // Still no frame has run since the elements were made, so the show too works on what the
    // instant hide prepared.
    m.item->Show(false);
  }
  ui.Seconds(0.5);
  for (const Made& m : made) {
    const std::string name = m.item->GetGameObject()->GetName();
    EXPECT_TRUE(On(m.item)) << name;
    // Compared exactly: a finished show has to land on the rest place itself, without an error
    // that could add up over repeated shows.
    EXPECT_EQ(m.item->rectTransform()->GetAnchoredPosition(), rest) << name;
    EXPECT_EQ(m.item->GetTransform()->GetLocalPosition(), m.local) << name;
    EXPECT_EQ(m.item->GetGameObject()->GetComponents<engine::CanvasGroup>().size(), 1u) << name;
  }
}

TEST_F(UIItemTest, TheBlinkLoopsAfterItsDelayOnlyWhileVisibleAndHidingResetsIt) {
  ui.SetFrameDelta(0.01);
  engine::RectTransform* rect = ui.Rect("Mark", nullptr, {40, 40});
  auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
  auto* blink = rect->GetGameObject()->AddComponent<UIHExclamation>();
  blink->delay = 0.2f;
  // Added after the blink, which it has to pick up as its highlight animation; the check below
  // confirms the two are connected.
  UIItem* item = rect->GetGameObject()->AddComponent<Exclamation>();
  ui.Frames(1);
  ASSERT_EQ(item->highlightAnimation.Get(), blink);
  EXPECT_EQ(blink->image.Get(), image) << "its own object's image";
  // Longer than the 0.2 s delay, so a blink that started by itself would have reached its off
  // phase by now.
  ui.Seconds(1);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "built paused";

  // Sampled in the middle of each phase: delay, off, on, off again (the delay is not repeated).
  auto timeline = [&](const char* when) {
    const double start = ui.UnscaledNow();
    // With a 0.2 s delay and phases of 0.6 s the mark is off from 0.2 to 0.8, on to 1.4, off to
    // 2.0 and on to 2.6. Each sample keeps well away from the switches.
    const struct {
      double at;
      float alpha;
    } samples[] = {{0.1, 1}, {0.5, 0}, {1.1, 1}, {1.7, 0}, {2.3, 1}};
    for (const auto& s : samples) {
      // Waits for the time still missing to a point counted from the start, so the rounding of
      // single waits to whole frames does not add up.
      ui.Seconds(start + s.at - ui.UnscaledNow());
      EXPECT_FLOAT_EQ(image->GetColor().a, s.alpha) << when << " at " << s.at;
    }
  };
  item->StartHightlight();
  EXPECT_TRUE(blink->isPlaying);
  timeline("first play");

  ui.Seconds(0.3);  // into an off phase
  item->StopHightlight();
  EXPECT_FALSE(blink->isPlaying);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1);
  ui.Seconds(1);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "stopped means held";
  item->StartHightlight();
  // The same samples fit again only if the stop rewound the blink: it must wait out the delay once
  // more and not go on from the phase it was in.
  timeline("after a stop, from the start delay");

  // Hidden: stopped and reset; a hidden element does not start it.
  ui.Seconds(0.3);
  // The element is hidden in the middle of a blink, so the alpha must be back at 1 at once, or it
  // could reappear with an invisible image.
  item->Hide(true);
  EXPECT_FALSE(blink->isPlaying);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1);
  item->StartHightlight();
  EXPECT_FALSE(blink->isPlaying);

  // Disabling the element stops it too.
  item->Show(true);
  item->StartHightlight();
  ui.Seconds(0.5);
  // Only the component is disabled and the object stays on, so the stop cannot rely on the element
  // being hidden.
  item->SetEnabled(false);
  EXPECT_FALSE(blink->isPlaying);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1);
}

TEST_F(UIItemTest, TheButtonPulseJumpsEasesBackRestsAndReturnsToItsOwnScale) {
  ui.SetFrameDelta(0.01);
  engine::RectTransform* rect = ui.Rect("Play", nullptr, {300, 120});
  rect->GetTransform()->SetLocalScale({2, 2, 1});  // not 1: a reset must find its own scale
  rect->GetGameObject()->AddComponent<engine::Image>();
  rect->GetGameObject()->AddComponent<engine::Button>();
  auto* pulse = rect->GetGameObject()->AddComponent<UIHButton>();
  auto* button = rect->GetGameObject()->AddComponent<UIButton>();
  pulse->button = button;
  // Set before the first frame, in which the pulse also notes the object's own scale of 2. The
  // jump is thus 0.4 high.
  pulse->scaleTo = {2.4f, 2.4f, 1};
  ui.Frames(1);
  EXPECT_EQ(pulse->initialScale, Vector3(2, 2, 1));
  ui.Seconds(0.5);
  EXPECT_EQ(rect->GetTransform()->GetLocalScale(), Vector3(2, 2, 1)) << "built paused, at rest";

  button->StartHightlight();
  const double start = ui.UnscaledNow();
  // Mid-phase samples: rest, the eased return (out-cubic at a half and a tenth), rest, the
  // next cycle's return.
  const struct {
    double at;
    float scale;
  } samples[] = {
      {0.1, 2}, {0.45, 2 + 0.4f * 0.125f}, {0.75, 2}, {0.85, 2}, {1.05, 2 + 0.4f * 0.729f}};
  for (const auto& s : samples) {
    ui.Seconds(start + s.at - ui.UnscaledNow());
    EXPECT_NEAR(rect->GetTransform()->GetLocalScale().x, s.scale, 0.01f) << "at " << s.at;
    EXPECT_FLOAT_EQ(rect->GetTransform()->GetLocalScale().z, 1) << "at " << s.at;
  }
  // Hidden while the second return is still under way, so the scale has to be put back to 2 and
  // not left where the pulse had got to.
  button->Hide(true);
  EXPECT_FALSE(pulse->isPlaying);
  EXPECT_EQ(rect->GetTransform()->GetLocalScale(), Vector3(2, 2, 1));
}

TEST_F(UIItemTest, PlainTransitionsSwitchTheirObjectAndASecondOneIsReported) {
  engine::RectTransform* rect = ui.Rect("Simple", nullptr, {10, 10});
  auto* simple = rect->GetGameObject()->AddComponent<SimpleTransition>();
  // Holds directly after AddComponent, before a frame has run, so Show and Hide can be called at
  // once.
  EXPECT_EQ(simple->rectTransform.Get(), rect);
  simple->Hide();
  EXPECT_FALSE(rect->GetGameObject()->IsActiveSelf());
  simple->Show();
  EXPECT_TRUE(rect->GetGameObject()->IsActiveSelf());

  engine::RectTransform* animated = ui.Rect("Animated", nullptr, {10, 10});
  auto* animator = animated->GetGameObject()->AddComponent<TransitionAnimator>();
  animator->Hide();
  EXPECT_TRUE(animated->GetGameObject()->IsActiveSelf()) << "the animator's switches do nothing";

  engine::LogCapture log;
  // With one transition on each object the check must stay silent; this keeps the error below from
  // being one that was there all along.
  ui.Frames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // This object already has a SimpleTransition, which counts as a TransitionAnimator too, so the
  // two types together trigger the error. The message has to contain the object's name, "Simple".
  rect->GetGameObject()->AddComponent<TransitionAnimator>();
  ui.Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Two TransitionAnimator components"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Simple"));
}

TEST_F(UIItemTest, AnInstantiatedCopyDrivesItsOwnPartsNotTheOriginals) {
  UIItem* original = Element<UISHTSlideHorizontalWithAlpha>("Original", {10, 20});
  ASSERT_NE(original->rectTransform(), nullptr);  // caches are filled before the copy
  original->Hide(false);                          // and a tween is running
  engine::GameObject* copyObject = engine::Instantiate(original->GetGameObject());
  UIItem* copy = copyObject->GetComponent<UIItem>();
  // The original's caches were filled, so a copy that took them over as they are would hand out
  // the original's parts here and move the wrong element.
  EXPECT_EQ(copy->rectTransform(), copyObject->GetComponent<engine::RectTransform>());
  EXPECT_EQ(copy->shTransition.Get(), copyObject->GetComponent<UIShowHideTransition>());
  auto* slide = copyObject->GetComponent<UISHTSlideHorizontalWithAlpha>();
  EXPECT_EQ(slide->canvasGroup.Get(), copyObject->GetComponent<engine::CanvasGroup>());
  EXPECT_EQ(slide->rectTransform(), copyObject->GetComponent<engine::RectTransform>());

  slide->StopTween();  // must not kill the original's hide
  ui.Seconds(0.5);
  EXPECT_FALSE(original->GetGameObject()->IsActiveSelf()) << "the original's hide ran on";
  // The copy was made while the hide was running and must still be usable by itself; showing it
  // must not switch the original back on.
  copy->Show(true);
  EXPECT_TRUE(copyObject->IsActiveSelf());
  EXPECT_FALSE(original->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game::testing
