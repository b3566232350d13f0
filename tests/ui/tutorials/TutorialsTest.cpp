// The in-level tutorials on the real hub and overlay templates, driven by scripted touches and a
// held camera: the overlay's vignette, hand and hint; swipes counted only from a start the
// tutorial saw and longer than three frames; the swipe-down label after one swipe; the swipe-turn
// label cycle; hints hidden when the camera turns away and restarted when it turns back; the
// guided tutorials' closed zone, autopilot, camera pose and one second of real time without
// input; the swipe-down coins; and the report the strip's target writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Ease.h"
#include "src/ball/camera/GameTutorialCameraPoseProvider.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableContainer.h"
#include "src/level/Level.h"
#include "src/ui/tutorials/TutorialCollectableMover.h"
#include "src/ui/tutorials/TutorialLeftRight.h"
#include "src/ui/tutorials/TutorialStrip.h"
#include "src/ui/tutorials/TutorialSwipeDown.h"
#include "src/ui/tutorials/TutorialSwipeStart.h"
#include "src/ui/tutorials/TutorialSwipeTurn.h"
#include "src/ui/tutorials/TutorialSwipeUp.h"
#include "tests/ui/tutorials/TutorialScene.h"

namespace game {
namespace {

using testing::TutorialScene;

// Fling writes the rigidbody's velocity directly, so it works while player input is locked and
// adds nothing to the gesture count. Its speed of 6 is far above the finishing speed of 1.
class TutorialsTest : public TutorialScene {
 protected:
  // The ball shoved well past the finishing speed.
  void Fling() { ball->GetGameObject()->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 6}); }
};

