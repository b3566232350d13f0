// The SDL event pump: window events reach the engine and device events become game input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Tests push synthetic events into SDL's own queue and run a frame, so they pass through the same
// polling as live ones. Nothing takes effect until Frame is called.
class PlatformEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, keeps a driver that is already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed when run by hand
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Half the framebuffer's size in window points, as on a high-density display.
    window = SDL_CreateWindow("input", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // With a window of 640 by 360 points this makes two pixels per point, the factor behind the
    // mouse positions expected below.
    Screen::SetSize(1280, 720);
    Input::System();
    Frame();  // the window's own start-up events
  }
  void TearDown() override {
    // SetUp may have failed before the window was made. The window goes before the video subsystem
    // does; the engine, being a member, outlives both.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::Reset();
  }
  void Frame() { engine.RunFrame(); }
  uint32_t WindowId() const { return SDL_GetWindowID(window); }

  // SDL copies the event into its queue, so passing a local is fine. A result of 0 means an event
  // filter dropped it, which fails here just as an error does.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = static_cast<Uint8>(id);
    Push(e);
  }
  // Only the key symbol is filled in and the scancode stays zero, so these tests cover keys
  // recognised by symbol.
  void PushKey(uint32_t type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
  }
  // SDL gives finger positions as fractions of the window from its top left, unlike the mouse,
  // which uses window points.
  void PushFinger(uint32_t type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void PushButton(uint32_t type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }

  Engine engine;
  SDL_Window* window = nullptr;
};

// SDL numbers the right button 3 and the middle one 2, while the game reads them as 1 and 2.
// Device finger ids can be any number, and the game sees small ids counted from 0.
TEST_F(PlatformEventsTest, KeysButtonsAndFingersBecomeGameInput) {
  PushKey(SDL_KEYDOWN, SDLK_a);
  PushKey(SDL_KEYDOWN, SDLK_LEFT);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
  // Mouse events that SDL makes up from touches are not a second pointer.
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0, SDL_TOUCH_MOUSEID);
  PushFinger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 9002, 0.0f, 1.0f);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.5 * 1280 = 640 across, and (1 - 0.25) * 720 = 540 up from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0));

  // A repeat comes from a key that is still held, so it must not count as a new press.
  PushKey(SDL_KEYDOWN, SDLK_a, true);
  PushFinger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Gives the ended touch a frame to leave the list, which frees id 0.
  Frame();
  // The lowest free id goes to the next finger.
  PushFinger(SDL_FINGERDOWN, 5003, 0.1f, 0.1f);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The new finger has id 0 but sits at index 1: touches are listed in order of arrival, not by
  // id.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

// A finger is identified by device and finger id together, and an id is not handed out again while
// its ended touch is still in the list. That is why the new fingers get 1 and 2 rather than 0.
TEST_F(PlatformEventsTest, EveryFingerDownInAFrameGetsItsOwnTouch) {
  LogCapture log;
  PushFinger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
  Frame();
  // One finger lifts as another lands, in the same frame: the ended touch is still reported.
  PushFinger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
  PushFinger(SDL_FINGERDOWN, 7002, 0.25f, 0.5f);
  // Two touch devices number their fingers alike.
  PushFinger(SDL_FINGERDOWN, 7002, 0.75f, 0.5f, 2);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(320, 360));
  EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(2).position, Vector2(960, 360));

  // Lifts the finger of device 2 only. Matching by finger id alone could end the other 7002, which
  // is expected to be stationary.
  PushFinger(SDL_FINGERUP, 7002, 0.75f, 0.5f, 2);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(PlatformEventsTest, MousePositionsAreFramebufferPixelsFromTheBottom) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Point y 20 is pixel row 40 from the top. Mouse rows run from 0 to 719, so the flip gives 719 -
  // 40 = 679, whereas touches flip within the full height of 720.
  EXPECT_EQ(Input::MousePosition(), Vector3(20, 719 - 40, 0));
}

TEST_F(PlatformEventsTest, FocusLossPausesAndLetsGoOfEverything) {
  PushKey(SDL_KEYDOWN, SDLK_w);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
  PushFinger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
  Frame();
  // A second frame turns the fresh presses into held ones, so the releases seen later can only
  // come from the focus loss.
  Frame();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_TRUE(engine.IsApplicationPaused());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));  // the finger's stand-in press
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  // The device's late release of the cancelled finger changes nothing.
  PushFinger(SDL_FINGERUP, 11, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_FALSE(engine.IsApplicationPaused());
  // Minimising and restoring must pause and resume by themselves, without any focus event.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  EXPECT_TRUE(engine.IsApplicationPaused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  Frame();
  EXPECT_FALSE(engine.IsApplicationPaused());
}

