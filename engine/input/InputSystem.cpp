/*
 * Gathers input from SDL, a playing script and fed events once per frame, and passes it all
 * through one Apply into the input state and the recorder. Translate turns SDL events into the
 * engine's own form, converting buttons, finger ids and coordinates on the way. Pauses take a
 * separate path that first releases whatever is held, then records the change and tells the
 * engine. Screen must hold the current framebuffer size, because pointer and finger positions are
 * scaled by it.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {

// SDL counts the middle button before the right one while the game has right as 1 and middle as 2,
// so the numbers cannot simply be shifted. Translate drops a button that maps to -1.
int ToGameButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

void RefreshScreen(SDL_Window* window) {
  if (!window) return;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
  Screen::SetSize(width, height);
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window);
  // SDL returns 0 on success; when the query fails, the DPI set before stays in force.
  if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

}  // namespace

InputSystem::InputSystem(Engine& owner) : engine(owner) {
  // Touch and mouse emulation is ours (InputState), so that scripts and devices behave alike.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// State and recorder must both open the frame before the first event arrives, and EndFrame comes
// last so that the axes see the keys from all three sources.
void InputSystem::OnPollInput() {
  pointer.NextFrame();
  state.BeginFrame();
  recorder.BeginFrame();
  // Without SDL video only the pump is skipped; scripts and fed events still run.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) PumpPlatformEvents();
  ReplayScript();
  // Swapped out first: applying may feed again, for the poll after this one.
  std::vector<InputEvent> due;
  due.swap(fed);
  for (const InputEvent& event : due) Apply(event);
  state.EndFrame(engine.GetTime().unscaledDeltaTime);
}

void InputSystem::PlayScript(InputScript newScript) {
  // Index and frame restart together, so the next ReplayScript begins with the events of frame 0.
  script = std::move(newScript);
  scriptIndex = 0;
  scriptFrame = 0;
}

// Drops only the events still to come. Keys, buttons and touches the script has pressed stay held
// until other events release them.
void InputSystem::StopScript() { script.reset(); }

void InputSystem::Apply(const InputEvent& event) {
  // Pauses branch off before the recorder, because a repeated pause or resume must not be
  // recorded.
  if (event.type == InputEventType::ApplicationPause) {
    ApplyApplicationPause(event);
    return;
  }
  state.Apply(event);
  recorder.Record(event);
}

void InputSystem::ApplyApplicationPause(const InputEvent& event) {
  // Only changes count, so a focus loss followed by a minimise records one pause.
  if (event.paused == engine.IsApplicationPaused()) return;
  if (event.paused) {
    // Nothing can be released while away, so nothing stays held across it.
    for (const InputEvent& release : state.ReleaseEverything()) Apply(release);
    // A finger still on the glass loses its id here, so its later motion or lift is ignored until
    // it comes down again.
    fingerIds.clear();
  }
  recorder.Record(event);
  engine.SetApplicationPaused(event.paused);
}

void InputSystem::ReplayScript() {
  if (!script) return;
  // With events at frames 0, 3 and 3, the first poll applies one, the next two none and the fourth
  // both. The comparison is <= so that an event whose frame has already passed is applied late
  // instead of blocking those after it.
  while (scriptIndex < script->events.size() && script->events[scriptIndex].frame <= scriptFrame) {
    Apply(script->events[scriptIndex++]);
  }
  ++scriptFrame;
  // The script goes in the same poll that applies its last event, so IsPlayingScript is already
  // false after that poll.
  if (scriptIndex >= script->events.size()) script.reset();
}

void InputSystem::PumpPlatformEvents() {
  if (!platformChecked) {
    platformChecked = true;
    // A desktop session has a pointer whether or not it has moved yet; off-screen and dummy
    // drivers have none until a script says so.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null when no driver is initialised, and a string_view must not be built from
    // null.
    const std::string_view name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") {
      InputEvent presence;
      presence.type = InputEventType::MousePresence;
      Apply(presence);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(event);
}

void InputSystem::Translate(const SDL_Event& sdl) {
  InputEvent event;
  switch (sdl.type) {
    case SDL_QUIT:
      engine.RequestQuit();
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(sdl);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // InputState would ignore repeats too, but events that reach Apply are also recorded, so
      // dropping them here keeps them out of recordings.
      if (sdl.key.repeat != 0) return;
      event.type = sdl.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      event.key = KeyCodeFromSdl(sdl.key.keysym.sym);
      if (event.key == KeyCode::None) return;
      break;
    case SDL_TEXTINPUT:
      event.type = InputEventType::TextInput;
      event.text = sdl.text.text;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL makes out of touches are skipped; InputState derives the mouse from
      // touches itself, and a press would otherwise come from two sources.
      if (sdl.button.which == SDL_TOUCH_MOUSEID) return;
      event.type =
          sdl.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
      event.button = ToGameButton(sdl.button.button);
      if (event.button < 0) return;
      event.hasPosition = true;
      event.position = WindowToScreen(sdl.button.windowID, static_cast<float>(sdl.button.x),
                                      static_cast<float>(sdl.button.y));
      break;
    case SDL_MOUSEMOTION: {
      if (sdl.motion.which == SDL_TOUCH_MOUSEID) return;
      event.type = InputEventType::MouseMove;
      event.hasPosition = true;
      event.position = WindowToScreen(sdl.motion.windowID, static_cast<float>(sdl.motion.x),
                                      static_cast<float>(sdl.motion.y));
      // Relative motion keeps the mouse axes alive under a locked cursor; y grows upwards here.
      const Vector2 origin = WindowToScreen(sdl.motion.windowID, 0, 0);
      const Vector2 moved = WindowToScreen(sdl.motion.windowID, static_cast<float>(sdl.motion.xrel),
                                           static_cast<float>(sdl.motion.yrel));
      event.hasDelta = true;
      event.delta = moved - origin;
      break;
    }
    case SDL_MOUSEWHEEL:
      if (sdl.wheel.which == SDL_TOUCH_MOUSEID) return;
      event.type = InputEventType::MouseWheel;
      event.hasDelta = true;
      event.delta = {sdl.wheel.preciseX, sdl.wheel.preciseY};
      // A flipped wheel reports reversed values; negating them gives the same sign on either
      // setting.
      if (sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) event.delta = -event.delta;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = sdl.type == SDL_FINGERDOWN;
      const SdlFinger finger{sdl.tfinger.touchId, sdl.tfinger.fingerId};
      const int id = FingerIdFor(finger, down);
      // Motion or lift of a finger without an id, such as one forgotten at a pause, has no touch
      // to act on.
      if (id < 0) return;
      event.type = down                           ? InputEventType::TouchBegin
                   : sdl.type == SDL_FINGERMOTION ? InputEventType::TouchMove
                                                  : InputEventType::TouchEnd;
      event.fingerId = id;
      event.hasPosition = true;
      // SDL gives finger positions as fractions from the top left: on a 1000 by 500 screen, (0.25,
      // 0.2) becomes (250, 400).
      event.position = {sdl.tfinger.x * static_cast<float>(Screen::Width()),
                        (1.0f - sdl.tfinger.y) * static_cast<float>(Screen::Height())};
      // The entry goes only after the id has been read for this last event.
      if (sdl.type == SDL_FINGERUP) fingerIds.erase(finger);
      break;
    }
    default:
      return;
  }
  Apply(event);
}

void InputSystem::HandleWindowEvent(const SDL_Event& sdl) {
  SDL_Window* window = SDL_GetWindowFromID(sdl.window.windowID);
  switch (sdl.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      Apply(InputEvent::ApplicationPause(0, true));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      Apply(InputEvent::ApplicationPause(0, false));
      Cursor::Apply();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // Positions converted after this point use the new size.
      RefreshScreen(window);
      break;
    default:
      break;
  }
}

int InputSystem::FingerIdFor(SdlFinger sdlFinger, bool allocate) {
  auto it = fingerIds.find(sdlFinger);
  if (it != fingerIds.end()) return it->second;
  if (!allocate) return -1;
  // A touch that ended or was cancelled this frame is still reported under its id, so a finger
  // coming down in the same frame needs another one.
  auto inUse = [this](int id) {
    // The state also lists touches from scripts and fed events, so a device finger avoids their
    // ids too.
    for (int i = 0; i < state.TouchCount(); ++i) {
      if (state.GetTouch(i).fingerId == id) return true;
    }
    return std::any_of(fingerIds.begin(), fingerIds.end(),
                       [id](const auto& entry) { return entry.second == id; });
  };
  // With fingers 0 and 1 down, if 0 lifts and another finger lands in the same frame, the newcomer
  // gets 2, because 0 is still being reported.
  int id = 0;
  while (inUse(id)) ++id;
  fingerIds[sdlFinger] = id;
  return id;
}

Vector2 InputSystem::WindowToScreen(uint32_t windowId, float x, float y) const {
  // Window coordinates are points from the top left; screen positions are framebuffer pixels
  // from the bottom left (they differ on high-density displays).
  float scaleX = 1;
  float scaleY = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width > 0) scaleX = static_cast<float>(Screen::Width()) / static_cast<float>(width);
    if (height > 0) scaleY = static_cast<float>(Screen::Height()) / static_cast<float>(height);
  }
  // The -1 maps the top row to the last pixel row: at scale 1 and height 600, y 0 becomes 599 and
  // y 599 becomes 0.
  return {x * scaleX, static_cast<float>(Screen::Height()) - 1.0f - y * scaleY};
}

}  // namespace engine