TEST_F(TutorialsTest, TheOverlayStartsHiddenAndTheVignetteFadesOverOneSecondBothWays) {
  ASSERT_NE(overlay, nullptr) << "Prefabs/UITutorial instantiated";
  EXPECT_EQ(overlay->GetGameObject()->GetName(), "UITutorial");
  // A second request must return the overlay that the fixture already obtained, not build another.
  EXPECT_EQ(UITutorial::instance(), overlay) << "one overlay for the run";
  EXPECT_FALSE(overlay->vignette->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(overlay->hand->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(overlay->labelBottom->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(overlay->labelBottomBg->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(overlay->labelTop->GetGameObject()->IsActiveSelf());

  overlay->SetVignetteActive(true);
  ui.Seconds(0.5);
  // Out-sine on the way in: sin(pi / 4) of the way at half time.
  EXPECT_NEAR(overlay->vignetteAlpha, 0.8f * std::sin(0.25f * 3.14159265f), 0.02f);
  EXPECT_TRUE(overlay->vignette->GetGameObject()->IsActiveSelf());
  // The fade has now run 1.05 s, just past its one second, so the alpha must be exactly 0.8 and
  // already written to the image's colour.
  ui.Seconds(0.55);
  EXPECT_FLOAT_EQ(overlay->vignetteAlpha, 0.8f);
  EXPECT_FLOAT_EQ(overlay->vignette->GetColor().a, 0.8f);

  overlay->SetVignetteActive(false);
  ui.Seconds(0.9);
  // This also pins the easing on the way out. An out-sine fade would have only 0.8 * (1 - sin(81
  // degrees)) = 0.0098 left at 0.9 s, and the image would already be off.
  EXPECT_GT(overlay->vignetteAlpha, 0.01f) << "still fading at 0.9 s";
  EXPECT_TRUE(overlay->vignette->GetGameObject()->IsActiveSelf());
  ui.Seconds(0.15);
  EXPECT_FLOAT_EQ(overlay->vignetteAlpha, 0);
  EXPECT_FALSE(overlay->vignette->GetGameObject()->IsActiveSelf()) << "off below 0.01";

  // The limit is strict: at 0.01 the object is switched off and at 0.011 it is on. The vignette
  // and the hand each take one side of it.
  overlay->SetVignetteAlpha(0.01f);
  EXPECT_FALSE(overlay->vignette->GetGameObject()->IsActiveSelf());
  overlay->SetHandAlpha(0.011f);
  EXPECT_TRUE(overlay->hand->GetGameObject()->IsActiveSelf());
}

TEST_F(TutorialsTest, TheBottomHintsBackgroundFadesInOnlyWhenItAppears) {
  overlay->SetActiveLabelBottom(true, "HELLO", 0.9f);
  EXPECT_EQ(Label(), "HELLO");
  EXPECT_FLOAT_EQ(overlay->labelBottomBg->GetColor().a, 0);
  ui.Seconds(0.25);
  // A quarter of a second gives half of 0.9, so the fade is linear and takes half a second.
  EXPECT_NEAR(overlay->labelBottomBg->GetColor().a, 0.45f, 0.03f);
  ui.Seconds(0.3);
  EXPECT_FLOAT_EQ(overlay->labelBottomBg->GetColor().a, 0.9f);
  // The second text replaces the first while the background is already up. Fading again from 0
  // would make it blink at each change of hint.
  overlay->SetActiveLabelBottom(true, "AGAIN", 0.9f);
  EXPECT_FLOAT_EQ(overlay->labelBottomBg->GetColor().a, 0.9f) << "already shown: no new fade";

  // A background alpha below the 0.01 limit means a hint without one, so the object goes off at
  // once although the label stays.
  overlay->SetActiveLabelBottom(true, "NO BACKGROUND", 0.001f);
  EXPECT_FALSE(overlay->labelBottomBg->GetGameObject()->IsActiveSelf());
  overlay->SetActiveLabelBottom(false, "", 0.333f);
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(overlay->labelBottomBg->GetGameObject()->IsActiveSelf());
}

TEST(TutorialHandAlpha, RisesOverTheFirstTenthAndFadesFromThirtyFivePercent) {
  // In-sine at half time is 1 - cos(45 degrees) = 0.293. The rise reaches it at v 0.05. The fall
  // from 0.35 to 0.7 uses the same curve, so at its middle, 0.525, the alpha is 1 - 0.293 = 0.707.
  const float inSineHalf = 1 - std::cos(0.25f * 3.14159265f);
  const struct {
    float v, alpha;
  } cases[] = {{0, 0},    {0.05f, inSineHalf}, {0.1f, 1},
               {0.2f, 1}, {0.35f, 1},          {0.525f, 1 - inSineHalf},
               {0.7f, 0}, {0.9f, 0},           {1, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TutorialBase::HandAlpha(c.v), c.alpha, 1e-4f) << "v " << c.v;
  }
}

TEST_F(TutorialsTest, OnlyTouchesLongerThanThreeFramesThatBeganInsideCount) {
  auto* tutorial = MakeTutorial<TutorialSwipeUp>();
  // Held down before the ball comes in: the tutorial never saw it begin.
  ui.Play(R"([{"frame": 0, "type": "touchBegin", "finger": 0, "x": 600, "y": 400}])");
  Enter(*tutorial);
  ASSERT_TRUE(tutorial->tutorialActive);
  EXPECT_EQ(Label(), "SWIPE AGAIN\nTO ROLL FASTER");
  // The finger stays down for more than three frames inside the zone, so its length alone would
  // qualify. Only the unseen start keeps it from counting.
  ui.Frames(6);
  ui.Play(R"([{"frame": 0, "type": "touchEnd", "finger": 0, "x": 600, "y": 500}])");
  ui.Frames(1);
  EXPECT_EQ(tutorial->gesturesCount, 0) << "begun before the start";

  // Swipe(3) lifts the finger three frames after it went down and Swipe(4) four, which puts one on
  // each side of the limit.
  Swipe(3);
  EXPECT_EQ(tutorial->gesturesCount, 0) << "three frames is a tap";
  Swipe(4);
  EXPECT_EQ(tutorial->gesturesCount, 1);
  // The value -1 marks that no gesture is under way. Release must restore it, or a later touch end
  // could be measured from an old start.
  EXPECT_EQ(tutorial->gestureStartFrame, -1);
  EXPECT_EQ(Label(), "SWIPE AGAIN\nTO ROLL FASTER") << "the same text again";
}

TEST_F(TutorialsTest, TheSwipeDownHintChangesAfterExactlyOneSwipeAndStays) {
  auto* tutorial = MakeTutorial<TutorialSwipeDown>();
  Enter(*tutorial);
  EXPECT_EQ(Label(), "SWIPE DOWN\nTO BREAK");
  // Frames without a touch must leave the first text up: the change follows the swipe, not time.
  ui.Frames(2);
  EXPECT_EQ(Label(), "SWIPE DOWN\nTO BREAK");
  Swipe(5);
  EXPECT_EQ(Label(), "SWIPE AGAIN\nTO ROLL SLOW");
  Swipe(5);
  Swipe(5);
  EXPECT_EQ(tutorial->gesturesCount, 3);
  EXPECT_EQ(Label(), "SWIPE AGAIN\nTO ROLL SLOW");
  // Leaving the zone clears the label, while the gesture count was read before this.
  Exit(*tutorial);
  EXPECT_FALSE(tutorial->tutorialActive);
  EXPECT_EQ(Label(), "");
  Exit(*tutorial);
  EXPECT_FALSE(tutorial->tutorialActive) << "leaving again does nothing";
}

TEST_F(TutorialsTest, TurningAwayHidesTheHintAndTurningBackRestartsTheHand) {
  auto* tutorial = MakeTutorial<TutorialSwipeUp>();
  Enter(*tutorial);
  // The hand waits 0.2 s, then rises: full alpha by v 0.1 (0.38 s of the in-quad stroke).
  ui.Seconds(0.15);
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 0) << "the first loop waits 0.2 s";
  // Now 0.7 s have passed, 0.5 s of them after the delay. Reaching v 0.1 in 0.38 s on an in-quad
  // curve means a stroke of about 1.2 s, so v is near (0.5 / 1.2)^2 = 0.17, inside the stretch
  // from 0.1 to 0.35 where the hand is fully shown.
  ui.Seconds(0.55);
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 1);

  LookAlong({1, 0, 0.3f});  // about 73 degrees off: c . f far below 0.9
  ui.Frames(1);
  EXPECT_FALSE(tutorial->tutorialActive);
  EXPECT_EQ(Label(), "");
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 0);
  // A second is long enough for a loop that was left running to show the hand again.
  ui.Seconds(1);
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 0) << "no hand while hidden";

  LookAlong({0, 0, 1});
  ui.Frames(1);
  EXPECT_TRUE(tutorial->tutorialActive);
  EXPECT_EQ(Label(), "SWIPE AGAIN\nTO ROLL FASTER");
  // This is still within the 0.2 s delay, so a loop resumed from where it stopped would fail here.
  ui.Seconds(0.1);
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 0) << "from the start of the loop, its delay again";
  ui.Seconds(0.6);
  EXPECT_FLOAT_EQ(overlay->GetHandAlpha(), 1);

  // After the exit the same turn away and back must not start the hint: facing the right way
  // counts only while the ball is inside the zone.
  Exit(*tutorial);
  LookAlong({1, 0, 0.3f});
  ui.Frames(1);
  LookAlong({0, 0, 1});
  ui.Frames(1);
  EXPECT_FALSE(tutorial->tutorialActive) << "outside the zone the camera shows nothing";
}

