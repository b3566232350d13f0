/*
 * Scales touch distances to a reference screen and keeps the drag limit in a static that callers
 * share until the next recalculation.
 */
#include "src/ball/input/UtilsOld.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace game {

float UtilsOld::GetScreenTouchMultiplier() {
  if (isDPIAvailable()) return iPhone6DPI / engine::Screen::Dpi();
  return iPhone6ScreenHeight / static_cast<float>(engine::Screen::Height());
}

bool UtilsOld::isDPIAvailable() {
  const float dpi = engine::Screen::Dpi();
  return dpi > 100 && dpi < 1500;
}

float UtilsOld::GetScreenTouchLimit(bool recalculate, float fps) {
  if (recalculate) {
    float limit = SCREEN_TOUCH_LIMIT_UNKNOWN;
    if (isDPIAvailable()) {
      const float inches = static_cast<float>(engine::Screen::Height()) / engine::Screen::Dpi();
      // Twice the reference height at 60 fps gives 150 / 1.66, about 90; at 120 fps it gives about
      // 45, which the floor lifts to 75 on return.
      limit = (iPhone6FPS / fps) *
              (iPhone6ScreenTouchLimit / ((inches / iPhone6ScreenSize - 1) * 0.66f + 1));
    }
    screenTouchLimit = limit;
  }
  return std::max(screenTouchLimit, SCREEN_TOUCH_LIMIT_FLOOR);
}

}  // namespace game
