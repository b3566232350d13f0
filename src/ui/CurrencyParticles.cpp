/*
 * Emits particles one at a time and bends them onto a target that may move. Show places the
 * object, emits the first particle at once and starts a routine that emits, then steers, frame by
 * frame until the stream has landed and its object goes off. Steering copies the live particles
 * out, changes them and writes them back, while their homing state is carried between frames by
 * id. Show and Hide do nothing until Awake has found a particle system.
 */
#include "src/ui/CurrencyParticles.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr float ARRIVED = 0.95f;
// Guards the division by the stored lifetime and also tells a flight that has not begun, whose
// stored lifetime is 0.
constexpr float NO_LIFETIME = 1e-6f;

}  // namespace

engine::Vector3 RectWorldCentre(const engine::RectTransform& rect) {
  const engine::Vector2 centre = rect.GetRect().Center();
  return rect.GetTransform()->TransformPoint(engine::Vector3(centre.x, centre.y, 0));
}

void PlaceStream(engine::Transform& transform, const engine::RectTransform& source,
                 const engine::RectTransform& target) {
  const engine::Vector3 from = RectWorldCentre(source);
  const engine::Vector3 to = RectWorldCentre(target);
  transform.SetPosition(from);
  // With both centres on one point there is no direction to face, so the old rotation stays.
  if (to != from) transform.LookAt(to);
}

void EmitCounted(engine::ParticleSystem& system, int& particlesLeftToShow, float& particleDelay,
                 float emitDelay, float deltaTime) {
  // The delay is tested before this frame's time is added. At 1/60 s a frame it reads 0.017 on the
  // first frame after an emission, too little, and 0.033 on the second, so a particle leaves every
  // other frame.
  if (particlesLeftToShow > 0 && particleDelay > emitDelay) {
    system.Emit(1);
    --particlesLeftToShow;
    particleDelay = 0;
  }
  particleDelay += deltaTime;
}

void HomeCurrencyParticle(engine::Particle& particle, engine::Vector3& storedPosition,
                          float& storedLifetime, const engine::Vector3& target,
                          float affectLifetime) {
  // Zeroing the state here lets the next branch recognise the first homing frame. With a start
  // lifetime of 2 and a share of 0.5, homing waits until less than 1 is left; if 0.8 is stored
  // then, 0.4 left gives t = 0.5, halfway to the target.
  if (particle.remainingLifetime >= particle.startLifetime * affectLifetime) {
    storedPosition = engine::Vector3(0);
    storedLifetime = 0;
    return;
  }
  if (std::abs(storedLifetime) < NO_LIFETIME) {
    storedPosition = particle.position;
    storedLifetime = particle.remainingLifetime;
  }
  // A flight that began with (almost) no life left would divide by zero: it is home already.
  float t = storedLifetime > NO_LIFETIME
                ? (storedLifetime - particle.remainingLifetime) / storedLifetime
                : 1.0f;
  if (t >= ARRIVED) t = 1;
  t = std::clamp(t, 0.0f, 1.0f);
  particle.position = storedPosition + (target - storedPosition) * t;
  particle.velocity = engine::Vector3(0);
}

void StopStream(engine::GameObject& object, engine::ParticleSystem& system,
                bool& particleSystemActive, bool instant) {
  system.Stop();
  // Halts EmitCounted even with particles still to show; the routine runs on to steer those in
  // flight.
  particleSystemActive = false;
  if (!instant) return;
  system.Clear();
  object.SetActive(false);
}

bool SwitchOffWhenLanded(engine::GameObject& object, const engine::ParticleSystem& system) {
  // An empty system that is still playing may yet emit, so both conditions must hold.
  if (system.GetParticleCount() != 0 || system.IsPlaying()) return false;
  object.SetActive(false);
  return true;
}

