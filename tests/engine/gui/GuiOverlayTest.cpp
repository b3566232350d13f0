/*
 * Runs an engine with a small GL window and checks the immediate-mode GUI from both ends: what
 * taps do to widgets, and what widgets leave on screen. The fixture sets up a camera with a solid
 * background and the overlay; tests add a behaviour or handler that draws, and step whole frames,
 * some with scripted input. Results come back through counters changed by the drawing code,
 * through frame counts, or through pixels read from the screen. Widget rectangles count y from the
 * top, while input and pixel reads count it from the bottom, so the helpers flip it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/gl/GoldenImage.h"
#include "tests/support/gl/TestWindow.h"

namespace engine {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
// Serves both as the camera's clear colour and as the reference for what counts as ink, so
// anything a test wants to measure must differ from it by more than the tolerance of 8.
const Color32 BACKGROUND(20, 40, 60, 255);

// Widgets hold no state here: flag goes into Toggle and the returned value replaces it, so a tap
// shows as a changed flag. Counting passes separately tells a widget that ignored a tap from one
// that was never run.
class Panel : public GuiBehaviour {
 public:
  int clicks = 0;
  int passes = 0;
  bool flag = false;
  void OnGUI() override {
    ++passes;
    if (Gui::Button(Rect(10, 10, 100, 40), "Go")) ++clicks;
    flag = Gui::Toggle(Rect(10, 60, 140, 30), flag, "Sound");
  }
};

class Overlay : public ::testing::Test {
 protected:
  // A failed assertion here skips the test body but TearDown still runs, with engine possibly
  // null; resetting a null unique_ptr does nothing.
  void SetUp() override {
    ASSERT_NE(testing::TestWindow(WIDTH, HEIGHT), nullptr)
        << "no GL 3.3 context (offscreen video driver)";
    engine = std::make_unique<Engine>();
    render = &engine->GetOrAddSystem<RenderSystem>();
    overlay = &engine->GetOrAddSystem<GuiOverlay>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = BACKGROUND.ToColor();
    // The skin is reached through a static call and the picture test makes its button font bold,
    // so it is put back to the default before each test.
    Gui::Skin() = GuiSkin::Default();
  }
  void TearDown() override { engine.reset(); }

  // The assertion leaves only this helper when the JSON is malformed; the calling test carries on
  // without a script.
  void Play(const std::string& json) {
    auto script = InputScript::Parse(json);
    ASSERT_TRUE(script);
    Input::System().PlayScript(*script);
  }
  // Screen pixels from the lower left, as input events give them.
  static std::string Event(int frame, const char* type, float x, float topY) {
    // Takes y from the top, like the widget rectangles, and writes it from the bottom: topY 30
    // becomes 240 - 30 = 210.
    return "{\"frame\": " + std::to_string(frame) + ", \"type\": \"" + type +
           "\", \"button\": 0, \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(HEIGHT - topY) + "}";
  }
  // Move, press and release fall in three successive frames, 0 to 2, so a caller has to run at
  // least three frames for the whole tap.
  static std::string Tap(float x, float topY) {
    return "[" + Event(0, "mouseMove", x, topY) + "," + Event(1, "mouseDown", x, topY) + "," +
           Event(2, "mouseUp", x, topY) + "]";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }

  // Bounding box (top-left origin) of the pixels inside `area` that differ from the background.
  Rect Ink(const Texture2D& screen, const Rect& area) const {
    // The bounds start inverted, so the first ink pixel sets all four, and maxX still at -1
    // afterwards means that no ink was found.
    int minX = WIDTH, minY = HEIGHT, maxX = -1, maxY = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
        // Row 0 at the top is row 239 of the texture, hence HEIGHT - 1 - y.
        if (testing::GoldenImage::Near(screen.GetPixel(x, HEIGHT - 1 - y), BACKGROUND, 8)) continue;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
    }
    if (maxX < 0) return Rect();
    // Both bounds are inclusive, so ink in columns 10 to 14 gives a width of 14 - 10 + 1 = 5.
    return Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
  }
  int InkCount(const Texture2D& screen, const Rect& area) const {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
        count += !testing::GoldenImage::Near(screen.GetPixel(x, HEIGHT - 1 - y), BACKGROUND, 8);
      }
    }
    return count;
  }

  std::unique_ptr<Engine> engine;
  RenderSystem* render = nullptr;
  GuiOverlay* overlay = nullptr;
};

// GoogleTest puts this text into the test's name, so each mode needs a distinct name made of plain
// letters.
std::string ModeName(const ::testing::TestParamInfo<DrawMode>& info) {
  switch (info.param) {
    case DrawMode::All:
      return "All";
    case DrawMode::Read:
      return "Read";
    case DrawMode::None:
      return "None";
  }
  return "Unknown";
}

// Taps count the same whether the frames are drawn or not.
class OverlayInEveryDrawMode : public Overlay, public ::testing::WithParamInterface<DrawMode> {};

// Each tap is checked from both sides: the panel's counters, and a component that polls button 0
// as game code would. The counters are never reset, so later expectations include the earlier
// taps.
TEST_P(OverlayInEveryDrawMode, ButtonsAndTogglesTakeTapsTheGameDoesNotSee) {
  render->SetDrawMode(GetParam());
  Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
  int gamePresses = 0;
  struct Watcher : Component {
    int* presses = nullptr;
    void Update() override { *presses += Input::GetMouseButtonDown(0); }
  };
  // Update dereferences presses without a check, so the pointer has to be set before the first
  // frame runs.
  GameObject::Create("Game")->AddComponent<Watcher>()->presses = &gamePresses;
  Frames(1);
  ASSERT_EQ(panel->passes, 1);

  Play(Tap(60, 30));  // on the button
  // One frame more than the tap's three, so a late or repeated reaction would also show in the
  // counters.
  Frames(4);
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_EQ(gamePresses, 0);
  EXPECT_FALSE(panel->flag);

  Play(Tap(30, 75));  // on the toggle
  Frames(4);
  EXPECT_TRUE(panel->flag);
  EXPECT_EQ(gamePresses, 0);

  Play(Tap(250, 200));  // on the game
  Frames(4);
  EXPECT_EQ(gamePresses, 1);
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_TRUE(panel->flag);

  // A press that leaves the button before its release is no click.
  Play("[" + Event(0, "mouseMove", 60, 30) + "," + Event(1, "mouseDown", 60, 30) + "," +
       Event(2, "mouseMove", 250, 200) + "," + Event(3, "mouseUp", 250, 200) + "]");
  Frames(5);
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_EQ(gamePresses, 1);
  // One pass per frame, drawn or not: 1 + 4 + 4 + 4 + 5 = 18.
  EXPECT_EQ(overlay->PassCount(), 18);
  // Read mode draws nothing by itself, so it counts zero here just as None does.
  EXPECT_EQ(render->FramesDrawn(), GetParam() == DrawMode::All ? 18u : 0u);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, OverlayInEveryDrawMode,
                         ::testing::Values(DrawMode::All, DrawMode::Read, DrawMode::None),
                         ModeName);

// Covers two ways to silence a behaviour, deactivating its object and disabling the component,
// beside a plain handler that needs no object.
TEST_F(Overlay, OnlyEnabledBehavioursAndHandlersDraw) {
  Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
  GameObject* hidden = GameObject::Create("Hidden");
  Panel* inactive = hidden->AddComponent<Panel>();
  hidden->SetActive(false);
  Panel* disabled = GameObject::Create("Disabled")->AddComponent<Panel>();
  disabled->SetEnabled(false);
  int handled = 0;
  // The lambda refers to a local variable, so no frame may run once the test body has returned.
  overlay->OnGui().Add([&] { ++handled; });
  Frames(2);
  EXPECT_EQ(panel->passes, 2);
  EXPECT_EQ(inactive->passes, 0);
  EXPECT_EQ(disabled->passes, 0);
  EXPECT_EQ(handled, 2);
  // Counts passes of the overlay, not drawers: the panel and the handler both ran in each of the
  // two frames. It keeps rising below when only the handler is left.
  EXPECT_EQ(overlay->PassCount(), 2);

  Destroy(panel->GetGameObject());
  Frames(1);
  EXPECT_EQ(handled, 3);
  EXPECT_EQ(overlay->PassCount(), 3);
}

// No frame is run, so no pass is open. A refused button reports no click, and a refused toggle
// hands back the value it was given, so the caller's state survives.
TEST_F(Overlay, DrawingOutsideAPassIsRefused) {
  LogCapture log;
  EXPECT_FALSE(Gui::Button(Rect(0, 0, 10, 10), "x"));
  EXPECT_TRUE(Gui::Toggle(Rect(0, 0, 10, 10), true, "x"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "outside an overlay pass"));
}

// One label is drawn in five styles and judged by its ink. The checks at the end address the cases
// by index, so a row inserted in the middle of the table would shift them.
TEST_F(Overlay, TextTakesSizeBoldAndAlignmentPerCall) {
  const Rect area(0, 0, 320, 120);
  struct Case {
    TextAnchor alignment;
    int size;
    FontStyle style;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 16, FontStyle::Normal},
      {TextAnchor::MiddleCenter, 16, FontStyle::Normal},
      {TextAnchor::LowerRight, 16, FontStyle::Normal},
      {TextAnchor::UpperLeft, 48, FontStyle::Normal},
      {TextAnchor::UpperLeft, 16, FontStyle::Bold},
  };
  // The handler is added once and reads the case through this pointer, which the loop moves before
  // running frames.
  const Case* current = &cases[0];
  overlay->OnGui().Add([&] {
    // Works on a copy, so one case's settings do not carry over to the next through the skin.
    GuiStyle style = Gui::Skin().label;
    style.alignment = current->alignment;
    style.fontSize = current->size;
    style.fontStyle = current->style;
    style.textColor = Color::WHITE;
    Gui::Label(area, "Mm", style);
  });
  Rect ink[std::size(cases)];
  int inkCount[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    current = &cases[i];
    Frames(2);  // a size first seen is baked for the next frame
    auto screen = render->ReadScreen();
    ASSERT_NE(screen, nullptr);
    // Searches the whole screen rather than the label's area, so text that spills below the area's
    // 120 rows is caught by the YMax check.
    ink[i] = Ink(*screen, Rect(0, 0, WIDTH, HEIGHT));
    inkCount[i] = InkCount(*screen, Rect(0, 0, WIDTH, HEIGHT));
    ASSERT_GT(ink[i].width, 0) << i;
    EXPECT_LE(ink[i].YMax(), area.YMax()) << i;
  }
  EXPECT_LT(ink[0].x, 4);
  EXPECT_LT(ink[0].y, 8);
  EXPECT_NEAR(ink[1].Center().x, area.Center().x, 2);
  EXPECT_NEAR(ink[1].Center().y, area.Center().y, 4);
  EXPECT_GT(ink[2].XMax(), area.XMax() - 4);
  EXPECT_GT(ink[2].YMax(), area.YMax() - 8);
  // Size 48 against 16 should make the letters three times as tall; 2.6 to 3.4 is accepted, which
  // leaves room for rounding to whole pixels.
  EXPECT_NEAR(ink[3].height / ink[0].height, 3, 0.4f);
  // Bold must add at least 15 percent more ink pixels while, by the next check, the height stays
  // within one pixel.
  EXPECT_GT(inkCount[4], inkCount[0] * 1.15f);
  EXPECT_NEAR(ink[4].height, ink[0].height, 1);
}

// The picture of a frame drawn alone, after passes that were not drawn, is the same: the backend
// starts late with the same fonts.
class OverlayPicture : public Overlay, public ::testing::WithParamInterface<DrawMode> {};

// Both modes are compared with the same stored picture. In All three frames are drawn, in Read
// only the third, on request.
TEST_P(OverlayPicture, PanelLooksAsCommitted) {
  render->SetDrawMode(GetParam());
  bool music = true;
  overlay->OnGui().Add([&] {
    Gui::Box(Rect(10, 10, 300, 220), "Developer");
    Gui::Skin().button.fontStyle = FontStyle::Bold;
    Gui::Button(Rect(20, 50, 130, 40), "RESET");
    Gui::backgroundColor = Color(0, 1, 1, 1);
    Gui::Button(Rect(170, 50, 130, 40), "SWITCH");
    Gui::backgroundColor = Color::WHITE;
    music = Gui::Toggle(Rect(20, 110, 200, 30), music, "Music");
    // A copy again, so right alignment and size 20 stay out of the skin's label style, which the
    // wrapped label below uses.
    GuiStyle right = Gui::Skin().label;
    right.alignment = TextAnchor::MiddleRight;
    right.fontSize = 20;
    Gui::Label(Rect(20, 150, 280, 30), "Level 12", right);
    Gui::contentColor = Color::MAGENTA;
    Gui::Label(Rect(20, 180, 150, 50), "Wrapped words go on the next line", Gui::Skin().label);
  });
  Frames(2);
  render->DrawNextFrame();
  Frames(1);
  EXPECT_EQ(overlay->PassCount(), 3);
  auto screen = render->ReadScreen();
  ASSERT_NE(screen, nullptr);
  testing::GoldenImage::ExpectMatches(*screen, "tests/engine/gui/golden", "overlay_panel");
}

INSTANTIATE_TEST_SUITE_P(DrawModes, OverlayPicture,
                         ::testing::Values(DrawMode::All, DrawMode::Read), ModeName);

}  // namespace
}  // namespace engine
