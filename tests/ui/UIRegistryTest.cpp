// The interface registry's own behaviour: the settling pass frame by frame, the black transition
// screen with its input lock and two-frame completions, the map drag's lock, the skip-ticket
// hand-over at time scale 0, the skip-ticket counter's switch and screen points through the main
// interface camera.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/BlackScreen.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/Overlay.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/ScrollCamera.h"
#include "src/ui/UI.h"
#include "src/ui/WaitOneFrameAndDeactivate.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::UiHarness;

// A registry on the harness's canvas with the layers the behaviours under test touch: the black
// screen on top, the loading text, the clear overlay, and the skip-ticket counter whose first
// child is its icon.
class UIRegistryTest : public ::testing::Test {
 protected:
  // The statics are cleared first because they outlive each test's registry. After that the
  // canvas's children are made in the order in which they must cover one another: the tap button,
  // then the overlay that has to swallow its taps, then the black screen and the loading text.
  void SetUp() override {
    UI::isLoaded = false;
    RewardedAdButton::rewardedAdTicketAvailable = false;
    registry = engine::GameObject::Create("UI")->AddComponent<UI>();
    // The registry gets the harness's own event system, the one InputOn() reads, so its lock and
    // unlock show directly in the tests.
    registry->eventSystem = ui.Events();

    auto* counterRect = ui.Rect("DisplayRVTickets", ui.Root(), {300, 100}, {-300, 800});
    ui.Rect("Icon", counterRect, {90, 90}, {-100, 0})
        ->GetGameObject()
        ->AddComponent<engine::Image>();
    auto* amount = ui.Rect("Amount", counterRect, {190, 90}, {50, 0});
    counter = counterRect->GetGameObject()->AddComponent<CoinsDisplay>();
    counter->text = amount->GetGameObject()->AddComponent<engine::Label>();
    registry->displayRVTickets = counter;

    auto* below = ui.Rect("Below", ui.Root(), {400, 400});
    belowButton = below->GetGameObject()
                      ->AddComponent<engine::Image>()
                      ->GetGameObject()
                      ->AddComponent<engine::Button>();
    belowButton->onClick.Add([this] { ++belowTaps; });

    auto* overlayRect = ui.Fill("Overlay", ui.Root());
    overlayRect->GetGameObject()->AddComponent<engine::Image>();
    overlayRect->GetGameObject()->AddComponent<engine::Button>();
    registry->overlay = overlayRect->GetGameObject()->AddComponent<Overlay>();
    // Off until a hand-over shows it; left on, it would cover the button and belowTaps could not
    // count.
    registry->overlay->Hide();

    auto* blackRect = ui.Fill("BlackScreen", ui.Root());
    image = blackRect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 1});
    registry->blackScreen = blackRect->GetGameObject()->AddComponent<BlackScreen>();
    registry->loadingText = ui.Rect("LoadingText", ui.Root(), {900, 100})->GetGameObject();
  }
  void TearDown() override {
    UI::isLoaded = false;
    RewardedAdButton::rewardedAdTicketAvailable = false;
  }

  // Settling markers on n plain children of the registry.
  std::vector<engine::GameObject*> Held(int n) {
    // Each marker sits on a child of the registry, where Init() finds it. The settling test
    // destroys the elements after each case, so that the next Init() collects only its own.
    std::vector<engine::GameObject*> held;
    for (int i = 0; i < n; ++i) {
      engine::GameObject* element = engine::GameObject::Create("Element" + std::to_string(i));
      element->GetTransform()->SetParent(registry->GetTransform(), false);
      element->AddComponent<WaitOneFrameAndDeactivate>();
      held.push_back(element);
    }
    return held;
  }

  float Alpha() const { return image->GetColor().a; }
  bool InputOn() const { return ui.Events()->IsEnabled(); }

  UiHarness ui;
  UI* registry = nullptr;
  CoinsDisplay* counter = nullptr;
  engine::Image* image = nullptr;
  engine::Button* belowButton = nullptr;
  int belowTaps = 0;
};

