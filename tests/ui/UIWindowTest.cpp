// Windows on the stack over frames: the underlay following the top window (its colour, its place
// among the siblings, the map camera stilled), outside taps, the close button, instant against
// animated events, the show delay, a lower window hidden first, the full-screen window's width
// under a scaled parent, the underlay itself and the one manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScrollCamera.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/UIWindow.h"
#include "src/ui/UIWindowManager.h"
#include "src/ui/UIWindowScreen.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/UiButtonScene.h"

namespace game::testing {
namespace {

// Length of the show and hide tweens in seconds. Waits of 0.5 seconds in the tests outlast it with
// room to spare.
constexpr float DURATION = 0.2f;

// Describes a window for the Window helper. The defaults give a registered dialog that animates
// and has neither a close button nor closing by an outside tap, so a test names just what differs.
// Designated initialisers must follow the order of declaration, so moving a field can stop the
// tests from compiling.
struct WindowSetup {
  WindowType type = WindowType::Dialog;
  bool registered = true;
  bool closeOutside = false;
  bool closeButton = false;
  bool transition = true;
  float showDelay = 0;
};

// Builds a layer of screens with a button behind the windows, an underlay, a map camera and the
// manager that ties them together. Window callbacks and the public open and close events write to
// the one log that button clicks also use, so a test can check their order across all of them. The
// number after "open" or "close" is the WindowType value: 1 for a dialog, 2 for an info window.
class UIWindowTest : public UiButtonScene {
 protected:
  UIWindowTest() {
    screens = ui.Fill("Screens", nullptr);
    // Centred 700 below the middle and 200 high, it covers 600 to 800 below. A 400 high window in
    // the middle ends at 200, so a tap on this button is an outside tap for such a window.
    background = MakeButton<UIButton>("Background button", {400, 200}, {0, -700}, screens);
    background->AddListener(this, [l = log] { l->push_back("background"); });

    engine::GameObject* managerObject = engine::GameObject::Create("Window manager");
    engine::RectTransform* shade = ui.Fill("Underlay", nullptr);
    shade->GetGameObject()->AddComponent<engine::Image>();
    shade->GetGameObject()->AddComponent<engine::Button>();
    underlay = shade->GetGameObject()->AddComponent<Overlay>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Map camera");
    cameraObject->AddComponent<engine::Camera>();
    mapCamera = cameraObject->AddComponent<ScrollCamera>();
    // Set to true so that the manager stilling the camera shows up as a change.
    mapCamera->interactable = true;
    manager = managerObject->AddComponent<UIWindowManager>();
    manager->underlay = underlay;
    manager->mapScrollCamera = mapCamera;

    // These events belong to the class and not to the fixture, so the handlers would outlive the
    // test. The tokens are kept so the destructor can take them off; otherwise later tests would
    // still run these handlers.
    opened = UIPublicEvents::OnUIWindowOpen().Add(
        [l = log](WindowType t) { l->push_back("open " + std::to_string(static_cast<int>(t))); });
    closed = UIPublicEvents::OnUIWindowClose().Add(
        [l = log](WindowType t) { l->push_back("close " + std::to_string(static_cast<int>(t))); });
    // The first frame runs after the manager has been given its underlay and camera.
    ui.Frames(1);
  }
  ~UIWindowTest() override {
    UIPublicEvents::OnUIWindowOpen().Remove(opened);
    UIPublicEvents::OnUIWindowClose().Remove(closed);
  }

  // A 600 x 400 window of kind T among the screens, built asleep so its template data is in
  // place when it wakes, then hidden at once as owners do.
  template <class T = UIWindow>
  T* Window(const std::string& name, const WindowSetup& setup = {},
            engine::Component* parent = nullptr) {
    engine::RectTransform* rect = ui.Rect(name, parent ? parent : screens, {600, 400});
    engine::GameObject* object = rect->GetGameObject();
    object->SetActive(false);
    object->AddComponent<engine::Image>();  // catches the taps on the window itself
    if (setup.transition) {
      auto* transition = object->AddComponent<UISHTScaleWithAlpha>();
      transition->showDuration = DURATION;
      transition->hideDuration = DURATION;
      transition->showDelay = setup.showDelay;
    }
    T* window = object->AddComponent<T>();
    window->type = setup.type;
    window->registeredWindow = setup.registered;
    window->closeWithClickOutside = setup.closeOutside;
    if (setup.closeButton) {
      window->closeButton = MakeButton<UIButton>(name + " close", {120, 120}, {240, 140}, rect);
    }
    // The name is captured by value: the parameter may refer to a temporary string that is gone by
    // the time the window closes.
    window->OnWindowClose.Add([l = log, name] { l->push_back(name + " closed"); });
    window->OnWindowShown.Add([l = log, name] { l->push_back(name + " shown"); });
    object->SetActive(true);
    window->Hide(true);
    return window;
  }