TEST_F(TutorialsTest, TheSwipeTurnHintCyclesWhileCoinsAreLeft) {
  auto* tutorial = MakeTutorial<TutorialSwipeTurn>();
  engine::GameObject* coinObject = engine::GameObject::Create("Coin");
  auto* container = coinObject->AddComponent<CollectableContainer>();
  container->collectable = coinObject->AddComponent<CollectableCoin>();
  // The container is handed over directly, so this test needs neither a level nor the search made
  // at level start.
  tutorial->collectableContainers.emplace_back(container);
  Enter(*tutorial);
  // The camera already faces along the zone, which would end the tutorial with no coins left. The
  // one coin keeps it going.
  ASSERT_TRUE(tutorial->tutorialActive);
  // The text changes at each third swipe and alternates between two: 3 and 9 show one, 6 and 12
  // the other.
  const struct {
    int swipes;
    const char* label;
  } cycle[] = {{3, "SWIPE LEFT\nSWIPE RIGHT"},
               {6, "SWIPE MORE\nGET ALL COINS"},
               {9, "SWIPE LEFT\nSWIPE RIGHT"},
               {12, "SWIPE MORE\nGET ALL COINS"}};
  for (const auto& step : cycle) {
    while (tutorial->gesturesCount < step.swipes) Swipe(4);
    EXPECT_EQ(Label(), step.label) << step.swipes << " swipes";
    // Swipes 4, 7 and 10 fall between steps and must leave the text alone. The last step has no
    // following row, so it is skipped.
    if (step.swipes < 12) {
      Swipe(4);
      EXPECT_EQ(Label(), step.label) << "kept until the next step of the cycle";
    }
  }

  // Every coin taken: facing away asks to turn, facing along the zone ends it.
  tutorial->collectableContainers.clear();
  LookAlong({1, 0, 0});
  ui.Frames(1);
  EXPECT_EQ(Label(), "SWIPE SIDEWAYS\nTO TURN");
  LookAlong({0, 0, 1});
  ui.Frames(1);
  EXPECT_FALSE(tutorial->tutorialActive);
  // The ball is still inside the zone and the camera faces along it, the very state that starts
  // other tutorials. With no coins left it must not start again here.
  ui.Frames(3);
  EXPECT_FALSE(tutorial->tutorialActive) << "stays finished: nothing left to teach";
  // Turned away again: started again until the camera is back.
  LookAlong({-1, 0, 0});
  ui.Frames(1);
  EXPECT_TRUE(tutorial->tutorialActive);
}