TEST_F(UIRegistryTest, TheSettlingPassReleasesTenAFrameThenReportsLoadedTwoFramesLater) {
  struct Case {
    int held;
    // Elements released in each frame after Init, from the first (which ends the one frame's
    // wait); loaded two frames after the last.
    std::vector<int> releasedPerFrame;
  };
  // The list lengths carry the timing. With 25 held, three frames release 10, 10 and 5, and
  // loading is reported in frame 3 + 2 = 5. With none held the list is empty and the report comes
  // in frame 2. With exactly 10, the extra zero entry makes it frame 4.
  const Case cases[] = {
      {0, {}},           {7, {7}},
      {10, {10, 0}},  // the tenth release waits a frame before the walk sees the end
      {25, {10, 10, 5}}, {43, {10, 10, 10, 10, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held));
    UI::isLoaded = false;
    std::vector<engine::GameObject*> held = Held(c.held);
    int raised = 0;
    int frame = 0;
    int raisedAt = -1;
    // The callback holds references to this case's locals, so it has to be removed by its token
    // before they go out of scope.
    const engine::EventToken token = registry->AddOnLoaded([&] {
      ++raised;
      raisedAt = frame;
    });
    registry->Init();
    for (engine::GameObject* element : held) EXPECT_FALSE(element->IsActiveSelf());
    EXPECT_EQ(registry->waitOneFrameAndDeactivates.size(), held.size());

    std::vector<int> released;
    const int loadedFrame = static_cast<int>(c.releasedPerFrame.size()) + 2;
    while (frame < loadedFrame + 3) {
      // Only the index's growth across one frame is compared: for 43 held it grows by 10 four
      // times and then by 3. After the releases it must stand still.
      const int before = registry->currentIndex;
      // Counted up before the frame runs, so raisedAt holds the number of the frame in which the
      // callback came.
      ++frame;
      ui.Frames(1);
      if (frame <= static_cast<int>(c.releasedPerFrame.size())) {
        released.push_back(registry->currentIndex - before);
      } else {
        EXPECT_EQ(registry->currentIndex, before) << "frame " << frame;
      }
      EXPECT_EQ(UI::isLoaded, frame >= loadedFrame) << "frame " << frame;
    }
    EXPECT_EQ(released, c.releasedPerFrame);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedAt, loadedFrame);
    EXPECT_TRUE(registry->waitOneFrameAndDeactivates.empty()) << "the list is dropped";
    // Each came back, ran its first frame and switched itself off.
    for (engine::GameObject* element : held) {
      EXPECT_FALSE(element->IsActiveSelf());
      EXPECT_EQ(element->GetComponent<WaitOneFrameAndDeactivate>(), nullptr);
      engine::DestroyImmediate(element);
    }
    registry->RemoveOnLoaded(token);
  }
}

TEST_F(UIRegistryTest, AMarkerAlreadySwitchedOffOrBelowAHeldElementIsNotHeld) {
  std::vector<engine::GameObject*> held = Held(3);
  engine::GameObject* nested = engine::GameObject::Create("Nested");
  nested->GetTransform()->SetParent(held[0]->GetTransform(), false);
  nested->AddComponent<WaitOneFrameAndDeactivate>();
  held[2]->SetActive(false);
  registry->Init();
  // Collected on active objects only: the parent, its child, the second; the child is cleared
  // once its parent is held.
  ASSERT_EQ(registry->waitOneFrameAndDeactivates.size(), 3u);
  EXPECT_EQ(registry->waitOneFrameAndDeactivates[0]->GetGameObject(), held[0]);
  // The cleared entry keeps its place in the list, which is why the size above is 3 with only two
  // elements held.
  EXPECT_FALSE(registry->waitOneFrameAndDeactivates[1]) << "below a held element";
  EXPECT_EQ(registry->waitOneFrameAndDeactivates[2]->GetGameObject(), held[1]);
  EXPECT_TRUE(nested->IsActiveSelf());
  // Three entries fit into one frame's release, so loading comes in frame 1 + 2 = 3 and five
  // frames leave room.
  ui.Frames(5);
  EXPECT_TRUE(UI::isLoaded);
  EXPECT_FALSE(held[0]->IsActiveSelf());
  EXPECT_FALSE(held[2]->IsActiveSelf()) << "an element that was off stays off";
}

TEST_F(UIRegistryTest, InitClearsTheBlackScreenAtOnceAndUnlocksInputTwoFramesLater) {
  ui.Events()->SetEnabled(false);
  registry->Init();
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(image->IsEnabled()) << "a clear screen draws nothing";
  EXPECT_FALSE(InputOn());
  ui.Frames(1);
  EXPECT_FALSE(InputOn());
  ui.Frames(1);
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(registry->interactable);
}

