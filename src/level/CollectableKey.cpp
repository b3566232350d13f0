/*
 * Handles a key's collection and return: the trigger goes off, the model rises and is then hidden,
 * and a reset restores the pose captured by Init. The tween handle is shared by the rise, the
 * reset and the destruction, each of which stops a running tween first.
 */
#include "src/level/CollectableKey.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void CollectableKey::Init() {
  if (engine::GameObject* model = key.Get()) {
    initialPosition = model->GetTransform()->GetPosition();
    initialRotation = model->GetTransform()->GetRotation();
  }
  // Set even when there is no model, so the capture isn't tried again and the default pose stands.
  initilized = true;
}

void CollectableKey::Collect(bool instant) {
  isCollected = true;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(false);
  if (instant) {
    OnCollectComplete();
  } else {
    DoAnimation();
  }
}

void CollectableKey::DoAnimation() {
  engine::GameObject* model = key.Get();
  if (!model) return;
  StopTweens();
  engine::Transform* body = model->GetTransform();
  // The goal is a world position 10 above where the model stands now, so an earlier rise is
  // stopped before this is read.
  tweenMove = engine::Tweens::Move(body, body->GetPosition() + engine::Vector3(0, RISE_METRES, 0),
                                   RISE_SECONDS)
                  .SetEase(engine::EaseType::InSine)
                  .OnComplete([this] { OnCollectComplete(); });
}

void CollectableKey::OnCollectComplete() {
  if (engine::GameObject* model = key.Get()) model->SetActive(false);
}

void CollectableKey::StopTweens() {
  if (tweenMove.IsActive()) tweenMove.Kill();
  tweenMove = engine::Tween();
}

void CollectableKey::OnLevelReset() {
  if (!initilized) Init();
  // Stopped before the model is shown and put back, or the rise would carry on from the restored
  // pose.
  StopTweens();
  if (engine::GameObject* model = key.Get()) {
    model->SetActive(true);
    model->GetTransform()->SetPositionAndRotation(initialPosition, initialRotation);
  }
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(true);
  isCollected = false;
}

void CollectableKey::OnLevelEnablePhysics(bool state) {
  if (!initilized) Init();
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void CollectableKey::OnDestroy() {
  StopTweens();
  LevelPart::OnDestroy();
}

}  // namespace game
