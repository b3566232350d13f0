// The windows and hints that interrupt or accompany play, from their templates: which buttons the
// pause window offers, the out-of-balls restart that waits on real time, the revive fill that
// declines by itself on game time, hint pages, and the gameplay hand's angle, turn and stroke.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/ui/ScreenGameplayHelp.h"
#include "src/ui/ScreenGarageHelp.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/ScreenRevive.h"
#include "src/ui/ScreenSkipForwardHelp.h"
#include "tests/ui/PlayScreenTemplate.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::LoadPlayScreen;

// Both conditions are needed: a button can keep its own visible flag while its window is inactive,
// and then it is not on screen. A null item counts as not shown.
bool Shown(const UIItem* item) {
  return item && item->isVisible && item->GetGameObject()->IsActiveInHierarchy();
}

// gtest builds a new fixture for each test, so each one gets its own harness. The windows are
// loaded into it and driven by taps and by stepped time.
class InGameWindowsTest : public ::testing::Test {
 protected:
  testing::UiHarness ui;
};

TEST_F(InGameWindowsTest, PauseOffersQuitAndRestartOnlyWithTheirCallbacks) {
  auto* pause = LoadPlayScreen<ScreenPause>(ui, "ScreenPause");
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->buttonResume && pause->buttonQuit && pause->buttonRestart);
  ASSERT_TRUE(pause->buttonMusic && pause->buttonSound);
  std::vector<std::string> calls;
  // The returned callback keeps a reference to `calls`, so the order of presses can be compared in
  // one go. The vector has to outlive every tap.
  const auto record = [&calls](const char* name) {
    return [&calls, name] { calls.push_back(name); };
  };

  // A campaign level: no way out of the level, no restart.
  pause->SetActions(record("resume"), nullptr, record("music"), record("sound"), nullptr);
  // Game time is stopped before the window opens, as an opening that ran on game time would never
  // finish.
  ui.SetTimeScale(0);
  pause->Show(false);
  ui.Seconds(0.5);
  EXPECT_TRUE(Shown(pause)) << "opens while the game is stopped";
  EXPECT_TRUE(Shown(pause->buttonResume.Get()));
  EXPECT_FALSE(Shown(pause->buttonQuit.Get()));
  EXPECT_FALSE(Shown(pause->buttonRestart.Get()));
  EXPECT_TRUE(Shown(pause->buttonMusic.Get()) && Shown(pause->buttonSound.Get()));
  ui.TapOn(pause->buttonMusic->rectTransform());
  ui.TapOn(pause->buttonResume->rectTransform());
  EXPECT_EQ(calls, (std::vector<std::string>{"music", "resume"}));
  // Pressing resume only runs its callback, which here just records. The window does not close by
  // itself, so closing is up to whoever sets the action.
  EXPECT_TRUE(pause->buttonMusic->GetGameObject()->IsActiveInHierarchy());

  // A side mode offers leaving; the callbacks cleared, presses do nothing.
  calls.clear();
  // The window is still open, and the buttons are checked without a frame in between, so
  // SetActions must update them at once.
  pause->SetActions(record("resume"), record("quit"), nullptr, nullptr, record("restart"));
  EXPECT_TRUE(Shown(pause->buttonQuit.Get()));
  EXPECT_TRUE(Shown(pause->buttonRestart.Get()));
  ui.TapOn(pause->buttonQuit->rectTransform());
  ui.TapOn(pause->buttonRestart->rectTransform());
  // Sound has no callback now. Unlike quit and restart, its button is not expected to hide for
  // that; the press simply adds nothing to the list.
  ui.TapOn(pause->buttonSound->rectTransform());
  EXPECT_EQ(calls, (std::vector<std::string>{"quit", "restart"}));
  pause->SetActions(nullptr, nullptr, nullptr, nullptr, nullptr);
  ui.TapOn(pause->buttonResume->rectTransform());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InGameWindowsTest, NoBallsRestartComesAfterTheDelayOnRealTimeUnlessHiddenFirst) {
  auto* window = LoadPlayScreen<ScreenNoSpheres>(ui, "ScreenNoSpheres");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->buttonRestart && window->buttonRefill);
  int restarts = 0;
  int refills = 0;
  // The refill action comes first and the restart action second. Both have the same type, so
  // swapping them would still compile.
  window->SetActions([&refills] { ++refills; }, [&restarts] { ++restarts; });
  // The game is stopped behind the window: the delay runs on real time all the same.
  ui.SetTimeScale(0);

  window->Show(false);
  ui.Seconds(1.9);
  EXPECT_FALSE(Shown(window->buttonRestart.Get())) << "not before the delay";
  // 2.4 s after the show. The two checks only fix the delay to somewhere between 1.9 s and 2.4 s.
  ui.Seconds(0.5);
  EXPECT_TRUE(Shown(window->buttonRestart.Get()));
  ui.TapOn(window->buttonRestart->rectTransform());
  ui.TapOn(window->buttonRefill->rectTransform());
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(refills, 1);

  // Hidden inside the delay: the button never comes.
  window->Hide(true);
  window->Show(false);
  ui.Seconds(1.0);
  window->Hide(true);
  ui.Seconds(2.0);
  // Three seconds after the show, so the delay is over. The button's own flag is read because
  // Shown would be false behind the hidden window whatever the button did.
  EXPECT_FALSE(window->buttonRestart->isVisible) << "not even behind the hidden window";

  // Shown again, it waits a fresh delay from this show.
  window->Show(false);
  // Measured from the earlier show this would be 4.5 s, so a button that is still hidden proves
  // the delay started again.
  ui.Seconds(1.5);
  EXPECT_FALSE(Shown(window->buttonRestart.Get()));
  ui.Seconds(0.9);
  EXPECT_TRUE(Shown(window->buttonRestart.Get()));
}