TEST_F(TutorialsTest, AGuidedTutorialOpensWithInputAndKeepsTheAutopilotForASecondOfRealTime) {
  auto* tutorial = MakeTutorial<TutorialSwipeStart>();
  engine::GameObject* zone = tutorial->tutorialZoneTrigger->GetGameObject();
  // The fixture leaves the hub interactable. It is switched off first, so that the zone's opening
  // can be seen to wait for it.
  hub->SetInteractable(false);
  tutorial->OnLevelStart();
  EXPECT_FALSE(zone->IsActiveSelf()) << "closed at start";
  ui.Frames(2);
  EXPECT_FALSE(zone->IsActiveSelf()) << "the ball takes no input yet";
  hub->SetInteractable(true);
  ui.Frames(1);
  EXPECT_TRUE(zone->IsActiveSelf()) << "open once the player controls the ball";

  // At half speed one real second is half a second of game time. A lock counted in game time would
  // last twice as long and fail the checks below.
  ui.SetTimeScale(0.5f);
  Enter(*tutorial);
  ASSERT_TRUE(tutorial->tutorialActive);
  EXPECT_TRUE(ball->autoPiloting);
  EXPECT_FALSE(ball->isInteractable());
  EXPECT_FALSE(tutorial->gameplayInteractable);
  // The autopilot, the input lock and the camera mode are taken together on entry, and all three
  // must be given back when the tutorial ends.
  EXPECT_EQ(hub->GetCameraOperator()->currentMode, CameraOperatorMode::gameTutorial);
  auto* pose = dynamic_cast<GameTutorialCameraPoseProvider*>(
      hub->GetCameraOperator()->ProviderFor(CameraOperatorMode::gameTutorial));
  ASSERT_NE(pose, nullptr);
  EXPECT_FLOAT_EQ(pose->distanceScale, 1.1f);
  EXPECT_FLOAT_EQ(pose->angleVerticalAdd, 0);
  EXPECT_EQ(Label(), "SWIPE\nTO ROLL THE BALL");

  // The player flings the ball: nothing ends before the second of real time is over.
  Fling();
  ui.Seconds(0.9);
  // The ball is shoved again because it may have slowed in 0.9 s. On the frame checked next, only
  // the input lock can be what keeps the tutorial going.
  Fling();
  ui.Frames(1);
  EXPECT_TRUE(tutorial->tutorialActive);
  EXPECT_TRUE(ball->autoPiloting);
  EXPECT_FALSE(ball->isInteractable());
  // With the single frame above this adds up to just over one second since the entry.
  ui.Seconds(0.1);
  EXPECT_TRUE(ball->isInteractable()) << "a second of real time, whatever the time scale";
  EXPECT_TRUE(tutorial->gameplayInteractable);

  // The finishing speed matters only once input is back, so this third shove, the first made after
  // the lock, is the one that ends the tutorial.
  Fling();
  ui.Frames(1);
  EXPECT_FALSE(tutorial->tutorialActive) << "faster than 1 once input is back";
  EXPECT_FALSE(ball->autoPiloting);
  EXPECT_EQ(hub->GetCameraOperator()->currentMode, CameraOperatorMode::game);
  EXPECT_EQ(Label(), "");

  // The hub is interactable here, unlike after the first start. The zone must stay closed all the
  // same, because only a new level start lets it wait for input and open.
  tutorial->OnLevelReset();
  EXPECT_FALSE(zone->IsActiveSelf());
  ui.Frames(2);
  EXPECT_FALSE(zone->IsActiveSelf()) << "after a reset it waits for the next start";
}

