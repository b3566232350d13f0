#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Object;

namespace detail {
class TweenCore;
}

// A handle to a tween: cheap to copy, all copies control the same tween. Once the tween is killed
// (by Kill, by completing with auto-kill, by its target's destruction or the engine's) every
// operation does nothing and every query reads as not active. A default-constructed handle is
// such a handle from the start.
//
// Times are seconds on the tween's clock (scaled game time unless SetUpdate(true)). Elapsed and
// Goto count from the end of the start delay. Moving backwards (Rewind, Restart, Goto to an
// earlier time) runs no callbacks; moving forwards (playing, Complete, Goto to a later time) runs
// them as playing would. A tween inside a sequence is driven by its sequence alone: its controls
// log a warning and do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core);

  // Settings; give them before the tween starts (before adding it to a sequence, for one that
  // goes into a sequence).
  Tween SetEase(EaseType ease);
  // A custom ease: the curve read on [0, 1].
  Tween SetEase(const AnimationCurve& curve);
  // Seconds before the first loop starts; it is not repeated between loops.
  Tween SetDelay(float seconds);
  // count < 0 loops forever, 0 counts as 1. Sequences loop with Restart or Yoyo only.
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  // Unscaled tweens run on real frame time and keep running at time scale 0.
  Tween SetUpdate(bool unscaled);
  // The tween's own speed factor on top of its clock (1 by default; 0 holds it). It may change
  // while the tween plays; a tween inside a sequence follows its sequence's.
  Tween SetTimeScale(float scale);
  float TimeScale() const;
  // The tween belongs to target: Tweens::Kill(target) finds it and it is killed (OnKill, no
  // OnComplete) once target is destroyed. A link only ties the tween's life to the object.
  Tween SetTarget(Object* target);
  Tween SetLink(GameObject* link);
  // The end value is an offset from the start value; for rotations the end is the start turned
  // further by the given rotation (value * start).
  Tween SetRelative(bool relative = true);
  // Value tweens only, with the tween's own value type (Rotate and LocalRotate take a
  // Quaternion): starts from value instead of the value read at the start, and shows it at once,
  // so it holds through the delay.
  Tween From(float value);
  Tween From(const Vector2& value);
  Tween From(const Vector3& value);
  Tween From(const Vector4& value);
  Tween From(const Color& value);
  Tween From(const Quaternion& value);
  // On by default: the tween is killed once it completes. Off, it stays (paused at its end) for
  // Restart, Rewind or Goto until killed.
  Tween SetAutoKill(bool autoKill);

  // Callbacks, each replacing the previous one. OnStart runs once, when the tween first leaves its
  // delay; OnUpdate after each advance; OnStepComplete after each finished loop; OnComplete once
  // the last loop finished; OnKill whenever the tween is killed, except at engine teardown.
  Tween OnStart(std::function<void()> callback);
  Tween OnUpdate(std::function<void()> callback);
  Tween OnStepComplete(std::function<void()> callback);
  Tween OnComplete(std::function<void()> callback);
  Tween OnKill(std::function<void()> callback);

  // A completed tween does not play again; Restart or Goto it.
  void Play();
  void Pause();
  bool IsPlaying() const;
  bool IsActive() const;
  bool IsComplete() const;
  // With complete, jumps to the end first (OnComplete runs).
  void Kill(bool complete = false);
  // Jumps to the end, running the callbacks on the way; an endless tween ends after its current
  // loop.
  void Complete();
  // Back to the start values and the start of the delay, then plays.
  void Restart();
  // Back to the start values and the start of the delay, paused.
  void Rewind();
  void Goto(float seconds, bool andPlay = false);

  // Without includeLoops: within the current loop. Duration is infinite for an endless tween,
  // whose percentage then reads within the current loop.
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;

 protected:
  friend class Sequence;

  // The tween when it is alive, else null.
  detail::TweenCore* Live() const;
  // As Live, but also null (with a warning) for a tween inside a sequence.
  detail::TweenCore* Controllable(const char* operation) const;

  std::shared_ptr<detail::TweenCore> core;

 private:
  template <class T>
  Tween FromValue(const T& value);
};

}  // namespace engine
