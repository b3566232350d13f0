/*
 * Checks how screen height, density and frame rate set the touch multiplier and limit, by changing
 * the global screen state and resetting it after each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "src/ball/input/UtilsOld.h"

namespace game {
namespace {

TEST(UtilsOldTest, TouchLimitAndMultiplierFollowTheScreen) {
  struct Case {
    int height;
    float dpi;
    float fps;
    bool available;
    float multiplier;
    float limit;
  };
  // A density strictly between 100 and 1500 is usable and gives the multiplier 326 / dpi;
  // otherwise it is 750 / height and the limit is 1000. The reference screen is 750 / 326 = 2.3
  // inches high.
  const Case cases[] = {
      {750, 326, 60, true, 1, 150},                 // the reference screen
      {750, 326, 30, true, 1, 300},                 // half the frame rate, twice the step
      {1887, 326, 60, true, 1, 75},                 // about 5.79 inches high
      {3000, 326, 60, true, 1, 75},                 // taller still: never below 75
      {1, 1499, 60, true, 326.0f / 1499, 440.93f},  // tiny screen: at most about 441
      {720, 0, 60, false, 750.0f / 720, 1000},      // no density
      {720, 100, 60, false, 750.0f / 720, 1000},    // both bounds are excluded
      {1500, 1500, 60, false, 0.5f, 1000},
      {1500, 101, 60, true, 326.0f / 101, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " px at " << c.dpi << " dpi");
    engine::Screen::SetSize(1000, c.height);
    engine::Screen::SetDpi(c.dpi);
    EXPECT_EQ(UtilsOld::isDPIAvailable(), c.available);
    EXPECT_NEAR(UtilsOld::GetScreenTouchMultiplier(), c.multiplier, 1e-5f);
    EXPECT_NEAR(UtilsOld::GetScreenTouchLimit(true, c.fps), c.limit, 0.1f);
  }
  engine::Screen::Reset();
}

// Passing false returns the stored limit, even though the density has since become unusable; only
// true computes it again.
TEST(UtilsOldTest, LimitIsKeptUntilRecalculated) {
  engine::Screen::SetSize(1000, 750);
  engine::Screen::SetDpi(326);
  EXPECT_FLOAT_EQ(UtilsOld::GetScreenTouchLimit(true, 60), 150);
  engine::Screen::SetDpi(0);
  EXPECT_FLOAT_EQ(UtilsOld::GetScreenTouchLimit(false, 60), 150);
  EXPECT_FLOAT_EQ(UtilsOld::GetScreenTouchLimit(true, 60), 1000);
  engine::Screen::Reset();
}

}  // namespace
}  // namespace game