  // The open windows as plain pointers, lowest first, so the last one is the top window that the
  // underlay serves.
  std::vector<UIWindow*> Stack() const {
    std::vector<UIWindow*> windows;
    for (const auto& window : manager->openedWindows) windows.push_back(window.Get());
    return windows;
  }
  bool UnderlayUp() const { return underlay->GetGameObject()->IsActiveSelf(); }
  float UnderlayAlpha() const { return underlay->GetComponent<engine::Image>()->GetColor().a; }
  // The underlay is the sibling just before the window.
  void ExpectUnderlayBehind(const UIWindow* window, const char* when) {
    EXPECT_TRUE(UnderlayUp()) << when;
    EXPECT_EQ(underlay->GetTransform()->GetParent(), window->GetTransform()->GetParent()) << when;
    EXPECT_EQ(underlay->GetTransform()->GetSiblingIndex() + 1,
              window->GetTransform()->GetSiblingIndex())
        << when;
  }

  engine::RectTransform* screens = nullptr;
  UIButton* background = nullptr;
  Overlay* underlay = nullptr;
  ScrollCamera* mapCamera = nullptr;
  UIWindowManager* manager = nullptr;
  engine::EventToken opened, closed;
};

// Opens two windows and closes them in reverse, checking at each step the stack, the underlay's
// place and colour, and whether the map can be scrolled.
TEST_F(UIWindowTest, TheUnderlayFollowsTheTopWindowAndLeavesWithTheLast) {
  UIWindow* first = Window("First", {.closeButton = true});
  UIWindow* second = Window("Second", {.type = WindowType::Bubble});
  ui.Frames(1);
  EXPECT_FALSE(UnderlayUp());
  EXPECT_TRUE(mapCamera->interactable);

  // An animated show joins the stack when its tween starts, one frame later, so the stack is still
  // empty straight after the call.
  first->Show(false);
  EXPECT_TRUE(Stack().empty()) << "not before its show tween starts";
  ui.Frames(1);
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{first});
  ExpectUnderlayBehind(first, "first open");
  EXPECT_FLOAT_EQ(UnderlayAlpha(), 0.2f);
  EXPECT_FALSE(mapCamera->interactable);

  second->Show(false);
  ui.Seconds(0.5);
  EXPECT_EQ(Stack(), (std::vector<UIWindow*>{first, second}));
  ExpectUnderlayBehind(second, "second open");
  // The second window is a bubble without a close button, hence 0.3 in place of the first window's
  // 0.2.
  EXPECT_FLOAT_EQ(UnderlayAlpha(), 0.3f);
  EXPECT_LT(first->GetTransform()->GetSiblingIndex(), underlay->GetTransform()->GetSiblingIndex())
      << "the lower window is dimmed too";

