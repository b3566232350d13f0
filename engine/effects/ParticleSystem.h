#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/AnimationJson.h"
#include "engine/effects/FloatRange.h"
#include "engine/effects/Gradient.h"
#include "engine/effects/Particle.h"
#include "engine/effects/ScratchMesh.h"
#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSimulationSpace { Local = 0, World = 1 };

// Where new particles start and which way they fly, in the system's own space.
enum class ParticleShape {
  Sphere = 0,  // anywhere inside the radius, flying outwards
  Cone = 1,    // from a disc of the radius facing +z, spreading by the angle
};

// What a system does to its object once a cycle that does not loop has ended and its last
// particle has died: one-shot effects remove themselves.
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 1;
  int cycles = 1;
  float interval = 0.01f;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("time", &ParticleBurst::time), Field("count", &ParticleBurst::count),
        Field("cycles", &ParticleBurst::cycles), Field("interval", &ParticleBurst::interval));
  }
};

// Emits, moves and draws particles as camera-facing quads (vertex colours and uv0 over each quad,
// with its material; "Particles/Alpha Blended" until one is given), farthest first so blending
// layers them as the eye sees them. Random draws come from the engine's global Random, so a
// seeded run replays the same particles.
//
// Playing runs the cycle of `duration` seconds (again and again when looping): emission at
// rateOverTime and the bursts. Stop ends emission and lets live particles finish; Clear removes
// them. IsPlaying stays true after a one-shot cycle until its last particle died; then the stop
// action runs (not after Stop: whoever stopped it decides). Emit works
// whether playing or not. Simulation runs in Update on game time (or unscaled time).
class ParticleSystem : public Renderer {
 public:
  static constexpr std::string_view TYPE_NAME = "ParticleSystem";

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other) = default;

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  Color startColor = Color::WHITE;
  // Scale every new particle's drawn lifetime and size; effects grow them to fit an event.
  float startLifetimeMultiplier = 1;
  float startSizeMultiplier = 1;
  float gravityModifier = 0;  // times the standard 9.81 m/s^2 downwards
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  ParticleStopAction stopAction = ParticleStopAction::None;

  float rateOverTime = 10;  // particles per second while playing
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;  // degrees, cone only

  // Over each particle's life (0 at birth, 1 at death): a factor on its size (no keys: 1) and on
  // its colour.
  AnimationCurve sizeOverLifetime;
  Gradient colorOverLifetime;

  // Starts a new cycle unless already playing.
  void Play();
  void Stop(bool clearParticles = false);
  void Clear();
  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  int GetParticleCount() const { return static_cast<int>(particles.size()); }

  // Emits now, at once (up to maxParticles alive).
  void Emit(int count);
  // Copies up to out.size() live particles, in order, and returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles with these (at most maxParticles); any with no remaining lifetime
  // are dropped.
  void SetParticles(std::span<const Particle> values);

  // Advances by deltaTime seconds: ages and moves particles, then emits.
  void Simulate(float deltaTime);

  void OnEnable() override;
  void Update() override;

  // A loaded system draws its material's "_MainTex" over each quad; without one every particle
  // would be a plain square of its colour, so the template fails and names the material.
  bool CheckFields(JsonReadContext& context) const;

  Bounds GetBounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) override;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("materials", &ParticleSystem::sharedMaterials),
        Field("sortingOrder", &ParticleSystem::sortingOrder),
        Field("duration", &ParticleSystem::duration), Field("looping", &ParticleSystem::looping),
        Field("playOnAwake", &ParticleSystem::playOnAwake),
        Field("startLifetime", &ParticleSystem::startLifetime),
        Field("startSpeed", &ParticleSystem::startSpeed),
        Field("startSize", &ParticleSystem::startSize),
        Field("startColor", &ParticleSystem::startColor),
        Field("startLifetimeMultiplier", &ParticleSystem::startLifetimeMultiplier),
        Field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier),
        Field("gravityModifier", &ParticleSystem::gravityModifier),
        Field("simulationSpace", &ParticleSystem::simulationSpace),
        Field("useUnscaledTime", &ParticleSystem::useUnscaledTime),
        Field("maxParticles", &ParticleSystem::maxParticles),
        Field("stopAction", &ParticleSystem::stopAction),
        Field("rateOverTime", &ParticleSystem::rateOverTime),
        Field("bursts", &ParticleSystem::bursts), Field("shape", &ParticleSystem::shape),
        Field("shapeRadius", &ParticleSystem::shapeRadius),
        Field("shapeAngle", &ParticleSystem::shapeAngle),
        Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime),
        Field("colorOverLifetime", &ParticleSystem::colorOverLifetime));
  }

 private:
  void EmitOne();
  void Finished();
  // Bursts due in (from, to] of the cycle, or [from, to] at the cycle's start.
  int BurstsBetween(float from, float to, bool includeFrom) const;
  Vector3 WorldPosition(const Vector3& position) const;
  float DrawnSize(const Particle& p) const;

  std::vector<Particle> particles;
  bool playing = false;
  bool emitting = false;
  bool cycleStart = false;
  float time = 0;
  float emitDebt = 0;  // fraction of a particle owed by rateOverTime
  uint32_t lastParticleId = 0;
  ScratchMesh quads{"Particles"};
};

}  // namespace engine
