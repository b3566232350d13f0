// The home screen in its own layout: buttons that reach their callbacks only between SetActions
// and ResetActions, the captions and the worlds ring on Show, the garage badge's one blink, the
// rolling-offer and heads-up countdowns on a fake UTC clock, the start area acting on the
// press itself, and callbacks that clear their own slot while they run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "src/foundation/Localization.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/TouchButton.h"
#include "tests/ui/MenuScreenFixture.h"

namespace game {
namespace {

using engine::TimeSpan;
using testing::Shown;

class ScreenHomeTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    home = Load<ScreenHome>("ScreenHome");
    ASSERT_NE(home, nullptr);
  }

  ScreenHome* home = nullptr;
};

TEST_F(ScreenHomeTest, ButtonsReachTheirCallbacksOnlyWhileActionsAreSet) {
  std::string pressed;
  auto note = [&pressed](const char* name) { return [&pressed, name] { pressed += name; }; };
  home->SetActions(note("races "), note("balls "), note("worlds "), note("wheel "),
                   note("settings "), note("shop "), note("offer "));
  home->buttonRollingOffer->Show(true);
  for (UIButton* button :
       {static_cast<UIButton*>(home->buttonRaces.Get()), home->buttonBalls.Get(),
        home->buttonEnvironments.Get(), static_cast<UIButton*>(home->buttonWOF.Get()),
        home->buttonSettings.Get(), home->buttonShop.Get(), home->buttonRollingOffer.Get()}) {
    ui.TapOn(button->rectTransform());
  }
  EXPECT_EQ(pressed, "races balls worlds wheel settings shop offer ");

  home->ResetActions();
  pressed.clear();
  ui.TapOn(home->buttonSettings->rectTransform());
  ui.TapOn(home->buttonShop->rectTransform());
  EXPECT_EQ(pressed, "");
  EXPECT_FALSE(home->buttonRollingOfferHeadsUp->interactable());
}

TEST_F(ScreenHomeTest, ShowLocalisesTheCaptionsAndAlwaysTurnsTheWorldsRingOff) {
  home->Hide(true);
  home->Show(true);
  EXPECT_EQ(home->labelSideButtonBalls->GetText(), "BALLS");
  EXPECT_FALSE(Shown(home->buttonEnvironmentsProgress.Get()));

  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  texts->txtBalls = "KUGELN";
  texts->txtWorlds = "WELTEN";
  texts->txtSwipeX3 = "WISCH!";
  home->buttonEnvironmentsProgress->GetGameObject()->SetActive(true);
  home->Hide(true);
  home->Show(true);
  EXPECT_EQ(home->labelSideButtonBalls->GetText(), "KUGELN");
  EXPECT_EQ(home->labelSideButtonWorlds->GetText(), "WELTEN");
  EXPECT_EQ(home->callToActionLabel->GetText(), "WISCH!");
  EXPECT_FALSE(Shown(home->buttonEnvironmentsProgress.Get()));
}

TEST_F(ScreenHomeTest, TheGarageBadgeBlinksInHalfSecondStepsAsOneSequence) {
  const int before = engine::Tweens::Count();
  home->SetActiveSphereNotification(true);
  const int one = engine::Tweens::Count();
  home->SetActiveSphereNotification(true);
  EXPECT_EQ(engine::Tweens::Count(), one);
  EXPECT_GT(one, before);

  const engine::RectTransform* badge = home->buttonBallsNotification.Get();
  std::string seen;
  // Sampled between the steps, not on them.
  ui.Seconds(0.25);
  for (int step = 0; step < 6; ++step) {
    ui.Seconds(0.5);
    seen += Shown(badge) ? "on " : "off ";
  }
  EXPECT_EQ(seen, "off on off on off on ");

  home->SetActiveSphereNotification(false);
  EXPECT_FALSE(Shown(badge));
  EXPECT_EQ(engine::Tweens::Count(), before);

  home->SetActiveSphereNotification(true);
  ASSERT_TRUE(home->tweenNotification.IsActive());
  home->GetGameObject()->SetActive(false);
  EXPECT_FALSE(home->tweenNotification.IsActive());
}

TEST_F(ScreenHomeTest, TheRollingOfferCountsDownAndHidesAtTheEnd) {
  home->SetActiveRollingOffer(true, Now() + TimeSpan::FromSeconds(90));
  ui.Frames(1);
  EXPECT_TRUE(home->buttonRollingOffer->isVisible);
  EXPECT_EQ(home->buttonRollingOfferTimer->timeLabel->GetText(), "ENDS IN 1:30");
  Advance(TimeSpan::FromSeconds(91));
  ui.Seconds(0.5);
  EXPECT_FALSE(home->buttonRollingOffer->isVisible);

  // Off: hidden at once, and a countdown that was running no longer ends anything.
  home->SetActiveRollingOffer(true, Now() + TimeSpan::FromSeconds(10));
  ui.Seconds(0.5);
  home->SetActiveRollingOffer(false, Now() + TimeSpan::FromSeconds(10));
  EXPECT_FALSE(home->buttonRollingOffer->isVisible);
  EXPECT_FALSE(home->buttonRollingOfferTimer->IsTimerRunning());
}

