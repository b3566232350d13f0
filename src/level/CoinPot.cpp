/*
 * Switches a pot's trigger and object together on collection and picks its material by index.
 */
#include "src/level/CoinPot.h"

#include "engine/core/GameObject.h"

namespace game {

void CoinPot::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void CoinPot::SetCollected(bool state) {
  isCollected = state;
  EnablePhysics(!state);
  GetGameObject()->SetActive(!state);
}

void CoinPot::SetPotMaterial(int materialIndex) {
  engine::Renderer* renderer = potRenderer.Get();
  if (materialIndex < 0 || !renderer) return;
  // With three variants, 0 to 2 are accepted and 3 is ignored; an empty list ignores every index.
  if (static_cast<size_t>(materialIndex) >= potMaterials.size()) return;
  renderer->SetSharedMaterial(potMaterials[static_cast<size_t>(materialIndex)]);
}

}  // namespace game
