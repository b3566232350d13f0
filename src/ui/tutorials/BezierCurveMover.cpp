/*
 * Moves a point along the neighbouring curve with a looping sequence; each step passes through
 * SetPositionAt, which leaves the result in currentPosition for others to read.
 */
#include "src/ui/tutorials/BezierCurveMover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

// Copies the settings only: the copy looks up its own curve and does not share a running sequence.
BezierCurveMover::BezierCurveMover(const BezierCurveMover& other)
    : engine::Component(other),
      pauseDuration(other.pauseDuration),
      duration(other.duration),
      ease(other.ease),
      loops(other.loops),
      loopType(other.loopType) {}

engine::BezierCurveComponent* BezierCurveMover::curve() {
  if (!_curve) _curve = GetGameObject()->GetComponent<engine::BezierCurveComponent>();
  return _curve.Get();
}

void BezierCurveMover::SetPositionAt(float t) {
  currentT = t;
  engine::BezierCurveComponent* path = curve();
  if (!path) return;
  // The path gets a clamped fraction, while currentT keeps the value as given.
  currentPosition = path->GetPointAt(t <= 0 ? 0 : t >= 1 ? 1 : t, SEGMENT_SAMPLES);
}

void BezierCurveMover::StartAni() {
  StopAni();
  ani = engine::Tweens::CreateSequence();
  ani.Append(engine::Tweens::To([] { return 0.0f; }, [this](const float& t) { SetPositionAt(t); },
                                1.0f, duration)
                 .From(0.0f)
                 .SetEase(ease));
  // The pause belongs to each loop: 1 s of travel and 0.5 s of pause repeat every 1.5 s.
  ani.AppendInterval(pauseDuration);
  ani.SetLoops(loops, loopType).SetLink(GetGameObject());
}

void BezierCurveMover::StopAni() {
  ani.Kill();
  ani = engine::Sequence();
}

}  // namespace game
