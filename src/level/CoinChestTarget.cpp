/*
 * Ties a chest and its trigger to one collected flag.
 */
#include "src/level/CoinChestTarget.h"

#include "engine/core/GameObject.h"

namespace game {

void CoinChestTarget::SetCollected(bool state) {
  if (CoinChest* chest = coinChest.Get()) {
    if (state) {
      chest->Open();
    } else {
      chest->Close();
    }
  }
  // Switches the whole object, not the collider, so enabling level physics cannot bring a
  // collected trigger back.
  if (engine::Collider* collider = trigger.Get()) collider->GetGameObject()->SetActive(!state);
  isCollected = state;
}

void CoinChestTarget::OnLevelEnablePhysics(bool state) {
  if (engine::Collider* collider = trigger.Get()) collider->SetEnabled(state);
}

}  // namespace game
