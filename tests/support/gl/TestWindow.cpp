#include "tests/support/gl/TestWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/Window.h"

namespace engine::testing {

Window* TestWindow(int width, int height) {
  static Window* window = [&] {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.resizable = false;
    options.rememberInPrefs = false;
    options.paced = false;
    return Window::Open(options).release();
  }();
  // Other tests of the same program may have moved the size (and the Screen facade with it).
  if (window) window->SetSize(width, height);
  return window;
}

}  // namespace engine::testing
