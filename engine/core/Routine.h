#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

// A frame-stepped routine: a coroutine that suspends on the waits below and is resumed by the
// engine's frame loop. Write it as a member function returning Routine and start it with
// Component::StartRoutine; it runs at once up to its first wait. `co_await OtherRoutine()` runs a
// nested routine to its end. (A lambda coroutine must not capture anything that dies before it.)
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle); }
  Handle Release() {
    Handle h = handle;
    handle = {};
    return h;
  }

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle;
};

// Identifies one started routine; stopping a finished or unknown routine does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  bool Valid() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Waits. Each resumes in a later phase than the one it was suspended in, never the same one.

// Resume in the next frame, after the per-frame updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume once this many seconds of scaled game time have passed (never while the time scale is 0).
struct WaitForSeconds {
  float seconds = 0;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
  float seconds = 0;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume in the first frame (after the updates) in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resume in the first frame (after the updates) in which the condition no longer holds.
struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resume after the next physics step and its contact callbacks (no step runs at time scale 0).
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resume at the end of this frame, after rendering, before end-of-frame destruction.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
