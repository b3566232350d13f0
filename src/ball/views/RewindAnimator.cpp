/*
 * Moves the ball state along an arc laid out relative to the destination. Play restarts the tween,
 * whose value runs from 0 to 1 and is turned into a position by PositionAt. IsPlaying stays true
 * after landing, since only Stop clears the flag.
 */
#include "src/ball/views/RewindAnimator.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

using engine::Ease;
using engine::EaseType;

// The two height halves meet at 20 for v = 0.5, where z is still about 21.2; at v = 1 both reach
// 0.
engine::Vector3 RewindAnimator::Offset(float v) {
  const float y = v < 0.5f ? 10 + (20 - 10) * Ease::Evaluate(EaseType::OutSine, 2 * v)
                           : 20 - 20 * Ease::Evaluate(EaseType::InSine, 2 * (v - 0.5f));
  const float z = 30 - 30 * Ease::Evaluate(EaseType::InSine, v);
  return engine::Vector3(0, y, z);
}

engine::Vector3 RewindAnimator::PositionAt(float v) const {
  return destination.position + destination.rotation * Offset(v);
}

void RewindAnimator::Play() {
  playing = true;
  tweenMove.Kill();
  tweenMove = engine::Tweens::To([] { return 0.0f; },
                                 [this](float v) {
                                   if (VantuTarget* record = vantuTarget.Get())
                                     record->position = PositionAt(v);
                                 },
                                 1.0f, SECONDS)
                  .SetTarget(this);
}

void RewindAnimator::Stop() {
  if (!playing) return;
  playing = false;
  tweenMove.Kill();
}

}  // namespace game