  second->Hide(false);  // popped at once, while it fades
  // Checked without running a frame: a hide takes the window off the stack inside the call, and
  // the underlay moves back behind the first window while the second is still fading.
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{first});
  ExpectUnderlayBehind(first, "second closing");
  EXPECT_FLOAT_EQ(UnderlayAlpha(), 0.2f);
  ui.Seconds(0.5);
  first->Hide(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(UnderlayUp());
  EXPECT_TRUE(mapCamera->interactable);
  EXPECT_FALSE(underlay->OnClick) << "a hidden underlay keeps no callback";
}

// The type decides first: a screen gets 0.618 however it closes. Next a close button gives 0.2,
// then closing by an outside tap gives 0, and a window with neither gets 0.3. The dialog with both
// shows the order: it is no screen, and its button is considered before the outside tap, so it
// gets 0.2 and not 0.
TEST_F(UIWindowTest, TheUnderlayColourGoesByTypeThenCloseButtonThenOutsideTap) {
  struct Case {
    const char* name;
    WindowSetup setup;
    float alpha;
  };
  const Case cases[] = {
      {"screen with close button",
       {.type = UIWindow::WindowType::Screen, .closeButton = true},
       0.618f},
      {"screen closing outside", {.type = WindowType::Screen, .closeOutside = true}, 0.618f},
      {"dialog with close button", {.closeButton = true}, 0.2f},
      {"dialog with both", {.closeOutside = true, .closeButton = true}, 0.2f},
      {"dialog closing outside", {.closeOutside = true}, 0},
      {"bubble with neither", {.type = WindowType::Bubble}, 0.3f},
      {"info with neither", {.type = WindowType::Info}, 0.3f},
  };
  for (const Case& c : cases) {
    UIWindow* window = Window(c.name, c.setup);
    const engine::Color colour = UIWindowManager::GetUnderlayColor(*window);
    EXPECT_EQ(colour, engine::Color(0, 0, 0, c.alpha)) << c.name;
    // An instant show joins the stack in the call, so the alpha can be read without a frame. The
    // instant hide below empties the stack again before the next case.
    window->Show(true);
    EXPECT_FLOAT_EQ(UnderlayAlpha(), c.alpha) << c.name;
    window->Hide(true);
  }
}

TEST_F(UIWindowTest, AnOutsideTapClosesOnlyAWindowThatAllowsItAndNeverReachesWhatIsBehind) {
  UIWindow* strict = Window("Strict");
  UIWindow* loose = Window("Loose", {.closeOutside = true});
  strict->Show(true);
  ui.Frames(1);
  // Drops what showing the window has logged, so the next Take holds the tap's entries alone.
  Take();
  // Aimed at the background button but caught by the underlay lying over it, so neither the
  // button's click nor its listener is logged.
  ui.TapOn(background->rectTransform());
  EXPECT_TRUE(strict->isVisible);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "swallowed: no close, no background click";

  loose->Show(true);
  Take();
  // The window's own image takes this tap, so it does not fall through to the underlay and close
  // the window.
  ui.TapOn(loose->rectTransform());  // on the window itself
  EXPECT_TRUE(loose->isVisible);
  ui.TapOn(background->rectTransform());
  EXPECT_FALSE(loose->isVisible);
  EXPECT_TRUE(loose->GetGameObject()->IsActiveSelf()) << "it hides with its transition";
  // The close event comes with the hide tween's start, in the next frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Loose closed", "close 1"}));
  ui.Seconds(0.5);
  EXPECT_FALSE(loose->GetGameObject()->IsActiveSelf());
  // The strict window was open below all along, so it becomes the top one again and gets the
  // underlay back.
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{strict});
  ExpectUnderlayBehind(strict, "back to the strict one");
}

// The log shows the order of a close: first click, haptic, the window's own close callback, second
// click. "close 1" comes last because the public event waits for the hide tween to start in the
// next frame.
TEST_F(UIWindowTest, TheCloseButtonClosesWithItsClickRaisedTwice) {
  UIWindow* window = Window("Dialog", {.closeButton = true});
  window->Show(true);
  ui.Frames(1);
  Take();
  ui.TapOn(window->closeButton->rectTransform());
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"clicked", "haptic", "Dialog closed", "clicked", "close 1"}));
  EXPECT_FALSE(window->isVisible);
  EXPECT_TRUE(Stack().empty());
}