TEST_F(TutorialsTest, ATutorialThatStopsHearingItsZoneTakesItsHintAndAutopilotAway) {
  auto* guided = MakeTutorial<TutorialLeftRight>("Guided");
  Enter(*guided);
  ASSERT_TRUE(guided->tutorialActive);
  ASSERT_FALSE(ball->isInteractable());
  // The level unloads mid-tutorial: the exit will never be heard.
  engine::Destroy(guided->GetGameObject());
  // Destruction takes effect with the frame, and the clean-up has to come from the tutorial
  // itself, since no exit event follows.
  ui.Frames(1);
  EXPECT_TRUE(ball->isInteractable()) << "the player steers again";
  EXPECT_FALSE(ball->autoPiloting);
  EXPECT_EQ(hub->GetCameraOperator()->currentMode, CameraOperatorMode::game);
  EXPECT_EQ(Label(), "");
  // The ghost ball is an object of its own in the scene, so it would outlive the tutorial if it
  // were not removed explicitly.
  EXPECT_EQ(engine::GameObject::Find("GhostSphere"), nullptr);

  auto* hint = MakeTutorial<TutorialSwipeUp>("Hint");
  Enter(*hint);
  // No frame runs before the checks, so disabling must clear the hint and both flags in the call
  // itself.
  hint->SetEnabled(false);
  EXPECT_FALSE(hint->tutorialActive);
  EXPECT_FALSE(hint->isInsideTutorialZone);
  EXPECT_EQ(Label(), "");
  hint->SetEnabled(true);
  // Disabling forgot that the ball was inside, so a new entry is needed before the hint can show
  // again.
  Enter(*hint);
  EXPECT_TRUE(hint->tutorialActive) << "heard again once enabled";
}

TEST_F(TutorialsTest, TheLeftRightTutorialDarkensTheViewAndRollsAGhostBall) {
  auto* tutorial = MakeTutorial<TutorialLeftRight>();
  Enter(*tutorial);
  ASSERT_TRUE(tutorial->tutorialActive);
  auto* pose = dynamic_cast<GameTutorialCameraPoseProvider*>(
      hub->GetCameraOperator()->ProviderFor(CameraOperatorMode::gameTutorial));
  // The swipe-start tutorial asks the same provider for 1.1 and 0. Each guided tutorial must
  // therefore set both values on entry, or it would inherit those of the one before.
  EXPECT_FLOAT_EQ(pose->distanceScale, 1.5f);
  EXPECT_FLOAT_EQ(pose->angleVerticalAdd, 10);
  EXPECT_EQ(Label(), "SWIPE TO TURN");
  ASSERT_TRUE(tutorial->ghostSphere);
  EXPECT_EQ(tutorial->ghostSphere->GetComponent<engine::Collider>(), nullptr)
      << "it touches nothing";
  ui.Seconds(1);
  EXPECT_NEAR(overlay->vignetteAlpha, 0.8f, 1e-4f);

  // The ghost gets some two seconds to roll, so the exit interrupts a tutorial well under way,
  // with the vignette fully dark.
  ui.Seconds(1.1);
  Exit(*tutorial);
  EXPECT_FALSE(tutorial->tutorialActive);
  // The ghost is gone after a frame, not at the exit itself. The reference then reads as empty,
  // and the search by name shows that no second ghost was left behind.
  ui.Frames(1);
  EXPECT_FALSE(tutorial->ghostSphere);
  EXPECT_EQ(engine::GameObject::Find("GhostSphere"), nullptr);
  ui.Seconds(1.05);
  EXPECT_FALSE(overlay->vignette->GetGameObject()->IsActiveSelf());
}

