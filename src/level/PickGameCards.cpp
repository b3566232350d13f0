/*
 * Shows or hides the card station through SetCollected, which sets the trigger and the object's
 * active state opposite to the collected flag, and turns the cards toward the look-at target until
 * they are collected.
 */
#include "src/level/PickGameCards.h"

#include "src/level/StationFacing.h"

namespace game {

void PickGameCards::SetLookAt(engine::Transform* value) { lookAt = value; }

void PickGameCards::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void PickGameCards::SetCollected(bool state) {
  isCollected = state;
  EnablePhysics(!state);
  GetGameObject()->SetActive(!state);
  // Comes after SetActive, so the idle parameter is set once the station's object is switched on
  // again.
  if (!state) ShowIdle();
}

void PickGameCards::ShowIdle() {
  if (engine::Animator* animator = cardsAnimator.Get()) animator->SetBool(IDLE_PARAMETER, true);
}

void PickGameCards::OnLevelEnablePhysics(bool state) { EnablePhysics(state); }

void PickGameCards::Update() {
  if (!isCollected) FaceAboutVertical(cardsContainer.Get(), lookAt.Get());
}

}  // namespace game