TEST_F(UIRegistryTest, TheBlackFadesAreLinearAndLockInputFromTheShowToTheEndOfTheHide) {
  registry->Init();
  // Init() unlocks input two frames later. Letting that finish first keeps its unlock from falling
  // into the show below.
  ui.Frames(3);
  ASSERT_TRUE(InputOn());

  int shown = 0;
  registry->ShowTransitionScreen(
      0.3f, [&] { ++shown; }, false);
  EXPECT_FALSE(InputOn()) << "locked in the same call";
  EXPECT_FALSE(registry->interactable);
  EXPECT_TRUE(image->raycastTarget) << "fading in catches taps";
  EXPECT_TRUE(image->IsEnabled());
  EXPECT_FALSE(registry->loadingText->IsActiveSelf());
  ui.Seconds(0.15);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f) << "linear";
  int framesToOpaque = 0;
  // The cap turns a fade that never gets there into a failed assertion instead of an endless loop.
  while (Alpha() < 1 && framesToOpaque < 60) {
    ui.Frames(1);
    ++framesToOpaque;
  }
  ASSERT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(shown, 0);
  ui.Frames(1);
  EXPECT_EQ(shown, 0);
  ui.Frames(1);
  EXPECT_EQ(shown, 1) << "two frames after the fade";
  ui.Frames(3);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(InputOn());

  int hidden = 0;
  registry->HideTransitionScreen(0.5f, [&] {
    ++hidden;
    EXPECT_TRUE(InputOn()) << "input is back before the continuation";
  });
  EXPECT_FALSE(image->raycastTarget) << "fading out lets taps through";
  ui.Seconds(0.25);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
  EXPECT_FALSE(InputOn());
  while (Alpha() > 0) ui.Frames(1);
  EXPECT_FALSE(image->IsEnabled());
  EXPECT_FALSE(InputOn()) << "until the hide's completion";
  // At alpha 0 the image is already off, but the lock lasts for the two frames of the completion,
  // which gives input back first and then runs the continuation.
  ui.Frames(2);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(hidden, 1);

  // A fade from where the last one stopped: absolute, not relative.
  registry->ShowTransitionScreen(0.3f, nullptr, true);
  EXPECT_TRUE(registry->loadingText->IsActiveSelf());
  // A third of the way into the 0.3 s show, so alpha is near 0.33 when the zero-length hide cuts
  // in.
  ui.Seconds(0.1);
  registry->HideTransitionScreen(0, nullptr);
  EXPECT_FLOAT_EQ(Alpha(), 0) << "a new fade replaces the running one";
  EXPECT_FALSE(registry->loadingText->IsActiveSelf());
  // Longer than the 0.2 s the replaced show had left; were it still running, alpha would climb
  // again.
  ui.Seconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_TRUE(InputOn());
}

TEST_F(UIRegistryTest, AZeroShowCoversAtOnceAndCompletesTwoFramesLater) {
  int shown = 0;
  // A zero length skips the fade but not the two-frame wait, so callers cannot count on the
  // continuation having run when the call returns.
  registry->ShowTransitionScreen(
      0, [&] { ++shown; }, false);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(image->IsEnabled());
  ui.Frames(1);
  EXPECT_EQ(shown, 0);
  ui.Frames(1);
  EXPECT_EQ(shown, 1);
}

TEST_F(UIRegistryTest, DraggingTheMapLocksInterfaceInputUntilTheDragEnds) {
  engine::GameObject* mapCamera = engine::GameObject::Create("MapCamera");
  auto* camera = mapCamera->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 10;
  mapCamera->GetTransform()->SetPosition({60, 0, -10});
  auto* scroll = mapCamera->AddComponent<ScrollCamera>();
  registry->Init();
  ui.Frames(3);
  ASSERT_TRUE(InputOn());

  scroll->SetInteractable(true);
  scroll->DragBegin({540, 960, 0});
  ui.Frames(1);
  // From x 540 down to 140 in steps of 40: eleven calls, the first of them at the starting point,
  // and a pull of 400 pixels in all. A frame runs after each call.
  for (float x = 540; x >= 140; x -= 40) {
    scroll->DragContinue({x, 960, 0});
    ui.Frames(1);
  }
  EXPECT_FALSE(InputOn());
  EXPECT_FALSE(registry->interactable);
  scroll->DragEnd({140, 960, 0});
  EXPECT_TRUE(InputOn());

  // A destroyed registry no longer hears the map.
  engine::DestroyImmediate(registry->GetGameObject());
  // The same drag again. The event system belongs to the harness and outlives the registry, so a
  // listener left behind would show as locked input. From here on the registry pointer must not be
  // used.
  scroll->DragBegin({540, 960, 0});
  ui.Frames(1);
  for (float x = 540; x >= 140; x -= 40) {
    scroll->DragContinue({x, 960, 0});
    ui.Frames(1);
  }
  EXPECT_TRUE(InputOn());
  scroll->DragEnd({140, 960, 0});
}