TEST_F(TutorialsTest, SwipeDownCoinsInTheZoneSwayAndAreEasierToTakeOncePerCoin) {
  engine::GameObject* levelObject = engine::GameObject::Create("Level");
  Level* level = levelObject->AddComponent<Level>();
  auto* tutorial = MakeTutorial<TutorialSwipeDown>();
  tutorial->GetTransform()->SetPosition({0, 0, 20});
  // The zone's box of 8 by 3 by 8 is now centred at (0, 1.5, 20). It covers x from -4 to 4, y from
  // 0 to 3 and z from 16 to 24, so a coin at z 21 is inside and one at z 40 is not.
  tutorial->tutorialZoneTrigger->GetTransform()->SetLocalPosition({0, 1.5f, 0});
  tutorial->PrepareForGame(*level);
  const auto coin = [&](const char* name, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    auto* container = object->AddComponent<CollectableContainer>();
    engine::GameObject* pickup = engine::GameObject::Create(std::string(name) + " pickup");
    // The pickup is a child of the container, so swaying the container carries the coin and its
    // trigger along.
    pickup->GetTransform()->SetParent(object->GetTransform(), false);
    auto* collectable = pickup->AddComponent<CollectableCoin>();
    auto* sphere = pickup->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.4f);
    collectable->trigger = sphere;
    container->collectable = collectable;
    level->collectableContainers.emplace_back(container);
    return container;
  };
  CollectableContainer* inside = coin("Inside", {1, 0.8f, 21});
  CollectableContainer* outside = coin("Outside", {1, 0.8f, 40});
  ui.Frames(1);

  // Two starts in a row stand for a level that is played again. The second must neither add a
  // mover nor enlarge the trigger further.
  tutorial->OnLevelStart();
  tutorial->OnLevelStart();
  const auto radius = [](CollectableContainer* c) {
    return dynamic_cast<engine::SphereCollider*>(c->collectable->trigger.Get())->GetRadius();
  };
  // The radius is set to a fixed value, not multiplied. Scaling 0.4 by the same ratio at both
  // starts would end near 1.11.
  EXPECT_FLOAT_EQ(radius(inside), 0.666f);
  EXPECT_FLOAT_EQ(radius(outside), 0.4f);
  EXPECT_EQ(outside->GetGameObject()->GetComponent<TutorialCollectableMover>(), nullptr);
  ASSERT_EQ(inside->GetGameObject()->GetComponents<TutorialCollectableMover>().size(), 1u)
      << "a second start keeps the one mover";
  auto* mover = inside->GetGameObject()->GetComponent<TutorialCollectableMover>();
  // The recorded centre is the place where the coin was laid, although the second start finds it
  // already moved.
  EXPECT_EQ(mover->initialPosition, engine::Vector3(1, 0.8f, 21));
  EXPECT_NEAR(inside->GetTransform()->GetPosition().x, -1, 1e-4f)
      << "the sway starts at its near side, not drawn once at the far one";
  ui.Seconds(2);
  // The sway spans x from 1 - 2 = -1 to 1 + 2 = 3, and one crossing takes 2 s. One more second
  // brings the coin back to its centre at 1.
  EXPECT_NEAR(inside->GetTransform()->GetPosition().x, 3, 0.02f) << "2 s to the far side";
  ui.Seconds(1);
  EXPECT_NEAR(inside->GetTransform()->GetPosition().x, 1, 0.05f) << "back through the middle";
  EXPECT_FLOAT_EQ(inside->GetTransform()->GetPosition().z, 21) << "only across the course";
}

TEST_F(TutorialsTest, TheReportFollowsTheShowingTutorial) {
  // With no tutorial in the scene there is nothing to choose, and the report must accept that and
  // answer null.
  EXPECT_TRUE(TutorialStrip::Report(TutorialStrip::Reported()).is_null());
  auto* tutorial = MakeTutorial<TutorialSwipeDown>();
  EXPECT_TRUE(TutorialStrip::Report(TutorialStrip::Reported()).is_null()) << "none showing";
  Enter(*tutorial);
  Swipe(5);
  // The showing tutorial is looked up, not passed in, so this covers the choice as well as the
  // values.
  const RunReport::Value report = TutorialStrip::Report(TutorialStrip::Reported());
  EXPECT_EQ(report["name"], "TutorialSwipeDown");
  EXPECT_EQ(report["active"], true);
  EXPECT_EQ(report["label"], "SWIPE AGAIN\nTO ROLL SLOW");
  EXPECT_EQ(report["gestures"], 1);
  Exit(*tutorial);
  // Asked for directly, a tutorial that has ended still gives a report: active is false and the
  // label is null, not an empty string.
  EXPECT_TRUE(TutorialStrip::Report(tutorial)["label"].is_null());
  EXPECT_EQ(TutorialStrip::Report(tutorial)["active"], false);
}

TEST(TutorialStripTarget, NamesEveryTutorialAndRefusesOthers) {
  // Check answers with the refusal as text, so an empty string means that the name is accepted.
  for (const std::string& name : TutorialStrip::Names()) {
    EXPECT_EQ(TutorialStrip::Check(name), "") << name;
  }
  EXPECT_EQ(TutorialStrip::Names().size(), 7u);
  // The unknown name must not be part of the text searched for, so a different, valid name proves
  // that the list is there.
  EXPECT_NE(TutorialStrip::Check("SwipeSideways").find("SwipeTurnBack"), std::string::npos)
      << "the refusal lists the names";
  // An empty name is refused as well, not taken to mean a default tutorial.
  EXPECT_NE(TutorialStrip::Check(""), "");
}

}  // namespace
}  // namespace game
