#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Engine;
class Object;

namespace detail {
class TweenCore;
}

// Owns and advances every tween of one engine; Tweens creates it on first use through
// Engine::GetOrAddSystem<TweenSystem>().
//
// Timing: each frame's animate phase advances every playing tween by that frame's full delta,
// scaled game time or, for tweens set to unscaled, real frame time (so they run at time scale 0,
// where the others stand still). A tween created before the animate phase (in Update, say) gets
// its first advance in that same phase; one created during or after it, in the next frame's.
// Delays and loops carry their overshoot into what follows, so timing does not drift: a 0.5 s
// tween at 60 frames per second completes on exactly its 30th advance. Within an advance the
// callbacks run in the order start, update, step complete, complete, kill. Any callback may
// create, kill or complete any tween, itself included. A tween whose target is destroyed is
// killed (OnKill runs, OnComplete does not) before it would next be touched. When the engine is
// destroyed every tween is killed without callbacks.
class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Tweens; }

  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

  void Add(std::shared_ptr<detail::TweenCore> tween);
  // Kills the tweens outside sequences whose target or link is object; with complete they jump
  // to their end first. Returns how many were killed.
  int Kill(const Object* object, bool complete);
  int KillAll();
  // Tweens alive outside sequences, paused ones included.
  int Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

}  // namespace engine