TEST_F(InGameWindowsTest, ReviveDeclinesAfterFiveSecondsOfGameTimeUnlessPressed) {
  auto* window = LoadPlayScreen<ScreenRevive>(ui, "ScreenRevive");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->buttonRevive && window->buttonReviveFill && window->buttonContinue);
  int revives = 0;
  int continues = 0;
  // As the play states do, declining closes the window, from inside the fill's completion.
  window->SetActions([&revives] { ++revives; },
                     [&continues, window] {
                       ++continues;
                       // The hide runs while the fill's completion is still on the stack, so the
                       // window must cope with being hidden, and its fill stopped, from inside
                       // that callback.
                       window->Hide(true);
                     });

  // Left alone: the fill runs down and the window declines once.
  window->Show(false);
  ui.Seconds(2.5);
  // The fill runs evenly from 1 to 0 in 5 s, so half the time leaves half of it.
  EXPECT_NEAR(window->buttonReviveFill->GetFillAmount(), 0.5f, 0.02f);
  ui.Seconds(2.4);
  EXPECT_EQ(continues, 0);
  ui.Seconds(0.2);
  EXPECT_EQ(continues, 1);
  // Waiting on shows that the decline comes once and the fill does not start over.
  ui.Seconds(3);
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(revives, 0);

  // Pressed just before the end: only the revive.
  continues = 0;
  EXPECT_FALSE(window->isVisible);
  window->Show(false);
  // 0.1 s is left on the fill. The revive callback only counts and does not hide the window, so
  // the press itself has to stop the decline that would otherwise follow within the next 2 s.
  ui.Seconds(4.9);
  ui.TapOn(window->buttonRevive->rectTransform());
  ui.Seconds(2);
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(continues, 0);

  // Game time stopped: the fill waits, and a hidden window never declines.
  window->Hide(true);
  window->Show(false);
  ui.SetTimeScale(0);
  ui.Seconds(6);
  EXPECT_EQ(continues, 0);
  EXPECT_FLOAT_EQ(window->buttonReviveFill->GetFillAmount(), 1);
  ui.SetTimeScale(1);
  // Time runs again, but the hide comes first, and 6 s is more than the whole fill.
  window->Hide(true);
  ui.Seconds(6);
  EXPECT_EQ(continues, 0);
}

