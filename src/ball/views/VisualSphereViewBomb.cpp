/*
 * Finds the sparks on the tire's second child, where the base skin looks at the body's first;
 * switching and restarting them stays with the base.
 */
#include "src/ball/views/VisualSphereViewBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

engine::ParticleSystem* VisualSphereViewBomb::FindParticles() const {
  const engine::GameObject* tire = tirePart.Get();
  if (!tire || tire->GetTransform()->GetChildCount() != 2) return nullptr;
  return tire->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<engine::ParticleSystem>();
}

}  // namespace game
