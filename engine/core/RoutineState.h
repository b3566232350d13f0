#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
class RoutineScheduler;

enum class RoutineWait {
  None,
  NextFrame,
  Seconds,
  SecondsRealtime,
  Until,
  While,
  FixedUpdate,
  EndOfFrame,
  Done
};

// One started routine as the scheduler tracks it. `current` is the innermost running coroutine;
// `root` owns the whole chain.
struct RoutineState {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> current;
  RoutineWait wait = RoutineWait::None;
  double resumeAt = 0;
  uint64_t suspendedPhase = 0;  // the scheduler phase counter when it last suspended
  std::function<bool()> condition;
  bool dead = false;
  bool failed = false;  // an exception escaped the routine's body
  bool running = false;
};

}  // namespace engine