TEST_F(InGameWindowsTest, TheReviveFillTakesTheColourOfTheButtonsState) {
  auto* window = LoadPlayScreen<ScreenRevive>(ui, "ScreenRevive");
  ASSERT_NE(window, nullptr);
  // The test sets its own two colours, so the checks do not depend on what the template holds.
  window->buttonReviveFillColorEnabled = {0, 1, 0, 1};
  window->buttonReviveFillColorDisabled = {0.3f, 0.3f, 0.3f, 1};
  window->Show(true);
  ui.Frames(1);
  EXPECT_EQ(window->buttonReviveFill->GetColor(), window->buttonReviveFillColorEnabled);
  // Only the button is changed and the window is not told, so the window has to follow the
  // button's state by itself; one frame is allowed for that.
  window->buttonRevive->SetInteractable(false);
  ui.Frames(1);
  EXPECT_EQ(window->buttonReviveFill->GetColor(), window->buttonReviveFillColorDisabled);
}

TEST_F(InGameWindowsTest, HintsShowOnePageByIndex) {
  auto* skip = LoadPlayScreen<ScreenSkipForwardHelp>(ui, "ScreenSkipForwardHelp");
  auto* garage = LoadPlayScreen<ScreenGarageHelp>(ui, "ScreenGarageHelp");
  ASSERT_TRUE(skip && garage);
  // Both hints are used through UIHelpPages, so one loop checks the paging they share.
  for (UIHelpPages* hint : std::vector<UIHelpPages*>{skip, garage}) {
    const std::string name = hint->GetGameObject()->GetName();
    ASSERT_EQ(hint->helpScreens.size(), 2u) << name;
    hint->Show(true);
    struct Case {
      int index;
      bool first, second;
    };
    // Going from page 1 to page 0 shows that the former page is switched off. An index outside the
    // list, 5 or -1, leaves both pages off rather than picking the nearest.
    for (const Case& c : {Case{1, false, true}, Case{0, true, false}, Case{5, false, false},
                          Case{-1, false, false}}) {
      hint->ShowScreen(c.index);
      EXPECT_EQ(hint->helpScreens[0]->IsActiveSelf(), c.first) << name << " page " << c.index;
      EXPECT_EQ(hint->helpScreens[1]->IsActiveSelf(), c.second) << name << " page " << c.index;
    }
  }
}

// The ball sits 10 units in front of the camera and the targets are placed around it at the same
// depth, so directions in the world match directions on screen. The tests cover the measured
// angle, the turn towards it and the repeating stroke.
class GameplayHandTest : public InGameWindowsTest {
 protected:
  void SetUp() override {
    hint = LoadPlayScreen<ScreenGameplayHelp>(ui, "ScreenGameplayHelp");
    ASSERT_NE(hint, nullptr);
    camera = engine::GameObject::Create("GameCamera")->AddComponent<engine::Camera>();
    ball = engine::GameObject::Create("Ball");
    target = engine::GameObject::Create("Target");
    ball->GetTransform()->SetPosition({0, 0, 10});
    // The angle checks rest on the ball being in front of the camera. If the default view changed,
    // this would fail first, and with a clear reason.
    ASSERT_GT(camera->WorldToScreenPoint({0, 0, 10}).z, 0) << "the camera looks along +z";
  }
  // Kept out of SetUp so that GetAngle can also be tested before the ball, target and camera are
  // set.
  void Aim() {
    hint->ball = ball;
    hint->target = target;
    hint->gameCamera = camera;
  }
  float ContainerAngle() const {
    const engine::Quaternion turn = hint->handContainer->GetTransform()->GetLocalRotation();
    // For a turn about z alone, z is sin(a/2) and w is cos(a/2), so twice their arctangent is the
    // angle: at 90 degrees both are about 0.707, giving 2 * 45. With any turn about x or y this
    // would no longer hold.
    return glm::degrees(2 * std::atan2(turn.z, turn.w));
  }

