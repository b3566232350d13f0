#pragma once

#include <cstdint>

namespace engine {

// The clocks of one engine instance. Sums are kept in double so long runs do not drift.
struct TimeState {
  // Timed waits, delayed calls and delayed destroys fire when their moment is reached to within
  // this many seconds, so that 30 frames of 1/60 s complete a 0.5 s wait despite rounding.
  static constexpr double TOLERANCE = 1e-7;

  double time = 0;          // scaled game time at the start of this frame
  double unscaledTime = 0;  // unscaled time at the start of this frame (deltas capped)
  double realtime = 0;      // real time since start-up (never capped)
  double fixedTime = 0;     // game time of the current or last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 1.0f / 60.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  uint64_t frameCount = 0;
  bool inFixedStep = false;

  // What game time reads: the fixed time inside the physics step, the frame's time otherwise.
  double CurrentTime() const { return inFixedStep ? fixedTime : time; }
};

// Game-facing view of the running engine's clocks.
class Time {
 public:
  // The frame's scaled delta; inside the fixed step, the fixed step's length.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Game time; inside the fixed step, the fixed time.
  static float GameTime();
  static double GameTimeAsDouble();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float FixedTime();
  static uint64_t FrameCount();
  static float TimeScale();
  // Negative scales are clamped to 0. The fixed step is the game's to set alongside (it keeps
  // 60 steps per real second with scale / 60); a fixed step of 0 runs no physics at all.
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static bool InFixedStep();
};

}  // namespace engine