// Instant calls log no "open" or "close", though an instant show still runs the shown callback.
// Animated calls log "open 1" when the tween starts and "Dialog shown" when it ends. Hiding from
// code does not log "Dialog closed"; that entry comes with the close button or an outside tap.
TEST_F(UIWindowTest, InstantShowsAndHidesRaiseNoWindowEventsAndAnimatedOnesWaitForTheirTween) {
  UIWindow* window = Window("Dialog");
  Take();

  window->Show(true);
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{window}) << "pushed in the call";
  EXPECT_EQ(Take(), std::vector<std::string>{"Dialog shown"});
  window->Hide(true);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(window->GetGameObject()->IsActiveSelf());
  // Waits well past a tween's length, so an event that came late would be caught as well.
  ui.Seconds(0.5);
  EXPECT_EQ(Take(), std::vector<std::string>{});

  window->Show(false);
  EXPECT_EQ(Take(), std::vector<std::string>{});
  ui.Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"open 1"});
  ui.Seconds(0.5);
  EXPECT_EQ(Take(), std::vector<std::string>{"Dialog shown"});
  window->Hide(false);
  EXPECT_TRUE(Stack().empty());
  ui.Seconds(0.5);
  EXPECT_EQ(Take(), std::vector<std::string>{"close 1"});

  // Showing an already visible window again still reports it shown, instant or without tween.
  window->Show(true);
  Take();
  // The repeated show runs the shown callback again but leaves the stack alone. A second entry
  // would keep the underlay up after the window's one hide.
  window->Show(true);
  EXPECT_EQ(Take(), std::vector<std::string>{"Dialog shown"});
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{window}) << "not pushed twice";
}

TEST_F(UIWindowTest, WithAShowDelayTheWindowJoinsTheStackWhenTheDelayIsOver) {
  // Short frames let the two waits fall close on either side of the delay: 0.25 seconds is before
  // 0.3, and 0.25 + 0.1 = 0.35 is after it.
  ui.SetFrameDelta(0.01);
  UIWindow* window = Window("Late", {.type = WindowType::Info, .showDelay = 0.3f});
  Take();
  window->Show(false);
  ui.Seconds(0.25);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(UnderlayUp());
  EXPECT_EQ(Take(), std::vector<std::string>{});
  ui.Seconds(0.1);
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{window});
  ExpectUnderlayBehind(window, "after the delay");
  // At 0.35 seconds the tween has just begun and runs until about 0.5, so the open event is there
  // but "Late shown" is not.
  EXPECT_EQ(Take(), std::vector<std::string>{"open 2"});
}

TEST_F(UIWindowTest, AWindowWithoutTransitionShownAnimatedJoinsAtOnce) {
  UIWindow* plain = Window("Plain", {.transition = false});
  Take();
  // With no tween to wait for, an animated show behaves like an instant one: it joins in the call,
  // runs the shown callback and logs no open event.
  plain->Show(false);
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{plain});
  ExpectUnderlayBehind(plain, "shown");
  EXPECT_EQ(Take(), std::vector<std::string>{"Plain shown"});
  plain->Hide(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(UnderlayUp());

  // Unregistered windows never touch the stack.
  UIWindow* loose = Window("Loose", {.registered = false});
  // This window is shown while the stack is empty, so a wrong registration would be seen at once
  // in both the stack and the underlay.
  loose->Show(true);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(UnderlayUp());
}

