#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Texture2D.h"
#include "engine/serviceview/OverlayView.h"
#include "engine/serviceview/ServiceViews.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

// A hidden 640x360 window shared by the program, a fresh engine per test whose game camera
// clears to green, the services with the settings a test gives and the windowed views installed.
class OverlayFixture : public ::testing::Test {
 public:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 360;
  static constexpr Color32 GAME{0, 128, 0, 255};

 protected:
  OverlayFixture();
  ~OverlayFixture() override;

  // Without the views the services keep their scripted presenters until the test installs them.
  void Start(const std::string& settingsJson = "{}", bool installViews = true);
  void Frames(int count);
  void Seconds(double seconds);
  // A click at the point: pressed in the next frame, released in the one after.
  void Tap(const Vector2& at);
  void TapCentre(const Rect& rect) {
    Tap(Vector2(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }

  std::shared_ptr<Texture2D> Screen();
  Color32 Pixel(int x, int y) { return Screen()->GetPixel(x, y); }
  static bool Near(Color32 actual, Color32 expected, int tolerance = 3);
  // Pixels in the rectangle that are not the game's background.
  static int Covered(const Texture2D& image, const Rect& rect);
  OverlayFrame Frame() const;

  TempFolder temp;
  int64_t wallTicks = 638000000000000000LL;
  std::unique_ptr<Engine> engine;
  PlatformServices* services = nullptr;
  RenderSystem* render = nullptr;
  ServiceViews* views = nullptr;
  Camera* gameCamera = nullptr;
};

}  // namespace engine::testing