TEST_F(ScreenHomeTest, TheHeadsUpBadgeHidesBeforeCallingItsStoredCallback) {
  int calls = 0;
  bool hiddenFirst = false;
  home->SetActiveRollingOfferHeadsUp(true, Now() + TimeSpan::FromSeconds(30), [&] {
    ++calls;
    hiddenFirst = !home->buttonRollingOfferHeadsUp->isVisible;
  });
  ui.Frames(1);
  EXPECT_TRUE(home->buttonRollingOfferHeadsUp->isVisible);
  Advance(TimeSpan::FromSeconds(31));
  ui.Seconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(hiddenFirst);

  // Turned off, the new callback replaces the old one even though nothing will call it.
  bool replaced = false;
  home->SetActiveRollingOfferHeadsUp(false, Now(), [&replaced] { replaced = true; });
  EXPECT_FALSE(home->buttonRollingOfferHeadsUp->isVisible);
  ASSERT_TRUE(home->RollingOfferHeadsUpTimerCompleteAction);
  home->RollingOfferHeadsUpTimerCompleteAction();
  EXPECT_TRUE(replaced);
  EXPECT_EQ(calls, 1);
}

// Whether a callback's own state outlives its run: it records when its copy of the witness goes.
struct Witness {
  bool* gone = nullptr;
  ~Witness() {
    if (gone) *gone = true;
  }
};

// A callback often ends the menu's flow, and the flow's end clears or replaces the stored callback
// (the start handler leaves the menu, a button's handler changes state, the heads-up's handler
// refreshes the badge): the running one must live until it returns.
TEST_F(ScreenHomeTest, ACallbackThatClearsItsOwnSlotRunsToItsEnd) {
  auto* start = home->GetGameObject()->GetComponentInChildren<TouchButton>();
  ASSERT_NE(start, nullptr);
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> install;  // stores the callback
    std::function<void()> clear;                         // what the callback's flow does
    std::function<void()> fire;
  };
  engine::PointerEventData press;
  const Case cases[] = {
      {"garage button",
       [&](std::function<void()> callback) {
         home->SetActions({}, std::move(callback), {}, {}, {}, {}, {});
       },
       [&] { home->ResetActions(); }, [&] { home->OnButtonSpheres(); }},
      {"start area", [&](std::function<void()> callback) { start->SetAction(std::move(callback)); },
       [&] { start->SetAction({}); }, [&] { start->OnPointerDown(press); }},
      {"heads-up countdown",
       [&](std::function<void()> callback) {
         home->SetActiveRollingOfferHeadsUp(true, Now() + TimeSpan::FromSeconds(5),
                                            std::move(callback));
       },
       [&] { home->SetActiveRollingOfferHeadsUp(false, Now(), {}); },
       [&] {
         Advance(TimeSpan::FromSeconds(6));
         ui.Seconds(0.5);
       }},
  };
  for (const Case& c : cases) {
    bool gone = false, goneInside = true, ran = false;
    auto witness = std::make_shared<Witness>();
    witness->gone = &gone;
    c.install([&, witness] {
      c.clear();
      goneInside = gone;
      ran = true;
    });
    witness.reset();
    c.fire();
    EXPECT_TRUE(ran) << c.name;
    EXPECT_FALSE(goneInside) << c.name << ": the callback was destroyed while it ran";
    EXPECT_TRUE(gone) << c.name << ": and released once it returned";
  }
}

TEST_F(ScreenHomeTest, TheStartAreaActsWhenTheFingerGoesDown) {
  auto* start = home->GetGameObject()->GetComponentInChildren<TouchButton>();
  ASSERT_NE(start, nullptr);
  int starts = 0;
  start->SetAction([&starts] { ++starts; });
  // A press in an empty part of the screen, held: no release yet.
  ui.Play(R"([{"frame": 0, "type": "mouseDown", "button": 0, "x": 540, "y": 900}])");
  EXPECT_EQ(starts, 1);
  ui.Play(R"([{"frame": 0, "type": "mouseUp", "button": 0, "x": 540, "y": 900}])");
  EXPECT_EQ(starts, 1);
}

// A tap on a widget belongs to the widget, even one whose action is not built yet: it never
// falls through to the full-screen start area beneath it.
TEST_F(ScreenHomeTest, ATapOnAnyVisibleWidgetNeverStartsPlay) {
  auto* start = home->GetGameObject()->GetComponentInChildren<TouchButton>();
  ASSERT_NE(start, nullptr);
  int starts = 0;
  start->SetAction([&starts] { ++starts; });
  // The widgets: the screen's own items and the side column's, not the parts inside them.
  std::vector<UIItem*> widgets;
  for (UIItem* item : home->GetGameObject()->GetComponentsInChildren<UIItem>(true)) {
    engine::Transform* parent = item->GetTransform()->GetParent();
    const bool top = parent == home->GetTransform() ||
                     (home->sideButtons && parent == home->sideButtons->GetTransform());
    if (top && item != start && item != home->sideButtons.Get()) widgets.push_back(item);
  }
  ASSERT_GE(widgets.size(), 12u);
  for (UIItem* widget : widgets) {
    const std::string name = widget->GetGameObject()->GetName();
    widget->GetGameObject()->SetActive(true);
    widget->Show(true);
    ui.Frames(1);
    ui.TapOn(widget->rectTransform());
    EXPECT_EQ(starts, 0) << name << " let the tap through to the start area";
    starts = 0;
  }
  // The start area itself still starts.
  ui.Tap({540, 900});
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace game
