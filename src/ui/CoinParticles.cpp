/*
 * Emits particles at one rectangle and steers them to another, frame by frame, in a routine. Both
 * Show overloads pass through Begin, which prepares the particle system, switches the object on
 * and places the stream, and then start either the counted or the timed routine. The two routines
 * share one handle, so a new Show replaces the one running. Hide ends the emission without
 * stopping the routine itself.
 */
#include "src/ui/CoinParticles.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

// Copies the settings only. The particle system, flights, counters and routine handle keep their
// defaults, so the copy finds its own system in Init.
CoinParticles::CoinParticles(const CoinParticles& other)
    : engine::Component(other),
      source(other.source),
      target(other.target),
      affectLifetime(other.affectLifetime) {}

engine::RectTransform* CoinParticles::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void CoinParticles::Awake() { Init(); }

void CoinParticles::Init() {
  // Awake, Begin and Hide all call this, so repeats must be harmless. When no system is found the
  // flag stays false, and the next call looks again.
  if (initialized) return;
  particleSystem = GetComponent<engine::ParticleSystem>();
  if (!particleSystem) {
    engine::Log::Error("[CoinParticles] " + GetGameObject()->GetName() +
                       " has no particle system: it shows nothing");
    return;
  }
  // The clamp comes before the cast because a negative limit converted to size_t would become a
  // huge allocation.
  flights.Allocate(static_cast<size_t>(std::max(particleSystem->maxParticles, 0)));
  initialized = true;
}

engine::Vector3 CoinParticles::GetWorldPos(const engine::RectTransform& rect) {
  return RectWorldCentre(rect);
}

bool CoinParticles::Begin(float affect) {
  // A stream that has never been on (templates keep them off) takes its system now.
  Init();
  if (!source || !target || !initialized) return false;
  GetGameObject()->SetActive(true);
  PlaceStream(*GetTransform(), *source, *target);
  affectLifetime = affect;
  return true;
}

void CoinParticles::Show(int number, bool, float affect) {
  if (!Begin(affect)) return;
  // One particle is emitted right here, so a call with 5 leaves 4 for the routine.
  particlesLeftToShow = number - 1;
  particleDelay = 0;
  particleSystem->Emit(1);
  particleSystemActive = true;
  StopRoutine(updateParticlesCo);
  updateParticlesCo = StartRoutine(CountedRoutine());
}

void CoinParticles::Show(float duration, bool, float affect) {
  if (!Begin(affect)) return;
  particleSystem->Emit(1);
  particleSystem->Play();
  particleSystemActive = true;
  particlesStartTime = engine::Time::UnscaledTime();
  particlesDuration = duration;
  StopRoutine(updateParticlesCo);
  updateParticlesCo = StartRoutine(TimedRoutine());
}

void CoinParticles::Hide(bool instant) {
  Init();
  if (!initialized) return;
  StopStream(*GetGameObject(), *particleSystem, particleSystemActive, instant);
}

void CoinParticles::Steer() {
  // A counter that went away leaves the coins to fly on freely.
  if (!target) return;
  const engine::Vector3 world = GetWorldPos(*target);
  // The target must be in the same space as the particles: world coordinates as they are,
  // otherwise converted into the system's local space.
  const engine::Vector3 home =
      particleSystem->simulationSpace == engine::ParticleSimulationSpace::World
          ? world
          : particleSystem->GetTransform()->InverseTransformPoint(world);
  flights.Steer(*particleSystem, home, affectLifetime);
}

engine::Routine CoinParticles::CountedRoutine() {
  if (source && target) PlaceStream(*GetTransform(), *source, *target);
  while (particleSystem) {
    if (SwitchOffWhenLanded(*GetGameObject(), *particleSystem)) co_return;
    if (particleSystemActive) {
      EmitCounted(*particleSystem, particlesLeftToShow, particleDelay, EMIT_DELAY,
                  engine::Time::UnscaledDeltaTime());
    }
    Steer();
    co_await engine::NextFrame();
  }
}

engine::Routine CoinParticles::TimedRoutine() {
  if (source && target) PlaceStream(*GetTransform(), *source, *target);
  while (particleSystem) {
    if (SwitchOffWhenLanded(*GetGameObject(), *particleSystem)) co_return;
    Steer();
    // IsPlaying keeps the stop from repeating on later frames. A stream of 2 s started at 10 stops
    // on the first frame at 12 or later, and the loop goes on steering the coins still in flight.
    if (engine::Time::UnscaledTime() - particlesStartTime >= particlesDuration &&
        particleSystem->IsPlaying()) {
      particleSystem->Stop();
      particleSystemActive = false;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
