/*
 * Reads and sets the clocks in the current engine's TimeState, looked up anew on each call, so
 * nothing is cached here. Sums are held in double and narrowed to float on return; at 100,000 s
 * neighbouring floats are about 0.008 s apart, which is when GameTimeAsDouble matters.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& State() { return Engine::Require().GetTime(); }
}  // namespace

float Time::DeltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::GameTime() { return static_cast<float>(State().CurrentTime()); }
double Time::GameTimeAsDouble() { return State().CurrentTime(); }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
uint64_t Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
// With 0.0f as the first argument std::max also turns NaN into 0, because the comparison with NaN
// is false.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0f, seconds); }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  State().maximumDeltaTime = std::max(0.0f, seconds);
}
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace engine
