/*
 * Keeps a pin-bodied gate's activated flag and puts its pin back on deactivation. The first
 * SetActivated runs Init, which records the pose that later deactivations restore; a level reset
 * goes through the same path. The collect tween is held in a field so that it can be stopped
 * before a restart and on destruction.
 */
#include "src/level/Checkpoint.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/ball/camera/CameraOperator.h"

namespace game {

// Must run before anything moves the body, since the pose found here is the one restored later.
// Without a body the gate still counts as initialised.
void Checkpoint::Init() {
  if (engine::GameObject* pin = body.Get()) {
    initialPosition = pin->GetTransform()->GetLocalPosition();
    initialRotation = pin->GetTransform()->GetLocalRotation();
    bowlingPin = pin->GetComponent<BowlingPin>();
    if (BowlingPin* found = bowlingPin.Get()) found->checkpoint = this;
  }
  initilized = true;
}

void Checkpoint::SetActivated(bool state) {
  if (!initilized) Init();
  isActivated = state;
  // Activation only sets the flag; the pin stays where it is.
  if (state) return;
  if (engine::GameObject* pin = body.Get()) {
    pin->GetTransform()->SetLocalPosition(initialPosition);
    pin->GetTransform()->SetLocalRotation(initialRotation);
  }
  if (BowlingPin* pin = bowlingPin.Get()) {
    pin->ResetRigidbody();
    pin->isActivated = false;
  }
}

void Checkpoint::StartCollectAnimation() {
  engine::GameObject* pin = body.Get();
  if (!pin) return;
  // Ends a running animation first, or two tweens would move the same transform.
  StopCollectAnimation();
  tweenCollect =
      engine::Tweens::LocalMove(pin->GetTransform(), engine::Vector3(0, 0, 10), COLLECT_SECONDS)
          .SetEase(engine::EaseType::InSine)
          .OnComplete([this] {
            for (const auto& part : {partKey, partFrame, partShine}) {
              if (engine::GameObject* go = part.Get()) go->SetActive(false);
            }
          });
}

void Checkpoint::StopCollectAnimation() {
  if (tweenCollect.IsActive()) tweenCollect.Kill();
  tweenCollect = engine::Tween();
}

void Checkpoint::OnLevelReset() {
  SetActivated(false);
  if (const CameraOperator* camera = CameraOperator::Instance()) theCamera = camera->theCamera;
}

void Checkpoint::OnLevelEnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void Checkpoint::OnDestroy() {
  // The tween's completion callback captures this, so it must not outlive the checkpoint.
  StopCollectAnimation();
  LevelPart::OnDestroy();
}

}  // namespace game
