#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CurrencyParticles.h"

namespace game {

// The interface's stream of currency icons (coins, skip tickets, race tickets or stars: the look
// is the particle system's on the same object): particles leave the centre of `source`, fly
// freely, then home onto the centre of `target` by the currency streams' one rule. Everything
// runs on unscaled time, so a reward pays out while the game is paused; the system's own
// simulation should run unscaled and in world space too. The object switches itself off when
// the last particle has landed.
class CoinParticles : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CoinParticles";
  static constexpr float EMIT_DELAY = 0.02f;
  static constexpr float DEFAULT_AFFECT_LIFETIME = 0.5f;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::ParticleSystem> particleSystem;
  CurrencyFlights flights;
  engine::Ref<engine::RectTransform> source;
  engine::Ref<engine::RectTransform> target;
  float affectLifetime = DEFAULT_AFFECT_LIFETIME;
  float particlesStartTime = 0;
  float particlesDuration = 0;
  int particlesLeftToShow = 0;
  float particleDelay = 0;
  bool particleSystemActive = false;
  engine::RoutineHandle updateParticlesCo;
  bool initialized = false;

  CoinParticles() = default;
  CoinParticles(const CoinParticles& other);

  engine::RectTransform* rectTransform();

  void Awake() override;
  void Init();

  // `number` particles in all (at least one): one now, then one a frame once more than 0.02 s
  // has passed since the last. Nothing without both rectangles. `instant` changes nothing.
  void Show(int number, bool instant = false, float affectLifetime = DEFAULT_AFFECT_LIFETIME);
  // The system's own emission for `duration` seconds, after one particle now.
  void Show(float duration, bool instant = false, float affectLifetime = DEFAULT_AFFECT_LIFETIME);
  // Ends the emission; instant also removes the particles in flight and switches the object off.
  void Hide(bool instant);

  static engine::Vector3 GetWorldPos(const engine::RectTransform& rect);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("source", &CoinParticles::source),
                           engine::Field("target", &CoinParticles::target),
                           engine::Field("affectLifetime", &CoinParticles::affectLifetime));
  }

 private:
  bool Begin(float affectLifetime);
  void Steer();
  engine::Routine CountedRoutine();
  engine::Routine TimedRoutine();
};

}  // namespace game
