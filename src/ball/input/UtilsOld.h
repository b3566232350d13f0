#pragma once

namespace game {

// Touch scaling against a reference phone screen, so that a swipe of the same physical length
// pushes the ball the same on every device.
class UtilsOld {
 public:
  UtilsOld() = delete;

  static constexpr float iPhone6DPI = 326;
  static constexpr float iPhone6ScreenHeight = 750;
  // The reference screen's height in inches.
  static constexpr float iPhone6ScreenSize = 2.3006134f;
  static constexpr float iPhone6ScreenTouchLimit = 150;
  static constexpr float iPhone6FPS = 60;
  static constexpr float SCREEN_TOUCH_LIMIT_FLOOR = 75;
  static constexpr float SCREEN_TOUCH_LIMIT_UNKNOWN = 1000;

  static inline float screenTouchLimit = SCREEN_TOUCH_LIMIT_UNKNOWN;

  // Pixels of this screen to reference pixels: by density when it is plausible, else by height.
  static float GetScreenTouchMultiplier();
  // Densities outside (100, 1500) dpi are taken as unreported.
  static bool isDPIAvailable();
  // The longest drag step in reference pixels: shorter on taller screens, never below 75; 1000
  // when the density is unknown. Without `recalculate` the last value is returned.
  static float GetScreenTouchLimit(bool recalculate, float fps);
};

}  // namespace game