TEST_F(PlatformEventsTest, ALiveFocusLossIsRecordedOnceAndReplaysItsPause) {
  // Frames in the recording count from here, so the frame already run in SetUp does not shift
  // them.
  Input::System().StartRecording();
  PushKey(SDL_KEYDOWN, SDLK_w);
  Frame();
  // Losing focus and then being minimised is one stay away.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  Frame();
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  const InputScript recorded = Input::System().StopRecording();
  const auto expected = InputScript::Parse(R"([
    {"frame": 0, "type": "keyDown", "key": "W"},
    {"frame": 1, "type": "keyUp", "key": "W"},
    {"frame": 1, "type": "applicationPause", "paused": true},
    {"frame": 3, "type": "applicationPause", "paused": false}
  ])");
  ASSERT_TRUE(expected);
  // The key release is recorded ahead of the pause within frame 1. Frame 2 adds nothing, and both
  // return events in frame 3 become a single resume.
  EXPECT_EQ(recorded.ToJson(), expected->ToJson());

  struct PauseListener : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  };
  // A second engine while the fixture's is still alive. GameObject::Create and Input::System take
  // no engine, and the checks below rely on them serving the one made last.
  Engine replay;
  auto* listener = GameObject::Create("listener")->AddComponent<PauseListener>();
  Input::System().PlayScript(recorded);
  std::vector<bool> pausedAfterFrame;
  for (int i = 0; i < 4; ++i) {
    replay.RunFrame();
    pausedAfterFrame.push_back(replay.IsApplicationPaused());
    // A release is reported for one frame only, so it has to be checked inside the loop.
    if (i == 1) {
      EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    }
  }
  EXPECT_EQ(pausedAfterFrame, (std::vector<bool>{false, true, true, false}));
  // The listener hears changes, not states: four frames, two of them paused, give just two calls.
  EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
}

TEST_F(PlatformEventsTest, ResizeUpdatesTheScreenAndCloseQuits) {
  int raised = 0;
  // The handler refers to a local variable and the event is reached statically, so it must be
  // removed before the test returns; TearDown still resets the screen after that.
  const EventToken token = Screen::ResolutionChanged().Add([&](int, int) { ++raised; });
  SDL_SetWindowSize(window, 800, 600);
  // The pushed event carries no size, its data fields being zero, so the window has to be resized
  // first.
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  Frame();
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_EQ(raised, 1);
  Screen::ResolutionChanged().Remove(token);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frame();
  EXPECT_TRUE(engine.HasQuit());
}

TEST_F(PlatformEventsTest, AWindowCloseAndTerminalSignalsQuitTheSameWay) {
  struct QuitListener : Component {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
  };
  // Signal handlers belong to the whole process. The two calls with a null new action only read
  // the current ones, which are put back at the end so that later tests are not affected.
  struct sigaction oldInt {};
  struct sigaction oldTerm {};
  sigaction(SIGINT, nullptr, &oldInt);
  sigaction(SIGTERM, nullptr, &oldTerm);
  Engine::InstallSignalHandlers();
  // 0: closing the last window, which SDL reports as its quit event.
  for (int quitSignal : {0, SIGINT, SIGTERM}) {
    SCOPED_TRACE(quitSignal);
    // Each way of quitting gets a new engine, since one that has quit cannot show a second quit.
    Engine run;
    Input::System();
    auto* listener = GameObject::Create("listener")->AddComponent<QuitListener>();
    run.RunFrame();
    if (quitSignal == 0) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      Push(quit);
    } else {
      // The handler runs before raise returns, but the quit is only looked for after the next
      // frame.
      std::raise(quitSignal);
    }
    run.RunFrame();
    EXPECT_TRUE(run.HasQuit());
    // Quitting sends a pause first, so a component that saves its state on pause gets the chance
    // to do so.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"pause", "quit"}));
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
}

TEST_F(PlatformEventsTest, CursorSettingsReachSdl) {
  Cursor::SetVisible(false);
  // SDL_QUERY reads the cursor state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  Cursor::SetVisible(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  // A locked pointer is hidden even when asked to show.
  Cursor::SetLockState(CursorLockMode::Locked);
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  Cursor::SetLockState(CursorLockMode::None);
  // Unlocking brings back the visibility last asked for, which was true. The test thereby also
  // ends with the cursor shown and unlocked.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
}  // namespace engine
