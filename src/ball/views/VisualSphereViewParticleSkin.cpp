/*
 * Ties a particle system on one of the parts to the view's effects flag. UpdateAfterLoad finds the
 * system, switches its object on or off and schedules StartParticles by the name registered in
 * DeclareOperations.
 */
#include "src/ball/views/VisualSphereViewParticleSkin.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

void VisualSphereViewParticleSkin::DeclareOperations(engine::OperationTable& table) {
  table.Add("StartParticles", &VisualSphereViewParticleSkin::StartParticles);
}

engine::ParticleSystem* VisualSphereViewParticleSkin::FindParticles() const {
  const engine::GameObject* body = bodyPart.Get();
  if (!body || body->GetTransform()->GetChildCount() < 1) return nullptr;
  return body->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>();
}

void VisualSphereViewParticleSkin::UpdateAfterLoad() {
  VisualSphereView::UpdateAfterLoad();
  if (!AllPartsLoaded()) return;
  // The reference turns empty when its part is destroyed, so after a reload the search runs again
  // on the new part.
  if (!particles) particles = FindParticles();
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  system->GetGameObject()->SetActive(sfxActive);
  if (sfxActive) Invoke("StartParticles", START_DELAY);
}

void VisualSphereViewParticleSkin::StartParticles() {
  engine::ParticleSystem* system = particles.Get();
  // The system can die with its part during the delay.
  if (!system) return;
  system->Stop();
  system->Clear();
  system->Play();
}

}  // namespace game