  ScreenGameplayHelp* hint = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* ball = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(GameplayHandTest, TheAngleRunsFromTheBallToTheTargetOnScreen) {
  EXPECT_EQ(hint->GetAngle(), 0) << "without ball, target and camera";
  Aim();
  struct Case {
    engine::Vector3 target;
    float degrees;
  };
  // The angle has no sign in front of the camera: 3 above and 3 below the ball both give 90. A
  // target exactly on the ball has no direction and gives 0.
  for (const Case& c : {Case{{3, 0, 10}, 0}, Case{{0, 3, 10}, 90}, Case{{-3, 0, 10}, 180},
                        Case{{0, -3, 10}, 90}, Case{{2, 2, 10}, 45}, Case{{0, 0, 10}, 0}}) {
    target->GetTransform()->SetPosition(c.target);
    EXPECT_NEAR(hint->GetAngle(), c.degrees, 0.5f)
        << "target at " << c.target.x << ", " << c.target.y << ", " << c.target.z;
  }
  // Behind the camera the hand is turned round.
  target->GetTransform()->SetPosition({0, 3, -10});
  // Only the range is checked: behind the camera the result must be zero or negative, down to
  // -180, where the cases in front gave 0 to 180.
  const float behind = hint->GetAngle();
  EXPECT_LE(behind, 0);
  EXPECT_GE(behind, -180);
}

TEST_F(GameplayHandTest, TheContainerTurnsTowardsTheTargetWithAnEasedStep) {
  Aim();
  hint->rotate = true;
  target->GetTransform()->SetPosition({3, 0, 10});
  // The target is placed before the show, because showing is expected to face the target directly,
  // with no turn to be seen.
  hint->Show(true);
  EXPECT_NEAR(ContainerAngle(), 0, 0.1f) << "shown already facing the target";
  target->GetTransform()->SetPosition({0, 3, 10});
  ui.Frames(1);
  // One frame of 1/60 s covers 4/60 of the turn.
  EXPECT_NEAR(ContainerAngle(), 90 * 4.0f / 60, 0.3f);
  ui.Seconds(2);
  EXPECT_NEAR(ContainerAngle(), 90, 0.5f);
}

TEST_F(GameplayHandTest, StrokesRepeatUntilDoHideThenTheHintGoesAtTheEndOfTheStroke) {
  hint->Show(true);
  EXPECT_TRUE(hint->label->GetGameObject()->IsActiveSelf());
  ui.Seconds(0.4);
  const float midStroke = hint->HandTransition();
  // Kept, with the transition, to compare with the same point of the next stroke.
  const float midX = hint->hand->GetAnchoredPosition().x;
  EXPECT_GT(midStroke, 0.3f);
  EXPECT_LT(midStroke, 0.7f);
  EXPECT_FLOAT_EQ(hint->handImage->GetColor().a, 1) << "fully seen mid-stroke";
  ui.Seconds(0.6);
  EXPECT_FLOAT_EQ(hint->HandTransition(), 0) << "resting between strokes";
  // The hand is fully transparent at rest, so its return to the start of the stroke is not seen.
  EXPECT_FLOAT_EQ(hint->handImage->GetColor().a, 0);
  // 0.4 + 0.6 + 0.7 = 1.7 s, which is one period of 1.3 s after the first sample.
  ui.Seconds(0.7);
  EXPECT_NEAR(hint->HandTransition(), midStroke, 0.03f) << "a stroke every 1.3 s";
  EXPECT_NEAR(hint->hand->GetAnchoredPosition().x, midX, 15);
  EXPECT_TRUE(Shown(hint));

  // Set to hide mid-stroke: the stroke finishes, then the hint goes.
  hint->doHide = true;
  // The hint is now 0.7 s into its second stroke and must still be there; at 0.9 s it must be
  // gone. It leaves when the stroke ends and does not wait out the rest of the 1.3 s period.
  ui.Seconds(0.3);
  EXPECT_TRUE(Shown(hint)) << "not mid-stroke";
  ui.Seconds(0.2);
  EXPECT_FALSE(Shown(hint));
  EXPECT_FALSE(hint->handTween.IsActive());

  // Shown again it strokes afresh and does not hide by itself.
  hint->Show(true);
  // Showing clears doHide; left set, it would end the hint after its first stroke. The 3 s that
  // follow cover two full periods.
  EXPECT_FALSE(hint->doHide);
  ui.Seconds(3);
  EXPECT_TRUE(Shown(hint));
  hint->ShowLabel(false);
  EXPECT_FALSE(hint->label->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game
