// The harness the interface tests stand on: its clocks step as it says (also at time scale 0),
// its canvas is at the reference size, and a scripted tap reaches a button's click.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiHarness.h"

namespace game::testing {
namespace {

TEST_F(UiHarnessTest, FramesAdvanceBothClocksAndScaleZeroStopsOnlyGameTime) {
  ui.Frames(30);
  EXPECT_NEAR(ui.GameNow(), 0.5, 1e-9);
  EXPECT_NEAR(ui.UnscaledNow(), 0.5, 1e-9);

  ui.SetTimeScale(0);
  ui.SetFrameDelta(0.1);
  EXPECT_EQ(ui.Seconds(1.0), 10);
  EXPECT_NEAR(ui.GameNow(), 0.5, 1e-9);
  EXPECT_NEAR(ui.UnscaledNow(), 1.5, 1e-9);
}

TEST_F(UiHarnessTest, TheCanvasIsAtTheReferenceSizeAndATapClicksOnlyWhatItHits) {
  ui.Frames(1);
  EXPECT_FLOAT_EQ(ui.Canvas()->GetScaleFactor(), 1);
  const engine::Rect canvasRect = ui.Root()->GetRect();
  EXPECT_FLOAT_EQ(canvasRect.width, UiHarness::WIDTH);
  EXPECT_FLOAT_EQ(canvasRect.height, UiHarness::HEIGHT);

  engine::RectTransform* rect = ui.Rect("Button", nullptr, {200, 120}, {300, -500});
  rect->GetGameObject()->AddComponent<engine::Image>();
  auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  ui.Tap({50, 50});  // a corner far from the button
  EXPECT_EQ(clicks, 0);
  const engine::Vector2 centre = UiHarness::ScreenCentre(rect);
  EXPECT_NEAR(centre.x, UiHarness::WIDTH / 2.0f + 300, 1e-3f);
  EXPECT_NEAR(centre.y, UiHarness::HEIGHT / 2.0f - 500, 1e-3f);
  ui.TapOn(rect);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::testing
