#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"

namespace game {

// The one-shot effects of play, on the root of their templates under "Fx/": a play state
// spawns a fresh instance at the event (ResourceHandler::LoadParticleHit and so on) and sizes it
// to the event; the template's systems play on their own and remove the effect when done.
// Effects that fire many times a frame (hits, puffs) come from a pool of their template instead
// (ResourceHandler::TakeParticleHit): finishing hides such an instance and hands it back to the
// pool, and its next take replays it from the start. One still playing is never handed out.
class ParticleEffect : public engine::Component {
 public:
  // The systems that make up the effect.
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  // Multiplies every system's start size and start lifetime by the value. Relative, so an
  // instance is scaled once, right after it is spawned.
  void SetScale(float value);

  // The last free instance of the pool, replayed from the start (particles cleared, multipliers
  // back to the template's, shown so its systems play on awake), else a new instance of load
  // made reusable: its root system hides it when done instead of removing it. None when load
  // gives none. Instances destroyed with their scene just drop out.
  static ParticleEffect* TakeFromPool(std::vector<engine::Ref<ParticleEffect>>& freeInstances,
                                      ParticleEffect* (*load)());

  void OnDisable() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("particleSystems", &ParticleEffect::particleSystems));
  }

  // Makes the five effects available to templates.
  static void Register();

 private:
  struct BaseMultipliers {
    float size = 1;
    float lifetime = 1;
  };
  void Replay();

  // Set on pooled instances only: where a hidden instance goes back to, and what Replay restores.
  std::vector<engine::Ref<ParticleEffect>>* pool = nullptr;
  std::vector<BaseMultipliers> baseMultipliers;
};

// Sparks where the ball hits something hard enough.
class ParticleHit final : public ParticleEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticleHit";
};

// Dust where that hit was on the ground.
class ParticlePuff final : public ParticleEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticlePuff";
};

// Glitter where a coin or other collectable was picked up.
class ParticlePickup final : public ParticleEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticlePickup";
};

// Fire, smoke and sparks of a push object's explosion or a bomb.
class ParticleExplosion final : public ParticleEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticleExplosion";
};

// Confetti over the ball entering the Super Bonus roulette.
class ParticleConfetti final : public ParticleEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticleConfetti";
};

}  // namespace game
