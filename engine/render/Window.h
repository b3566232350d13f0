#pragma once

#include <memory>
#include <string>

#include "engine/render/FramePacer.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Vantu Sphere";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  // Hidden windows serve off-screen drawing (tests, headless screenshots).
  bool hidden = false;
  // Take the size and mode from the preference store, and keep them there when they change.
  bool rememberInPrefs = true;
  // Present waits out Application::TargetFrameRate() (FramePacer), with vsync where the driver
  // offers it; off presents as fast as possible, without vsync.
  bool paced = true;
};

// The SDL window and its GL 3.3 core context (depth, stencil, double buffer). With
// SDL_VIDEODRIVER=offscreen the same code draws with no display. Events are not polled here: the
// input system owns the event pump and reports resizes through Screen.
class Window {
 public:
  static constexpr const char* PREF_WIDTH = "Window.Width";
  static constexpr const char* PREF_HEIGHT = "Window.Height";
  static constexpr const char* PREF_FULLSCREEN = "Window.Fullscreen";

  // Null (logged) when no window or GL 3.3 context can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // A hidden, unpaced window of that size on the off-screen driver, for drawing with no display
  // (tools, headless runs). It is never closed: the GL driver leaves allocations behind when a
  // context is torn down, which the sanitizers would report; the process end closes it. Null
  // (logged) when no context can be had.
  static Window* OpenOffscreen(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows the frame, then waits out the rest of the frame time.
  void Present();
  // What the last Present slept for the pacer.
  FramePacer::Clock::duration LastWait() const { return lastWait; }
  void SetFullscreen(bool value);
  bool IsFullscreen() const { return fullscreen; }
  void SetSize(int width, int height);
  SDL_Window* Handle() const { return window; }

 private:
  Window() = default;
  void SyncScreen();
  void Remember();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool fullscreen = false;
  bool remember = true;
  bool paced = true;
  int savedWidth = 0;
  int savedHeight = 0;
  FramePacer pacer;
  FramePacer::Clock::duration lastWait{};
};

}  // namespace engine
