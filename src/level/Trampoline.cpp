/*
 * Relaunches bodies that enter a trampoline's trigger and animates its pad. The trigger component
 * filters by layer and passes the body on; OnTrigger rewrites its velocity, plays the sound and
 * restarts the pop. One sequence is kept, so a new launch replaces the animation in progress.
 */
#include "src/level/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/Layers.h"
#include "src/services/HapticFeedback.h"

namespace game {
namespace {

constexpr float MIN_AXIS_LENGTH = 1e-5f;

}  // namespace

void Trampoline::OnTrigger(engine::Rigidbody* actor) {
  if (!actor) return;
  engine::Transform* own = transform();
  engine::Vector3 axis = own->Forward();
  const float length = glm::length(axis);
  // An axis too short to normalise becomes zero instead of being divided by almost nothing; the
  // body then keeps just its in-plane speed.
  axis = length < MIN_AXIS_LENGTH ? engine::Vector3(0, 0, 0) : axis / length;

  // What the actor keeps: its velocity without the part along the pad's axis.
  engine::Vector3 local = own->InverseTransformDirection(actor->GetVelocity());
  // Local z runs along the launch axis. With force 10, a local velocity of (3, 0, -8) leaves as
  // (3, 0, 10).
  local.z = 0;
  const engine::Vector3 inPlane = own->TransformDirection(local);

  if (actor->GetGameObject()->GetLayer() == Layers::VantuSphere) {
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
    GameEvents::Fire_OnTrampolineJump(this);
  }
  actor->SetVelocity(inPlane + axis * force);
  if (SoundEmitter* emitter = soundEmitter.Get()) emitter->HandleTrigger();
  DoAnimation();
}

void Trampoline::DoAnimation() {
  engine::GameObject* pad = trampoline.Get();
  if (!pad) return;
  engine::Transform* padTransform = pad->GetTransform();
  // Read once, before the first pop: a launch during a pop would otherwise take the raised height
  // for the rest height, and the pad would creep upward.
  if (initAnimationData) {
    trampolineInitialY = padTransform->GetLocalPosition().y;
    initAnimationData = false;
  }
  StopAnimation();
  animationSeq = engine::Tweens::CreateSequence();
  animationSeq
      .Append(engine::Tweens::LocalMoveY(padTransform, trampolineInitialY + POP_HEIGHT, POP_SECONDS)
                  .SetEase(engine::EaseType::Linear))
      .Append(engine::Tweens::LocalMoveY(padTransform, trampolineInitialY, POP_SECONDS)
                  .SetEase(engine::EaseType::Linear));
  animationSeq.SetLink(pad);
}

void Trampoline::StopAnimation() { animationSeq.Kill(); }

void Trampoline::OnDestroy() {
  StopAnimation();
  LevelPart::OnDestroy();
}

void TrampolineTrigger::OnTriggerEnter(engine::Collider* other) {
  Trampoline* trampoline = target.Get();
  if (!trampoline || !other) return;
  const int layer = other->GetGameObject()->GetLayer();
  if (layer != Layers::VantuSphere && layer != Layers::Obstacle) return;
  trampoline->OnTrigger(other->GetAttachedRigidbody());
}

}  // namespace game
