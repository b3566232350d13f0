#pragma once

namespace engine {

// An engine service that takes part in the frame loop (input, physics, tweens, rendering ...).
// Systems are called in the order they were added; see Engine::RunFrame for where each hook runs.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnPollInput() {}
  virtual void OnPhysicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
  virtual void OnPhysicsContacts() {}
  // Tweens and other time-driven animation, after the routines resumed.
  virtual void OnAnimate(float deltaTime, float unscaledDeltaTime) {
    (void)deltaTime;
    (void)unscaledDeltaTime;
  }
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
