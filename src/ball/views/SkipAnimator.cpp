/*
 * Moves the target record along an arc to the destination, with a tween running v from 0 to 1 and
 * each step writing PositionAt(v).
 */
#include "src/ball/views/SkipAnimator.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

using engine::Ease;
using engine::EaseType;

// At v = 0 this gives (0, 0, -50), at 0.5 about (0, 10, -35.4) and at 1 zero, so the path ends
// exactly on the destination. Both halves of the height meet at 10.
engine::Vector3 SkipAnimator::Offset(float v) {
  const float y = v < 0.5f ? 10 * Ease::Evaluate(EaseType::OutSine, 2 * v)
                           : 10 - 10 * Ease::Evaluate(EaseType::InSine, 2 * (v - 0.5f));
  const float z = -50 + 50 * Ease::Evaluate(EaseType::InSine, v);
  return engine::Vector3(0, y, z);
}

engine::Vector3 SkipAnimator::PositionAt(float v) const {
  return destination.position + destination.rotation * Offset(v);
}

void SkipAnimator::Play() {
  playing = true;
  if (const VantuTarget* record = vantuTarget.Get()) initialPosition = record->position;
  // Ends a run still under way, so two tweens never write the same record.
  tweenMove.Kill();
  tweenMove = engine::Tweens::To([] { return 0.0f; },
                                 [this](float v) {
                                   // Looked up anew at each step, so a missing record just skips
                                   // the write.
                                   if (VantuTarget* record = vantuTarget.Get())
                                     record->position = PositionAt(v);
                                 },
                                 1.0f, SECONDS)
                  .SetTarget(this);
}

void SkipAnimator::Stop() {
  if (!playing) return;
  playing = false;
  tweenMove.Kill();
}

}  // namespace game