// Windows normally leave from the top. Hiding one further down logs MISPLACED_HIDE, yet the window
// is still taken out, and the underlay stays with the window that is on top.
TEST_F(UIWindowTest, HidingALowerWindowLogsAndTakesItOutSoTheUnderlayNeverStaysBehindIt) {
  UIWindow* lower = Window("Lower");
  UIWindow* upper = Window("Upper", {.closeButton = true});
  lower->Show(true);
  upper->Show(true);
  engine::LogCapture captured;
  lower->Hide(false);
  EXPECT_TRUE(captured.Contains(UIWindowManager::MISPLACED_HIDE));
  EXPECT_FALSE(lower->isVisible);
  EXPECT_EQ(Stack(), std::vector<UIWindow*>{upper});
  ExpectUnderlayBehind(upper, "lower hidden");

  upper->Hide(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(UnderlayUp());
  ui.Seconds(0.5);
  Take();
  // With both windows gone the tap has to reach the background button and its listener. An
  // underlay left active would swallow it.
  ui.TapOn(background->rectTransform());
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked", "haptic", "background"}))
      << "nothing is left swallowing taps";

  // With an empty stack a hide changes nothing and says nothing.
  captured.Clear();
  lower->Show(true);
  // Empties the stack behind the window's back, so the hide below finds no entry for a window that
  // is still visible.
  manager->openedWindows.clear();
  lower->Hide(true);
  EXPECT_FALSE(captured.Contains(UIWindowManager::MISPLACED_HIDE));
}

// The window is given settings that differ from what a full-screen window requires, and waking it
// has to overrule them: type, durations and ease are forced, while the show delay is kept.
TEST_F(UIWindowTest, AFullScreenWindowForcesItsKindAndSpansTheCanvasUnderAScaledParent) {
  engine::RectTransform* half = ui.Rect("Half", screens, {1080, 1920});
  half->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  engine::RectTransform* rect = ui.Rect("Shop", half, {500, 1000});
  engine::GameObject* object = rect->GetGameObject();
  // Put to sleep first, because the forced settings are applied on waking and would otherwise be
  // overwritten by the assignments below.
  object->SetActive(false);
  auto* transition = object->AddComponent<UISHTAlpha>();
  transition->showDuration = 0.4f;
  transition->hideDuration = 0.7f;
  transition->showEase = engine::EaseType::OutBack;
  transition->showDelay = 0.05f;
  auto* screen = object->AddComponent<UIWindowScreen>();
  screen->type = WindowType::Dialog;
  screen->closeButton = MakeButton<UIButton>("Shop close", {120, 120}, {300, 300}, rect);
  // Added later, it takes index 1 and leaves the close button at 0, so the button is under the
  // content until Refresh moves it to the end.
  ui.Rect("Shop content", rect, {100, 100});  // after the close button
  object->SetActive(true);

  EXPECT_EQ(screen->type, WindowType::Screen);
  EXPECT_TRUE(screen->registeredWindow);
  EXPECT_FLOAT_EQ(transition->showDuration, 0.15f);
  EXPECT_FLOAT_EQ(transition->hideDuration, 0.15f);
  EXPECT_EQ(transition->showEase, engine::EaseType::Linear);
  EXPECT_FLOAT_EQ(transition->showDelay, 0.05f) << "the delay stays";
  // Under a parent scaled to 0.5, a width of 1080 on the canvas takes 1080 / 0.5 = 2160 units. The
  // expected 2164 is 4 more, which is 2 on the canvas. The height is left at the 1000 it was
  // given.
  EXPECT_FLOAT_EQ(rect->GetRect().width, 2164);
  EXPECT_FLOAT_EQ(rect->GetRect().height, 1000);
  EXPECT_EQ(screen->parentCanvas.Get(), ui.Canvas());

  screen->Refresh();
  engine::Transform* close = screen->closeButton->GetTransform();
  EXPECT_EQ(close->GetSiblingIndex(), 1) << "drawn over the content";
  EXPECT_EQ(screen->closeButton->rectTransform()->GetAnchoredPosition(), engine::Vector2(-80, 0));

  screen->Hide(true);
  screen->Show(true);
  // The window was set up as a dialog with a close button, which would give 0.2; 0.618 shows that
  // the forced screen type is the one used.
  EXPECT_FLOAT_EQ(UnderlayAlpha(), 0.618f);
}

// Uses the underlay directly, without a window, to show that a tap runs the handler it was given
// and nothing else, and then that a second manager gives way to the first.
TEST_F(UIWindowTest, TheUnderlayCallsOnlyItsOwnHandlerWithoutATintAndTheFirstManagerWins) {
  engine::Button* button = underlay->GetComponent<engine::Button>();
  EXPECT_EQ(button->transition, engine::Selectable::Transition::None);
  int taps = 0;
  underlay->Show(engine::Color(0.1f, 0.2f, 0.3f, 0.4f), [&] { ++taps; });
  EXPECT_EQ(underlay->GetComponent<engine::Image>()->GetColor(),
            engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  ui.Tap({540, 960});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "no game click sound on the underlay";
  underlay->Hide();
  // Shown again without a handler, so a tap that still raised the count could come only from the
  // callback of the first show.
  underlay->Show(nullptr);
  ui.Tap({540, 960});
  EXPECT_EQ(taps, 1) << "a hide forgets the callback";
  underlay->Hide();

  // Held through a Ref because the second manager removes itself: the Ref turns false when its
  // object is gone, where a plain pointer would be left dangling.
  const engine::Ref<UIWindowManager> second =
      engine::GameObject::Create("Second manager")->AddComponent<UIWindowManager>();
  ui.Frames(2);
  EXPECT_EQ(UIWindowManager::Instance(), manager);
  EXPECT_FALSE(second) << "removed itself on its first frame";
}

// A window layer as content authors it: the manager with its underlay, and a dialog whose close
// button and transition come from the template's fields.
constexpr const char* LAYER_TEMPLATE = R"({
  "format": 1,
  "root": {
    "name": "TestWindowLayer",
    "components": [
      {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
      {"type": "UIWindowManager", "underlay": {"ref": "Underlay"}}
    ],
    "children": [
      {
        "name": "Underlay",
        "active": false,
        "components": [
          {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
          {"type": "Image"}, {"type": "Button"}, {"type": "Overlay"}
        ]
      },
      {
        "name": "Dialog",
        "components": [
          {"type": "RectTransform", "sizeDelta": {"x": 600, "y": 400}},
          {"type": "Image"},
          {"type": "UISHTScaleWithAlpha", "showDuration": 0.3, "hideDuration": 0.25},
          {"type": "UIWindow", "windowType": 1, "registeredWindow": true, "closeButton": {"ref": "Dialog/Close"}}
        ],
        "children": [
          {
            "name": "Close",
            "components": [
              {"type": "RectTransform", "sizeDelta": {"x": 120, "y": 120}, "anchoredPosition": {"x": 240, "y": 140}},
              {"type": "Image"}, {"type": "Button"}, {"type": "UIButton"}
            ]
          }
        ]
      }
    ]
  }
})";

// Runs on UiButtonScene and not on UIWindowTest, whose constructor makes a manager of its own. The
// first manager wins, so the one from the template would remove itself and Instance would not be
// the layer's.
TEST_F(UiButtonScene, AnAuthoredWindowLayerWiresItsManagerUnderlayAndCloseButton) {
  // All three sets of types have to be registered before loading, since the template refers to its
  // components by type name.
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  UiComponents::Register();
  std::filesystem::create_directories(folder.Path() / "Prefabs");
  // The stream is a temporary that closes at the end of the statement, so the file is fully
  // written before the template is loaded.
  std::ofstream(folder.Path() / "Prefabs" / "TestWindowLayer.object.json") << LAYER_TEMPLATE;
  // The resource root is shared by all tests, so the old one is kept and put back before the first
  // assertion. A failed load then cannot leave later tests reading from this folder.
  const auto root = engine::Resources::Root();
  engine::Resources::SetRoot(folder.Path());
  engine::GameObject* authored = engine::Resources::LoadTemplate("Prefabs/TestWindowLayer");
  // A template that failed to load leaves the layer null, and the assertion below reports it after
  // the root has been restored.
  engine::GameObject* layer =
      authored ? engine::Instantiate(authored, ui.Root()->GetTransform()) : nullptr;
  engine::Resources::SetRoot(root);
  ASSERT_NE(layer, nullptr);
  ui.Frames(1);

  auto* manager = layer->GetComponent<UIWindowManager>();
  ASSERT_EQ(UIWindowManager::Instance(), manager);
  auto* window = layer->GetTransform()->Find("Dialog")->GetGameObject()->GetComponent<UIWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->closeButton);
  // The reference "Dialog/Close" has to lead to the button inside the copy. If it still pointed
  // into the template, its parent would be the template's dialog and a tap on screen would not
  // close this window.
  EXPECT_EQ(window->closeButton->GetTransform()->GetParent(), window->GetTransform())
      << "the copy's own button";
  EXPECT_EQ(window->type, WindowType::Dialog);
  // 0.25 is the hide duration written in the template, so the window has found its transition and
  // the transition has its authored values.
  EXPECT_FLOAT_EQ(window->shTransition->hideDuration, 0.25f);

  window->Hide(true);
  window->Show(true);
  EXPECT_TRUE(manager->underlay->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(manager->underlay->GetTransform()->GetParent(), layer->GetTransform());
  Take();
  ui.TapOn(window->closeButton->rectTransform());
  // Both clicks come from the button as before. There are no closed or "close 1" entries because
  // this fixture adds no handlers for them.
  EXPECT_EQ(Take(), (std::vector<std::string>{"clicked", "haptic", "clicked"}));
  // Read straight after the tap: the window counts as hidden and the underlay is already gone,
  // without waiting for the 0.25 seconds of the hide tween.
  EXPECT_FALSE(window->isVisible);
  EXPECT_FALSE(manager->underlay->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace game::testing
