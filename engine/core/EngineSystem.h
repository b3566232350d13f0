#pragma once

namespace engine {

enum class SystemOrder : int;  // the numbered list in Engine.h

// An engine service that takes part in the frame loop (input, physics, tweens, rendering ...).
// See Engine::RunFrame for where each hook runs; within a hook systems run by FrameOrder.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Its number in SystemOrder; a system that names none runs as SystemOrder::Game.
  virtual SystemOrder FrameOrder() const;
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
