#include "src/services/sound/ParticleEffect.h"

#include "engine/resources/Resources.h"
#include "src/foundation/ResourceHandler.h"

namespace game {

void ParticleEffect::SetScale(float value) {
  for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
    if (!system) continue;
    system->startSizeMultiplier *= value;
    system->startLifetimeMultiplier *= value;
  }
}

void ParticleEffect::Register() {
  engine::Resources::RegisterComponent<ParticleHit>();
  engine::Resources::RegisterComponent<ParticlePuff>();
  engine::Resources::RegisterComponent<ParticlePickup>();
  engine::Resources::RegisterComponent<ParticleExplosion>();
  engine::Resources::RegisterComponent<ParticleConfetti>();
}

ParticleHit* ResourceHandler::LoadParticleHit() {
  return InstantiateWith<ParticleHit>("Fx/ParticleHit/ParticleHitPrefab", {});
}

ParticlePuff* ResourceHandler::LoadParticlePuff() {
  return InstantiateWith<ParticlePuff>("Fx/ParticlePuff/ParticlePuffPrefab", {});
}

ParticlePickup* ResourceHandler::LoadParticlePickup() {
  return InstantiateWith<ParticlePickup>("Fx/ParticlePickup/ParticlePickupPrefab", {});
}

ParticleExplosion* ResourceHandler::LoadParticleExplosion() {
  return InstantiateWith<ParticleExplosion>("Fx/ParticlesExplosion/ParticleExplosionPrefab", {});
}

ParticleConfetti* ResourceHandler::LoadParticleConfetti() {
  return InstantiateWith<ParticleConfetti>("Fx/ParticlesConfetti/ParticleConfettiPrefab", {});
}

}  // namespace game
