#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/effects/Particle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One frame of a currency particle's flight, the rule of every currency stream: free until only
// `affectLifetime` of its life is left (half by default), then drawn in a straight line from
// where that moment found it to the target, arriving when 5 % of the lifetime it had then is
// left and staying on it; a homing particle has no velocity of its own. The stored position and
// lifetime are the particle's own state beside the system's: where it was and how long it had
// left when its homing began (lifetime 0: not homing yet). The target is in the particle's
// simulation space.
void HomeCurrencyParticle(engine::Particle& particle, engine::Vector3& storedPosition,
                          float& storedLifetime, const engine::Vector3& target,
                          float affectLifetime = 0.5f);

// The world position of an interface rectangle's centre.
engine::Vector3 RectWorldCentre(const engine::RectTransform& rect);
// Puts a stream's object on the source's centre, facing the target's.
void PlaceStream(engine::Transform& transform, const engine::RectTransform& source,
                 const engine::RectTransform& target);
// One frame of a counted stream: one more particle once more than emitDelay has passed since the
// last.
void EmitCounted(engine::ParticleSystem& system, int& particlesLeftToShow, float& particleDelay,
                 float emitDelay, float deltaTime);

// Ends a stream's emission; instant also removes the particles in flight and switches the
// stream's object off.
void StopStream(engine::GameObject& object, engine::ParticleSystem& system,
                bool& particleSystemActive, bool instant);
// Once the last particle has landed and the system is done, the stream's object goes off.
bool SwitchOffWhenLanded(engine::GameObject& object, const engine::ParticleSystem& system);

// The flights of one stream's live particles, kept by particle id: particles that die leave the
// system's list and the survivors move up, so a flight follows its particle, not a list slot.
// The buffers are sized to the system's maximum particle count.
struct CurrencyFlights {
  std::vector<engine::Particle> particles;
  std::vector<engine::Vector3> storedPositions;  // where each one's homing began
  std::vector<float> storedLifetimes;            // its lifetime left then
  std::vector<uint32_t> storedIds;

  void Allocate(size_t capacity);
  // Reads the system's live particles, homes each onto the target (in the system's simulation
  // space) and writes them back.
  void Steer(engine::ParticleSystem& system, const engine::Vector3& target, float affectLifetime);
};

// Flies a stream of currency icons, particles of the system on its own object, from the centre
// of one interface rectangle to the centre of another, one more every frame after 0.02 s of game
// time (so it halts while the game is paused). The target's centre is read every frame, so a
// moving target is followed.
class CurrencyParticles : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CurrencyParticles";
  static constexpr float EMIT_DELAY = 0.02f;

  engine::Ref<engine::RectTransform> source;
  engine::Ref<engine::RectTransform> target;

  // Taken at set-up.
  engine::Ref<engine::ParticleSystem> particleSystem;
  CurrencyFlights flights;
  int particlesLeftToShow = 0;
  float particleDelay = 0;
  bool particleSystemActive = false;
  engine::RoutineHandle updateParticlesCo;
  bool initialized = false;

  void Awake() override;

  // Shows number - 1 particles (one for 2 or less); nothing without both rectangles. The instant
  // flag changes nothing: a stream always flies.
  void Show(int number, bool instant);
  // Ends the stream; instant also removes the particles in flight and switches the object off,
  // otherwise it goes off when the last one has landed.
  void Hide(bool instant);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("source", &CurrencyParticles::source),
                           engine::Field("target", &CurrencyParticles::target));
  }

 private:
  engine::Routine UpdateParticles();
  void AdjustParticles();
  engine::Vector3 TargetInSimulationSpace() const;
};

}  // namespace game
