#pragma once

#include "engine/core/Event.h"

namespace engine {

// The size and pixel density of the game's screen. The window owner sets them when it creates
// the window; the input system keeps them current when the window is resized. Without a window
// the screen keeps its default size, so headless runs lay out like a 1280x720 window.
class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 1280;
  static constexpr int DEFAULT_HEIGHT = 720;

  // Pixels of the default framebuffer.
  static int Width();
  static int Height();
  // Dots per inch; 0 when the platform does not report it.
  static float Dpi();

  // Sizes below 1 pixel are raised to 1. Raises ResolutionChanged when the size changes.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // Back to the default size and an unknown density (tests and engine restarts).
  static void Reset();

  // (width, height) after a change.
  static Event<int, int>& ResolutionChanged();
};

}  // namespace engine
