#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/SequenceCore.h"

namespace engine::detail {

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(Object* object) {
  target = object;
  targetAnchor = object ? object->GetAnchor() : nullptr;
}

void TweenCore::SetLink(Object* object) {
  link = object;
  linkAnchor = object ? object->GetAnchor() : nullptr;
}

int TweenCore::EffectiveLoops() const {
  if (duration <= 0) return 1;
  if (stopAfterLoops > 0) return stopAfterLoops;
  return loops;
}

double TweenCore::ActiveDuration() const {
  int count = EffectiveLoops();
  return count < 0 ? std::numeric_limits<double>::infinity() : duration * count;
}

LoopCursor TweenCore::CursorAt(double activeTime) const {
  if (duration <= 0) return {};
  const int count = EffectiveLoops();
  const double done = std::floor((activeTime + TIME_TOLERANCE) / duration);
  if (count >= 0 && done >= count) return {count - 1, duration};
  return {static_cast<int>(std::min(done, static_cast<double>(INT_MAX))),
          activeTime - done * duration};
}

int TweenCore::CompletedLoopsAt(double activeTime) const {
  if (duration <= 0) return 1;
  const int count = EffectiveLoops();
  double done = std::floor((activeTime + TIME_TOLERANCE) / duration);
  if (count >= 0) done = std::min(done, static_cast<double>(count));
  return static_cast<int>(std::min(done, static_cast<double>(INT_MAX)));
}

float TweenCore::EasedFraction(const LoopCursor& cursor) const {
  double fraction = duration <= 0 ? 1.0 : std::clamp(cursor.position / duration, 0.0, 1.0);
  if (loopType == LoopType::Yoyo && cursor.loop % 2 == 1) fraction = 1.0 - fraction;
  const auto t = static_cast<float>(fraction);
  return curve ? Ease::Evaluate(*curve, t) : Ease::Evaluate(ease, t);
}

bool TweenCore::IsPlaying() const {
  if (killed || complete) return false;
  return nested ? parent && parent->IsPlaying() : playing;
}

void TweenCore::MoveTo(double newTime, bool fire) {
  if (killed) return;
  if (!TargetAlive()) {
    Kill();
    return;
  }
  const double full = FullDuration();
  newTime = std::clamp(newTime, 0.0, full);
  if (newTime + TIME_TOLERANCE >= full) newTime = full;
  const double oldTime = time;
  const bool atEnd = newTime >= full;
  // Standing still does nothing, except for the first start and the end of an instant tween,
  // which happen on the spot.
  const bool event = fire && ((!startFired && newTime >= delay) || (atEnd && !complete));
  if (newTime == oldTime && !event) return;

  const uint32_t s = ++stamp;
  time = newTime;
  if (newTime < delay) {
    completedLoops = 0;
    complete = false;
    if (started) Render(CursorAt(std::max(0.0, oldTime - delay)), LoopCursor{}, false);
    return;
  }
  // Known before any callback runs, so that one completing this tween from inside finds it done.
  complete = atEnd;
  if (!started) {
    started = true;
    Capture();
  }
  if (fire && !startFired) {
    startFired = true;
    if (onStart) {
      onStart();
      if (stamp != s) return;
    }
  }
  Render(CursorAt(std::max(0.0, oldTime - delay)), CursorAt(newTime - delay), fire);
  if (stamp != s) return;
  if (fire && onUpdate) {
    onUpdate();
    if (stamp != s) return;
  }
  const int before = completedLoops;
  completedLoops = CompletedLoopsAt(newTime - delay);
  if (fire && onStepComplete) {
    for (int i = before; i < completedLoops; ++i) {
      onStepComplete();
      if (stamp != s) return;
    }
  }
  if (!atEnd || !fire) return;
  playing = false;
  if (onComplete) {
    onComplete();
    if (stamp != s) return;
  }
  if (autoKill && !nested) Kill();
}

void TweenCore::CompleteNow() {
  if (killed || complete) return;
  if (!TargetAlive()) {
    Kill();
    return;
  }
  if (EffectiveLoops() < 0) stopAfterLoops = CursorAt(std::max(0.0, time - delay)).loop + 1;
  MoveTo(FullDuration(), true);
}

void TweenCore::Reset(bool play) {
  if (killed) return;
  if (!TargetAlive()) {
    Kill();
    return;
  }
  ++stamp;
  const double oldTime = time;
  time = 0;
  completedLoops = 0;
  complete = false;
  stopAfterLoops = 0;
  playing = play;
  if (started) Render(CursorAt(std::max(0.0, oldTime - delay)), LoopCursor{}, false);
}

void TweenCore::Kill(bool fireCallback) {
  if (killed) return;
  killed = true;
  playing = false;
  ++stamp;
  OnKilled(fireCallback);
  if (fireCallback && onKill) onKill();
}

void TweenCore::Release() {
  onStart = nullptr;
  onUpdate = nullptr;
  onStepComplete = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
}

}  // namespace engine::detail
