/*
 * Builds and drives the engine for the overlay tests: settings go in through a file, clicks
 * through an input script, and results come back as pixels. Start has to run before the other
 * helpers that touch the engine or the renderer, because it fills their pointers. The data folder,
 * wall clock and render settings are global, so the destructor puts them back for the next test.
 */
#include "OverlayFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/gl/TestWindow.h"

namespace engine::testing {

OverlayFixture::OverlayFixture() {
  DataFolder::Set(temp.Path());
  // Reads wallTicks afresh at each call, so time stands still until a test adds to it.
  WallClock::SetSource([this] { return wallTicks; });
}

OverlayFixture::~OverlayFixture() {
  // The engine goes first, while the temporary folder and the fake clock are still in place for
  // its shutdown.
  engine.reset();
  RenderSettings::Reset();
  DataFolder::Reset();
  // The source holds this, so it must be dropped before the fixture is gone.
  WallClock::Reset();
}

void OverlayFixture::Start(const std::string& settingsJson, bool installViews) {
  ASSERT_NE(TestWindow(WIDTH, HEIGHT), nullptr) << "no GL context (offscreen video driver)";
  // Written before the services are created, so that the file is there for them to find.
  temp.Write(ServiceSettings::FILE_NAME, settingsJson);
  engine = std::make_unique<Engine>();
  RenderSettings::Reset();
  // No InputSystem up front: the views have to put the one they read ahead of themselves.
  services = &engine->GetOrAddSystem<PlatformServices>();
  render = &engine->GetOrAddSystem<RenderSystem>();
  if (installViews) views = &ServiceViews::Install(*services);
  gameCamera = GameObject::Create("GameCamera")->AddComponent<Camera>();
  gameCamera->clearFlags = CameraClearFlags::SolidColor;
  // 128 / 255 gives the green of GAME, the colour that Covered counts against.
  gameCamera->backgroundColor = Color(0, 128 / 255.0f, 0, 1);
}

void OverlayFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame();
}

void OverlayFixture::Seconds(double seconds) {
  // Sixty frames to the second, rounded up: 0.01 seconds is 0.6 and runs one frame. The small
  // deduction keeps a product a hair above a whole number from costing an extra frame.
  Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
}

void OverlayFixture::Tap(const Vector2& at) {
  InputScript script;
  InputEvent down;
  down.type = InputEventType::MouseDown;
  down.hasPosition = true;
  down.position = at;
  // The copy keeps the position, so press and release fall on the same point.
  InputEvent up = down;
  up.frame = 1;
  up.type = InputEventType::MouseUp;
  script.events = {down, up};
  engine->GetOrAddSystem<InputSystem>().PlayScript(script);
  Frames(2);
}

std::shared_ptr<Texture2D> OverlayFixture::Screen() {
  auto image = render->ReadScreen();
  EXPECT_NE(image, nullptr);
  return image ? image : std::make_shared<Texture2D>(WIDTH, HEIGHT);
}

bool OverlayFixture::Near(Color32 actual, Color32 expected, int tolerance) {
  // Alpha is not compared.
  return std::abs(actual.r - expected.r) <= tolerance &&
         std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

int OverlayFixture::Covered(const Texture2D& image, const Rect& rect) {
  int count = 0;
  // The far edges are left out: a rectangle of width 640 at x 0 covers columns 0 to 639.
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      if (!Near(image.GetPixel(x, y), GAME, 8)) ++count;
    }
  }
  return count;
}

OverlayFrame OverlayFixture::Frame() const {
  OverlayFrame frame;
  frame.width = WIDTH;
  frame.height = HEIGHT;
  return frame;
}

}  // namespace engine::testing