TEST_F(UIRegistryTest, TheHandOverSwallowsInputCountsDownAndCompletesOnRealTimeWhilePaused) {
  registry->Init();
  ui.Frames(3);
  counter->SetValue(4);
  // Game time stands still from here, so a completion can only come from a clock that ignores the
  // time scale, and the counter's steps wait.
  ui.SetTimeScale(0);
  struct Case {
    int newAmount;
    bool ticketLeft;
  };
  // The flag after a hand-over follows the new amount: 3 leaves it true, 0 clears it.
  for (const Case c : {Case{3, true}, Case{0, false}}) {
    SCOPED_TRACE("new amount " + std::to_string(c.newAmount));
    RewardedAdButton::rewardedAdTicketAvailable = true;
    int completed = 0;
    // The checks run inside the continuation, so they pin the order: overlay off, flag written,
    // then the caller's code.
    registry->ConsumeRVTicket(c.newAmount, [&] {
      ++completed;
      EXPECT_FALSE(registry->overlay->GetGameObject()->IsActiveSelf()) << "lifted first";
      EXPECT_EQ(RewardedAdButton::rewardedAdTicketAvailable, c.ticketLeft) << "then the flag";
    });
    EXPECT_TRUE(registry->overlay->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(registry->overlay->GetComponent<engine::Image>()->GetColor().a, 0);
    const int before = belowTaps;
    ui.TapOn(ui.Root());
    EXPECT_EQ(belowTaps, before) << "the clear overlay swallows the tap";

    // 0.8 s is short of the 0.85 s and 0.8 + 0.06 = 0.86 s is just past it, which pins the end
    // between the two.
    ui.Seconds(0.8);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(RewardedAdButton::rewardedAdTicketAvailable) << "unchanged until the end";
    ui.Seconds(0.06);
    EXPECT_EQ(completed, 1) << "0.85 s of real time at time scale 0";
    ui.Seconds(0.5);
    EXPECT_EQ(completed, 1);
  }
  ui.TapOn(ui.Root());
  // One in total: the taps swallowed in both cases were dropped and not delivered late.
  EXPECT_EQ(belowTaps, 1) << "input passes again";
  // The counter steps down on game time once the game runs again.
  ui.SetTimeScale(1);
  ui.Seconds(1.2);
  EXPECT_EQ(counter->text->GetText(), "0");
}

// Code that starts a second hand-over while one plays (input cannot: the overlay takes it) loses
// neither continuation, and the overlay stays until the last one ends.
TEST_F(UIRegistryTest, OverlappingHandOversEachCompleteOnTheirOwnTime) {
  registry->Init();
  ui.Frames(3);
  counter->SetValue(2);
  std::vector<std::string> done;
  // The first runs from 0 to 0.85 s, the second from 0.4 to 1.25 s. The checks fall at 0.86 s,
  // when only the first has ended, and at 1.26 s, when both have.
  registry->ConsumeRVTicket(1, [&] { done.push_back("first"); });
  ui.Seconds(0.4);
  registry->ConsumeRVTicket(0, [&] { done.push_back("second"); });
  ui.Seconds(0.46);
  EXPECT_EQ(done, std::vector<std::string>{"first"});
  // SetUp left the flag false, so true was written by the first completion from its own amount of
  // 1, and not from the 0 already asked for by the second.
  EXPECT_TRUE(RewardedAdButton::rewardedAdTicketAvailable) << "one ticket was left then";
  EXPECT_TRUE(registry->overlay->GetGameObject()->IsActiveSelf()) << "the second still plays";
  ui.Seconds(0.4);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(RewardedAdButton::rewardedAdTicketAvailable);
  EXPECT_FALSE(registry->overlay->GetGameObject()->IsActiveSelf());
}

TEST_F(UIRegistryTest, TheSkipTicketCounterSwitch) {
  struct Case {
    const char* name;
    bool ticketsActive;
    bool state;
    int amount;
    bool visible;
    std::string shown;
  };
  const Case cases[] = {
      {"skip tickets off hide it whatever is asked", false, true, 5, false, "2"},
      {"shown with a value", true, true, 5, true, "5"},
      {"shown, -1 leaves the value", true, true, -1, true, "2"},
      {"hidden", true, false, 5, false, "2"},
  };
  for (const Case& c : cases) {
    // Each case starts from a visible counter at 2, so an amount that is not applied shows as 2.
    counter->SetValue(2);
    counter->Show(true);
    UI::SetActiveDisplayRVTickets(counter, c.ticketsActive, c.state, c.amount, false);
    EXPECT_EQ(counter->isVisible, c.visible) << c.name;
    EXPECT_EQ(counter->text->GetText(), c.shown) << c.name;
  }
  // Skip tickets off hide instantly even when a transition would animate.
  counter->Show(true);
  UI::SetActiveDisplayRVTickets(counter, false, true, 5, false);
  // No frame has run since the call, so an animated hide would still have the object on.
  EXPECT_FALSE(counter->GetGameObject()->IsActiveSelf()) << "instantly";
}

TEST_F(UIRegistryTest, ScreenPointsGoThroughTheMainInterfaceCameraAndClampSlotIndices) {
  engine::GameObject* cameraObject = engine::GameObject::Create("UIMainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;  // 10 units over 1920 px
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  registry->uiMainCamera = camera;
  // The view is twice the orthographic size high, so 1920 / 10 = 192 pixels per unit. Slot 0 at
  // (-2, 1) comes out at 540 - 384 = 156 and 960 + 192 = 1152.
  const float pixelsPerUnit = 1920.0f / 10.0f;

  // The z of 3 on the middle slot checks that depth has no part in the result: under an
  // orthographic camera it still lands at (540, 960), with z 0.
  std::vector<engine::Vector3> at = {{-2, 1, 0}, {0, 0, 3}, {2.5f, -1, 0}};
  for (size_t i = 0; i < at.size(); ++i) {
    engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i));
    auto* rect = slot->AddComponent<engine::RectTransform>();
    slot->GetTransform()->SetPosition(at[i]);
    registry->inGameSphereSlots.emplace_back(rect);
  }
  auto expected = [&](size_t i) {
    return engine::Vector3(540 + at[i].x * pixelsPerUnit, 960 + at[i].y * pixelsPerUnit, 0);
  };
  struct Case {
    int index;
    size_t slot;
    bool logged;
  };
  // Indices past either end take the nearest slot and log one error: 3 and 1000 give slot 2, -1
  // gives slot 0.
  for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 2, false}, Case{3, 2, true},
                       Case{-1, 0, true}, Case{1000, 2, true}}) {
    engine::LogCapture log;
    const engine::Vector3 point = registry->GetScreenPointForSlot(c.index);
    EXPECT_NEAR(point.x, expected(c.slot).x, 0.01f) << "index " << c.index;
    EXPECT_NEAR(point.y, expected(c.slot).y, 0.01f) << "index " << c.index;
    EXPECT_EQ(point.z, 0) << "index " << c.index;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1u : 0u) << "index " << c.index;
  }
  registry->inGameSphereSlots.clear();
  engine::LogCapture log;
  // With no slots there is nothing to clamp to, so the result is the zero vector, again with one
  // error.
  EXPECT_EQ(registry->GetScreenPointForSlot(0), engine::Vector3(0, 0, 0));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Matching is by game object even where the field holds a component, as the counter and the black
// screen do. An object that no field refers to and a null both give the empty string.
TEST_F(UIRegistryTest, FieldNamesOfRegisteredObjects) {
  EXPECT_EQ(registry->FieldNameOf(counter->GetGameObject()), "displayRVTickets");
  EXPECT_EQ(registry->FieldNameOf(registry->loadingText.Get()), "loadingText");
  EXPECT_EQ(registry->FieldNameOf(registry->blackScreen->GetGameObject()), "blackScreen");
  EXPECT_EQ(registry->FieldNameOf(ui.Root()->GetGameObject()), "");
  EXPECT_EQ(registry->FieldNameOf(nullptr), "");
}

}  // namespace
}  // namespace game
