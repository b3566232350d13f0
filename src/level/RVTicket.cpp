/*
 * Switches a ticket pickup between shown and collected, with a short flight in between.
 * SetCollected brings flag, trigger, tween and model into line together. Collect reaches it at
 * once when instant, otherwise through the end of the flight, or straight away when there is no
 * model to fly.
 */
#include "src/level/RVTicket.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tweens.h"

namespace game {

void RVTicket::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void RVTicket::SetCollected(bool state) {
  isCollected = state;
  EnablePhysics(!state);
  // The flight has to end before the pose is reset below, or it would go on overwriting the local
  // position.
  StopTweens();
  engine::GameObject* model = ticket.Get();
  if (!model) return;
  model->SetActive(!state);
  if (!state) {
    model->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    model->GetTransform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
}

void RVTicket::Collect(bool instant) {
  // Off before the flight, so a second contact while the ticket rises claims nothing.
  isCollected = true;
  EnablePhysics(false);
  if (instant) {
    SetCollected(true);
  } else {
    DoAnimation();
  }
}

void RVTicket::DoAnimation() {
  engine::GameObject* model = ticket.Get();
  if (!model) {
    SetCollected(true);
    return;
  }
  StopTweens();
  engine::Transform* body = model->GetTransform();
  // The target is in world space: a ticket at height 2 flies to 12, however its parent is turned.
  tweenMove = engine::Tweens::Move(body, body->GetPosition() + engine::Vector3(0, FLY_HEIGHT, 0),
                                   FLY_SECONDS)
                  .SetEase(engine::EaseType::InSine)
                  .OnComplete([this] {
                    // The finished flight is dropped, not killed from inside its own callback.
                    tweenMove = engine::Tween();
                    SetCollected(true);
                  });
}

void RVTicket::StopTweens() {
  if (tweenMove.IsActive()) tweenMove.Kill();
  tweenMove = engine::Tween();
}

void RVTicket::OnLevelEnablePhysics(bool state) { EnablePhysics(state); }

void RVTicket::OnDestroy() {
  StopTweens();
  LevelPart::OnDestroy();
}

}  // namespace game
