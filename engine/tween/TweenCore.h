#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class AnimationCurve;

namespace detail {

class SequenceCore;

// Frame deltas are floats summed in double: a boundary reached to within this many seconds is
// reached, so a 0.5 s tween at 60 frames per second ends on its 30th frame whichever way the
// rounding went.
inline constexpr double TIME_TOLERANCE = 1e-6;

// Where a tween is inside its loops.
struct LoopCursor {
  int loop = 0;
  double position = 0;  // seconds into that loop, [0, duration] up to rounding
};

// The shared state behind Tween handles: settings, timing and callbacks. One timeline per tween:
// time runs over [0, delay] while waiting, then over the loops. Everything that moves a tween goes
// through MoveTo, so playing, completing, seeking and sequences share one set of rules.
//
// Reentrancy: callbacks may kill, complete or seek this tween. Every move and kill bumps the
// stamp; a move that sees a different stamp after a callback stops, since the tween was moved on
// (or killed) from inside.
class TweenCore {
 public:
  TweenCore();
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Seconds of one loop (0 for an empty sequence or an instant tween).
  double duration = 0;
  double delay = 0;
  // Negative: endless.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  EaseType ease = EaseType::Linear;
  std::unique_ptr<AnimationCurve> curve;
  bool unscaled = false;
  // The tween's own factor on top of its clock.
  float timeScale = 1;
  bool autoKill = true;
  bool relative = false;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  double time = 0;
  int completedLoops = 0;
  bool playing = true;
  bool started = false;     // start values read
  bool startFired = false;  // OnStart delivered
  bool complete = false;
  bool killed = false;
  // Driven by a sequence, not by the tween system.
  bool nested = false;
  SequenceCore* parent = nullptr;
  uint32_t stamp = 0;

  void SetTarget(Object* object);
  void SetLink(Object* object);
  bool TargetAlive() const {
    return (!targetAnchor || targetAnchor->alive) && (!linkAnchor || linkAnchor->alive);
  }
  bool HasTarget(const Object* object) const {
    return object && (object == target || object == link);
  }

  // Loops that will actually play: a tween of no length plays once; Complete on an endless tween
  // ends it after the current loop.
  int EffectiveLoops() const;
  // Length of all loops (infinite when endless) and of the whole timeline including the delay.
  double ActiveDuration() const;
  double FullDuration() const { return delay + ActiveDuration(); }
  LoopCursor CursorAt(double activeTime) const;
  // Whether the tree this tween belongs to is currently advancing.
  bool IsPlaying() const;

  // Moves the timeline to newTime (clamped to it). With fire the move is play: it starts the tween
  // when it leaves its delay and delivers the callbacks; without, it only shows the values at the
  // new time (used for moves backwards and for positioning).
  void MoveTo(double newTime, bool fire);
  void Advance(double delta) { MoveTo(time + delta, true); }
  // To the end, with every callback on the way; endless tweens end after their current loop.
  void CompleteNow();
  // Back to the start values without callbacks; Restart plays on, Rewind pauses.
  void Reset(bool play);
  void Kill(bool fireCallback = true);
  // Drops what the tween captured (functions, children) once nothing can call it any more; it
  // breaks cycles through handles captured by a tween's own callbacks.
  virtual void Release();

 protected:
  // Reads the start values, once, when the tween first leaves its delay.
  virtual void Capture() {}
  // Shows the state at cursor to, coming from cursor from.
  virtual void Render(const LoopCursor& from, const LoopCursor& to, bool fire) = 0;
  virtual void OnKilled(bool fireCallbacks) { (void)fireCallbacks; }
  // The eased progress at a cursor, with yoyo loops mirrored.
  float EasedFraction(const LoopCursor& cursor) const;

 private:
  int CompletedLoopsAt(double activeTime) const;

  Object* target = nullptr;  // identities only, never dereferenced
  Object* link = nullptr;
  std::shared_ptr<Anchor> targetAnchor;
  std::shared_ptr<Anchor> linkAnchor;
  // Set by CompleteNow on an endless tween: the loop count it ends at.
  int stopAfterLoops = 0;
};

}  // namespace detail
}  // namespace engine
