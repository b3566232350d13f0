/*
 * Animates the ball state's position with two chained tweens: Play records where the ball is and
 * starts the move, whose completion starts the endless hover. Both go through Write, which does
 * nothing while there is no target. Stop kills both tweens and leaves the ball where it was last
 * written.
 */
#include "src/ball/views/FinishAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

namespace {

constexpr float HOVER = 0.05f;

}  // namespace

engine::Vector3 FinishAnimator::MovePosition(float v) const {
  return initialPosition + (finishPoint.position - initialPosition) * engine::Mathf::Clamp01(v);
}

// At v = 0 this is the finish position, where the move ends, so the hover takes over without a
// jump.
engine::Vector3 FinishAnimator::LevitatePosition(float v) const {
  const engine::Vector3 top = finishPoint.TransformPoint(engine::Vector3(0, HOVER, 0));
  return finishPoint.position + (top - finishPoint.position) * v;
}

void FinishAnimator::Write(const engine::Vector3& position) {
  if (VantuTarget* record = vantuTarget.Get()) record->position = position;
}

void FinishAnimator::Play() {
  playing = true;
  if (const VantuTarget* record = vantuTarget.Get()) initialPosition = record->position;
  // Both are killed before a restart, since a hover left running would write the same position as
  // the new move.
  tweenMove.Kill();
  tweenLevitate.Kill();
  tweenMove = engine::Tweens::To([] { return 0.0f; }, [this](float v) { Write(MovePosition(v)); },
                                 1.0f, MOVE_SECONDS)
                  .SetEase(engine::EaseType::OutCubic)
                  .SetTarget(this)
                  .OnComplete([this] { Levitate(); });
}

void FinishAnimator::Levitate() {
  tweenLevitate =
      engine::Tweens::To([] { return 0.0f; }, [this](float v) { Write(LevitatePosition(v)); }, 1.0f,
                         LEVITATE_SECONDS)
          .SetEase(engine::EaseType::InOutQuad)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetTarget(this);
}

void FinishAnimator::Stop() {
  if (!playing) return;
  playing = false;
  tweenMove.Kill();
  tweenLevitate.Kill();
}

}  // namespace game
