/*
 * Runs the one-shot particle effects and the reuse of those that fire often. TakeFromPool replays
 * a hidden instance or loads a new one; when a pooled effect finishes, its root system disables
 * the object, OnDisable puts it back in the list, and a later take continues the cycle. The
 * ResourceHandler functions load each effect's prefab, and two of them keep the pools.
 */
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

ParticleEffect* ParticleEffect::TakeFromPool(
    std::vector<engine::Ref<ParticleEffect>>& freeInstances, ParticleEffect* (*load)()) {
  while (!freeInstances.empty()) {
    engine::Ref<ParticleEffect> effect = freeInstances.back();
    // Popped before the checks, so a rejected entry leaves the list for good.
    freeInstances.pop_back();
    // Gone with its scene, or shown again by someone else since it was handed back.
    if (!effect || effect->GetGameObject()->IsActiveSelf()) continue;
    effect->Replay();
    return effect.Get();
  }
  ParticleEffect* made = load();
  if (!made) return nullptr;
  // Keeps the list's address, so the list has to outlive the effect; the function-local statics
  // below do.
  made->pool = &freeInstances;
  made->baseMultipliers.clear();
  for (const engine::Ref<engine::ParticleSystem>& system : made->particleSystems) {
    if (system && system->GetGameObject() == made->GetGameObject()) {
      system->stopAction = engine::ParticleStopAction::Disable;
    }
    // An empty system gets an entry too, because Replay matches the two lists by index. Recorded
    // before the caller can scale the instance.
    made->baseMultipliers.push_back(
        system ? BaseMultipliers{system->startSizeMultiplier, system->startLifetimeMultiplier}
               : BaseMultipliers{});
  }
  return made;
}

void ParticleEffect::OnDisable() {
  // An object hidden only through its parent is still active itself and is not handed back.
  if (pool && !GetGameObject()->IsActiveSelf()) pool->emplace_back(this);
}

void ParticleEffect::Replay() {
  for (size_t i = 0; i < particleSystems.size(); ++i) {
    engine::ParticleSystem* system = particleSystems[i].Get();
    if (!system) continue;
    system->Stop(true);
    // Undoes the last use's SetScale: 1.5 scaled by 2 is 3, and without this a second scaling by 2
    // would give 6.
    system->startSizeMultiplier = baseMultipliers[i].size;
    system->startLifetimeMultiplier = baseMultipliers[i].lifetime;
  }
  // Last, so that the systems start with the restored multipliers.
  GetGameObject()->SetActive(true);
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

ParticleHit* ResourceHandler::TakeParticleHit() {
  static std::vector<engine::Ref<ParticleEffect>> freeInstances;
  return static_cast<ParticleHit*>(ParticleEffect::TakeFromPool(
      freeInstances, []() -> ParticleEffect* { return LoadParticleHit(); }));
}

ParticlePuff* ResourceHandler::TakeParticlePuff() {
  static std::vector<engine::Ref<ParticleEffect>> freeInstances;
  return static_cast<ParticlePuff*>(ParticleEffect::TakeFromPool(
      freeInstances, []() -> ParticleEffect* { return LoadParticlePuff(); }));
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
