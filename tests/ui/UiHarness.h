#pragma once

// The interface tests' world: an engine on a manual clock, a headless screen at the 1080x1920
// reference (one canvas unit is one screen pixel), a scaled overlay canvas with a raycaster, one
// event system, and frame stepping with scripted pointer taps. Make one per test (it becomes the
// current engine and resets the class-wide instances), or derive a fixture from UiHarnessTest.
//
//   UiHarness ui;
//   auto* panel = ui.Rect("Panel", ui.Root(), {400, 300});
//   ui.Seconds(0.25f);            // frames of the current delta until 0.25 s of real time
//   ui.SetTimeScale(0);           // game time stops, unscaled time goes on
//   ui.TapOn(button->rectTransform());

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/Single.h"

namespace game::testing {

class UiHarness {
 public:
  static constexpr int WIDTH = 1080;
  static constexpr int HEIGHT = 1920;
  static constexpr double DEFAULT_DELTA = 1.0 / 60.0;

  UiHarness() : UiHarness(std::make_unique<engine::DeterministicFrameClock>(DEFAULT_DELTA)) {}

  ~UiHarness() {
    engine::Time::SetTimeScale(1);
    engine::Screen::Reset();
    Singles::ResetForTests();
  }

  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  engine::Engine& Engine() { return *engine; }
  engine::Canvas* Canvas() const { return canvas; }
  engine::RectTransform* Root() const { return canvas->GetRectTransform(); }
  engine::EventSystem* Events() const { return eventSystem; }

  // Clocks. The delta holds for every frame until changed; the first frame already advances it.
  void SetFrameDelta(double seconds) { clock->SetStep(seconds); }
  double FrameDelta() const { return clock->Step(); }
  void SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }
  double GameNow() const { return engine->GetTime().time; }
  double UnscaledNow() const { return engine->GetTime().unscaledTime; }

  // Runs frames with the canvases laid out before each, as the frame's input sees them.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      engine::Canvas::ForceUpdateCanvases();
      engine->RunFrame();
    }
  }
  // Frames of the current delta until at least `seconds` of unscaled time have passed (a
  // rounding tolerance keeps 15 frames of 1/60 s at 0.25 s); returns how many ran.
  int Seconds(double seconds) {
    if (FrameDelta() <= 0) {
      ADD_FAILURE() << "frames of no length never reach " << seconds << " s";
      return 0;
    }
    const double until = UnscaledNow() + seconds - 1e-7;
    int ran = 0;
    while (UnscaledNow() < until) {
      Frames(1);
      ++ran;
    }
    return ran;
  }

  // An interface rectangle centred on its parent (anchors and pivot in the middle), `size`
  // large, `at` from the parent's centre. Without a parent it goes on the canvas.
  engine::RectTransform* Rect(const std::string& name, engine::Component* parent,
                              engine::Vector2 size, engine::Vector2 at = {0, 0}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent((parent ? parent : Root())->GetTransform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
  }
  // A rectangle that fills its parent.
  engine::RectTransform* Fill(const std::string& name, engine::Component* parent) {
    engine::RectTransform* rect = Rect(name, parent, {0, 0});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    return rect;
  }

  // Scripted pointer input: a press in one frame and the release in the next, at a screen point
  // (pixels from the lower left; the canvas at the reference size maps units 1:1). Runs the
  // frames until the script has played out.
  void Tap(engine::Vector2 screenPoint) {
    const std::string at =
        ", \"x\": " + Number(screenPoint.x) + ", \"y\": " + Number(screenPoint.y);
    Play("[{\"frame\": 0, \"type\": \"mouseDown\", \"button\": 0" + at +
         "}, {\"frame\": 1, \"type\": \"mouseUp\", \"button\": 0" + at + "}]");
  }
  // At the centre of a rectangle as drawn now.
  void TapOn(const engine::RectTransform* rect) { Tap(ScreenCentre(rect)); }
  // Any script in the input system's JSON form, played to its end.
  void Play(const std::string& json) {
    auto script = engine::InputScript::Parse(json);
    ASSERT_TRUE(script) << json;
    engine::Input::System().PlayScript(*script);
    while (engine::Input::System().IsPlayingScript()) Frames(1);
  }

  // Where the rectangle's centre is on the screen (overlay canvases live in screen pixels).
  static engine::Vector2 ScreenCentre(const engine::RectTransform* rect) {
    engine::Canvas::ForceUpdateCanvases();
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

 private:
  explicit UiHarness(std::unique_ptr<engine::DeterministicFrameClock> ownedClock)
      : clock(ownedClock.get()) {
    Singles::ResetForTests();
    engine::Screen::SetSize(WIDTH, HEIGHT);
    engine = std::make_unique<engine::Engine>(std::move(ownedClock));
    engine::GameObject* systemObject = engine::GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<engine::EventSystem>();
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::Canvas::ForceUpdateCanvases();
  }

  static std::string Number(float value) {
    return std::isfinite(value) ? std::to_string(value) : std::string("0");
  }

  engine::DeterministicFrameClock* clock;
  std::unique_ptr<engine::Engine> engine;
  engine::EventSystem* eventSystem = nullptr;
  engine::Canvas* canvas = nullptr;
};

// A fixture with one harness, `ui`.
class UiHarnessTest : public ::testing::Test {
 protected:
  UiHarness ui;
};

}  // namespace game::testing