void CurrencyParticles::Awake() {
  particleSystem = GetGameObject()->GetComponent<engine::ParticleSystem>();
  if (!particleSystem) {
    engine::Log::Error("[CurrencyParticles] " + GetGameObject()->GetName() +
                       " has no particle system: it shows nothing");
    return;
  }
  // A negative maximum would turn into a huge size in the cast.
  const auto capacity = static_cast<size_t>(std::max(particleSystem->maxParticles, 0));
  flights.Allocate(capacity);
  initialized = true;
}

void CurrencyParticles::Show(int number, bool) {
  if (!source || !target || !initialized) return;
  GetGameObject()->SetActive(true);
  PlaceStream(*GetTransform(), *source, *target);
  // One particle is emitted below and the count ends at 0: for 5, one now and three later make
  // four.
  particlesLeftToShow = number - 2;
  particleDelay = 0;
  particleSystem->Emit(1);
  particleSystemActive = true;
  // Two routines at once would count the delay and emit twice a frame.
  StopRoutine(updateParticlesCo);
  updateParticlesCo = StartRoutine(UpdateParticles());
}

void CurrencyParticles::Hide(bool instant) {
  if (!initialized) return;
  StopStream(*GetGameObject(), *particleSystem, particleSystemActive, instant);
}

engine::Routine CurrencyParticles::UpdateParticles() {
  if (source && target) PlaceStream(*GetTransform(), *source, *target);
  while (true) {
    if (!particleSystem) co_return;
    if (SwitchOffWhenLanded(*GetGameObject(), *particleSystem)) co_return;
    if (particleSystemActive) {
      EmitCounted(*particleSystem, particlesLeftToShow, particleDelay, EMIT_DELAY,
                  engine::Time::DeltaTime());
    }
    AdjustParticles();
    co_await engine::NextFrame();
  }
}

engine::Vector3 CurrencyParticles::TargetInSimulationSpace() const {
  const engine::Vector3 world = target ? RectWorldCentre(*target) : GetTransform()->GetPosition();
  // Other simulation spaces are treated as local to the system's transform.
  if (particleSystem->simulationSpace == engine::ParticleSimulationSpace::World) return world;
  return particleSystem->GetTransform()->InverseTransformPoint(world);
}

void CurrencyParticles::AdjustParticles() {
  flights.Steer(*particleSystem, TargetInSimulationSpace(), 0.5f);
}

void CurrencyFlights::Allocate(size_t capacity) {
  particles.resize(capacity);
  storedPositions.resize(capacity);
  storedLifetimes.resize(capacity);
  storedIds.resize(capacity);
}

void CurrencyFlights::Steer(engine::ParticleSystem& system, const engine::Vector3& target,
                            float affectLifetime) {
  const int count = system.GetParticles(particles);
  // Particles that died since the last frame left the list and the survivors kept their order
  // (ids rise with birth), so each one's flight is found by walking both lists once.
  std::vector<engine::Vector3> positions(static_cast<size_t>(count), engine::Vector3(0));
  std::vector<float> lifetimes(static_cast<size_t>(count), 0.0f);
  size_t previous = 0;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    const uint32_t id = particles[i].id;
    // Both id lists must ascend, and 0 ends the stored one. With 4, 5, 7 stored and 5, 7, 8 live,
    // 4 is skipped, 5 and 7 find their flights, and 8 keeps the zeros of a new one.
    while (previous < storedIds.size() && storedIds[previous] != 0 && storedIds[previous] < id) {
      ++previous;
    }
    if (previous < storedIds.size() && storedIds[previous] == id) {
      positions[i] = storedPositions[previous];
      lifetimes[i] = storedLifetimes[previous];
    }
  }
  // Clears the slots beyond the new count, where old ids would otherwise survive and break the
  // ascending order.
  std::fill(storedIds.begin(), storedIds.end(), 0u);
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    HomeCurrencyParticle(particles[i], positions[i], lifetimes[i], target, affectLifetime);
    storedPositions[i] = positions[i];
    storedLifetimes[i] = lifetimes[i];
    storedIds[i] = particles[i].id;
  }
  system.SetParticles(
      std::span<const engine::Particle>(particles.data(), static_cast<size_t>(count)));
}

}  // namespace game
