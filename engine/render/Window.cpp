/*
 * Opens the SDL window with its GL context, presents frames at the target rate and keeps the
 * drawing size in step with Screen. Open builds in a fixed order: video subsystem, window,
 * context, swap interval, then the first Screen sync. Present then swaps, saves a changed size and
 * sleeps, while SetFullscreen and SetSize sync Screen again after a change. The saved size lives
 * in the window object, so preferences are written only when it differs.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsContext.h"
#include "engine/storage/Prefs.h"

namespace engine {

Window* Window::OpenOffscreen(int width, int height) {
  // SDL picks its video driver when the subsystem starts, so the hint has to come before Open;
  // override priority beats the environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.resizable = false;
  options.rememberInPrefs = false;
  options.paced = false;
  return Open(options).release();
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // Tested before SDL is touched, so this return has nothing to undo.
  if (GraphicsContext::IsCurrent()) {
    Log::Error("A window is already open; the game draws into one window");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Video could not start: ") + SDL_GetError());
    return nullptr;
  }
  int width = options.width;
  int height = options.height;
  bool fullscreen = options.fullscreen;
  if (options.rememberInPrefs) {
    width = Prefs::GetInt(PREF_WIDTH, width);
    height = Prefs::GetInt(PREF_HEIGHT, height);
    fullscreen = Prefs::GetInt(PREF_FULLSCREEN, fullscreen ? 1 : 0) != 0;
  }
  // A stored size can be corrupt or from a larger monitor.
  width = std::clamp(width, 160, 7680);
  // A stored height of 20 becomes 120, and one of 9000 becomes 4320.
  height = std::clamp(height, 120, 4320);

  // SDL reads these attributes when it creates the window and context; set later, they would not
  // affect this window.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  std::unique_ptr<Window> result(new Window());
  result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!result->window) {
    Log::Error(std::string("Window could not be created: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  result->context = SDL_GL_CreateContext(result->window);
  if (!result->context) {
    Log::Error(std::string("OpenGL 3.3 core context could not be created: ") + SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(result->window, result->context);
  // Vsync where the driver offers it keeps presents off the scan-out; the pacer still holds
  // the frame rate, as a display faster than it would otherwise set the pace.
  const bool vsync = options.paced && SDL_GL_SetSwapInterval(1) == 0;
  // The swap interval belongs to the current context, which is why MakeCurrent comes first. This
  // also turns vsync off explicitly for unpaced windows, as the driver's default may be on.
  if (!vsync) SDL_GL_SetSwapInterval(0);
  GraphicsContext::Began();
  result->fullscreen = fullscreen;
  result->remember = options.rememberInPrefs;
  result->paced = options.paced;
  // Holds the size asked for, after clamping, in window units; Remember writes only once the real
  // size departs from it.
  result->savedWidth = width;
  result->savedHeight = height;

  float dpi = 0;
  // A display that cannot tell its density reports 0.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi < 0) dpi = 0;
  Screen::SetDpi(dpi);
  result->SyncScreen();
  Log::Info(std::string("Window ") + std::to_string(Screen::Width()) + "x" +
            std::to_string(Screen::Height()) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
            (vsync ? ", vsync on" : ", vsync off"));
  return result;
}

// The context goes before the window it draws into, and Ended is called while it still exists.
// When context creation failed, Began never ran, so Ended is skipped too.
Window::~Window() {
  if (context) {
    GraphicsContext::Ended();
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SyncScreen() {
  int width = 0;
  int height = 0;
  // The drawable size is in pixels and can exceed the window size on high-density displays: a
  // 1280x720 window at scale 2 gives 2560x1440.
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::SetSize(width, height);
}

void Window::Present() {
  SDL_GL_SwapWindow(window);
  // Checked each frame because a user dragging the border calls nothing in this class.
  Remember();
  lastWait = {};
  int rate = Application::TargetFrameRate();
  if (!paced || rate <= 0) return;
  // A rate of 60 gives 16,666,666 ns, the fraction dropped. Zero or a negative rate has already
  // returned, so the division cannot fail.
  auto frame = std::chrono::nanoseconds(1'000'000'000LL / rate);
  auto now = FramePacer::Clock::now();
  auto wait = pacer.WaitAfter(now, frame);
  if (wait <= FramePacer::Clock::duration::zero()) return;
  std::this_thread::sleep_until(now + wait);
  // Measured rather than copied from the wait, as a sleep can overrun.
  lastWait = FramePacer::Clock::now() - now;
}

void Window::Remember() {
  // In fullscreen the window has the desktop's size; saving it would lose the windowed size to
  // return to.
  if (!remember || fullscreen) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width == savedWidth && height == savedHeight) return;
  savedWidth = width;
  savedHeight = height;
  Prefs::SetInt(PREF_WIDTH, width);
  Prefs::SetInt(PREF_HEIGHT, height);
}

void Window::SetFullscreen(bool value) {
  if (value == fullscreen) return;
  if (SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Display mode could not change: ") + SDL_GetError());
    return;
  }
  // The mode is recorded only after SDL accepts it, so a refused change leaves both the flag and
  // the preference as they were.
  fullscreen = value;
  if (remember) Prefs::SetInt(PREF_FULLSCREEN, value ? 1 : 0);
  SyncScreen();
}

void Window::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  const char* driver = SDL_GetCurrentVideoDriver();
  int oldWidth = 0;
  int oldHeight = 0;
  SDL_GetWindowSize(window, &oldWidth, &oldHeight);
  if (driver && std::string_view(driver) == "offscreen" &&
      (width != oldWidth || height != oldHeight)) {
    // The off-screen driver keeps a window's drawing surface at the size it was made with: a
    // larger size would draw its upper part nowhere. A window of the new size takes over the
    // context, which keeps every GL object.
    const Uint32 flags = SDL_GetWindowFlags(window) &
                         (SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* replacement = SDL_CreateWindow(SDL_GetWindowTitle(window), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    // The context is bound to the new window before the old one is destroyed, so it is never left
    // bound to a dead surface.
    if (replacement && SDL_GL_MakeCurrent(replacement, context) == 0) {
      SDL_DestroyWindow(window);
      window = replacement;
    } else {
      Log::Warning(std::string("[Window] off-screen surface could not change size: ") +
                   SDL_GetError());
      if (replacement) SDL_DestroyWindow(replacement);
      // The attempt may have disturbed the binding, so the old window takes the context back.
      SDL_GL_MakeCurrent(window, context);
      SDL_SetWindowSize(window, width, height);
    }
  } else {
    SDL_SetWindowSize(window, width, height);
  }
  SyncScreen();
  Remember();
}

}  // namespace engine
