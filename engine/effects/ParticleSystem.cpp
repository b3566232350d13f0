/*
 * Simulates particles on the CPU and draws them as camera-facing quads in one mesh. Update passes
 * the frame's time step to Simulate, which ages and moves the living particles, removes the dead,
 * emits new ones and finally detects the end of the run. Two flags carry the state: emitting ends
 * with the last cycle, while playing lasts until the remaining particles have died too. Positions
 * are stored in simulation space, so bounds and drawing convert them through WorldPosition.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectMaterials.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr float GRAVITY = 9.81f;
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

float MeanScale(const Vector3& scale) {
  // Quads have one size, so an uneven scale is averaged: (1, 2, 3) counts as 2. Absolute values
  // keep a mirrored axis from shrinking or cancelling the size.
  return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f;
}

}  // namespace

ParticleSystem::ParticleSystem() {
  castShadows = false;
  receiveShadows = false;
  SetSharedMaterial(EffectMaterials::Blended());
}

void ParticleSystem::Play() {
  // A running system is not rewound, and it counts as running while its last particles fade; call
  // Stop first to restart it.
  if (playing) return;
  playing = true;
  emitting = true;
  cycleStart = true;
  time = 0;
  emitDebt = 0;
}

// Without clearParticles, the living particles keep moving and age out in Simulate. As playing is
// already false by then, a stopped system never triggers its stop action.
void ParticleSystem::Stop(bool clearParticles) {
  playing = false;
  emitting = false;
  if (clearParticles) Clear();
}

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are silently dropped; older ones are not replaced.
  if (static_cast<int>(particles.size()) >= maxParticles) return;
  Vector3 position(0);
  Vector3 direction(0, 0, 1);
  if (shape == ParticleShape::Sphere) {
    position = Random::InsideUnitSphere() * shapeRadius;
    direction = Random::OnUnitSphere();
  } else {
    const Vector2 disc = Random::InsideUnitCircle();
    position = Vector3(disc.x, disc.y, 0) * shapeRadius;
    // Edge particles lean out by the full angle, central ones fly straight.
    const float lean = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * DEGREES_TO_RADIANS);
    // With an angle of 45 the tangent is 1, so a particle at the rim leans 45 degrees and one
    // halfway out about 27. The clamp to 89 stays clear of 90, where the tangent has no finite
    // value.
    direction = glm::normalize(Vector3(disc.x * lean, disc.y * lean, 1));
  }
  Particle p;
  p.startLifetime = std::max(startLifetime.Pick() * startLifetimeMultiplier, 0.0f);
  p.remainingLifetime = p.startLifetime;
  p.startSize = startSize.Pick() * startSizeMultiplier;
  p.startColor = startColor;
  // The id is used up even if the particle is discarded below for having no lifetime, so ids rise
  // but can have gaps.
  p.id = ++lastParticleId;
  const float speed = startSpeed.Pick();
  // World particles are converted once at birth and then stay behind when the object moves; local
  // ones are converted whenever they are drawn and so follow it.
  if (simulationSpace == ParticleSimulationSpace::World) {
    const Transform* t = GetTransform();
    p.position = t->TransformPoint(position);
    p.velocity = t->TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  if (p.remainingLifetime > 0) particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t count = std::min(out.size(), particles.size());
  std::copy_n(particles.begin(), count, out.begin());
  return static_cast<int>(count);
}

// Replaces the whole set and keeps the ids as given. Dead entries are skipped without using up the
// limit, and living ones beyond maxParticles are cut off.
void ParticleSystem::SetParticles(std::span<const Particle> values) {
  particles.clear();
  for (const Particle& p : values) {
    if (static_cast<int>(particles.size()) >= maxParticles) break;
    if (p.remainingLifetime > 0) particles.push_back(p);
  }
}

int ParticleSystem::BurstsBetween(float from, float to, bool includeFrom) const {
  int count = 0;
  for (const ParticleBurst& burst : bursts) {
    for (int c = 0; c < std::max(burst.cycles, 1); ++c) {
      const float at = burst.time + static_cast<float>(c) * burst.interval;
      // The start is excluded and the end included, so adjoining steps never count a burst twice.
      // Three cycles of 10 from time 0 at interval 0.5 give 20 for the step 0 to 0.5 when
      // includeFrom is set, then 10 for 0.5 to 1.
      if ((at > from || (includeFrom && at == from)) && at <= to) count += burst.count;
    }
  }
  return count;
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime <= 0) return;
  // Gravity pulls down in the world; local particles feel it through the inverse rotation.
  Vector3 gravity(0, -GRAVITY * gravityModifier, 0);
  if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0) {
    gravity = GetTransform()->InverseTransformDirection(gravity);
  }
  // Existing particles advance before any are emitted, so a newborn keeps its full lifetime and
  // birth position until the next step.
  for (Particle& p : particles) {
    p.remainingLifetime -= deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (emitting) {
    float remaining = deltaTime;
    // Walks cycle by cycle so a long step still fires each cycle's bursts.
    while (remaining > 0 && emitting) {
      // The minimum length matters for looping: with a duration of 0 each step would be 0,
      // remaining would never shrink and the loop would not end.
      const float cycleLength = std::max(duration, 1e-4f);
      // A step stops at the cycle's end. With a looping duration of 1, time at 0.75 and 0.5 to
      // simulate, the first pass covers 0.25 and the second starts a new cycle with the other
      // 0.25.
      const float step = std::min(remaining, cycleLength - time);
      const float from = time;
      time += step;
      remaining -= step;
      int due = BurstsBetween(from, time, cycleStart);
      cycleStart = false;
      emitDebt += rateOverTime * step;
      // Fractions carry over so that the rate holds at any frame rate: 10 per second over 0.25
      // seconds makes 2.5, which emits 2 and keeps 0.5, and the next equal step emits 3.
      const float whole = std::floor(emitDebt);
      emitDebt -= whole;
      due += static_cast<int>(whole);
      Emit(due);
      if (time >= cycleLength) {
        if (looping) {
          time = 0;
          cycleStart = true;
        } else {
          time = cycleLength;
          emitting = false;
        }
      }
    }
  }
  if (playing && !emitting && particles.empty()) {
    // Cleared before the stop action runs, so the action happens once per run and a later Play is
    // not ignored.
    playing = false;
    Finished();
  }
}

void ParticleSystem::Finished() {
  switch (stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      // The stop action affects the whole game object, including its other components.
      GetGameObject()->SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Destroy(GetGameObject());
      break;
  }
}

bool ParticleSystem::CheckFields(JsonReadContext& context) const {
  // CollectDrawItems skips a system without a material, so its absence is reported here instead of
  // leaving the effect invisible. An unnamed material is identified by its shader.
  const Material* material = GetSharedMaterial().get();
  auto scope = context.Enter("materials");
  if (!material) return context.Fail("a particle system needs a material");
  if (!material->GetTexture("_MainTex")) {
    const std::string name = material->name.empty() ? material->ShaderName() : material->name;
    return context.Fail("material '" + name + "' has no \"_MainTex\" texture");
  }
  return true;
}

Vector3 ParticleSystem::WorldPosition(const Vector3& position) const {
  return simulationSpace == ParticleSimulationSpace::World
             ? position
             : GetTransform()->TransformPoint(position);
}

float ParticleSystem::DrawnSize(const Particle& p) const {
  // Age runs from 0 at birth to 1 at death: a lifetime of 4 with 1 left gives 0.75. A zero start
  // lifetime, possible through SetParticles, counts as fully aged and avoids the division.
  const float age = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
  const float factor = sizeOverLifetime.GetKeys().empty() ? 1 : sizeOverLifetime.Evaluate(age);
  return p.startSize * factor * MeanScale(GetTransform()->GetLossyScale());
}

Bounds ParticleSystem::GetBounds() const {
  if (particles.empty()) return Bounds(GetTransform()->GetPosition(), Vector3(0));
  Bounds bounds(WorldPosition(particles.front().position), Vector3(0));
  float largest = 0;
  for (const Particle& p : particles) {
    bounds.Encapsulate(WorldPosition(p.position));
    largest = std::max(largest, DrawnSize(p));
  }
  bounds.Expand(largest);
  return bounds;
}

void ParticleSystem::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) {
  const Material* material = GetSharedMaterial().get();
  if (particles.empty() || !material) return;
  const Transform* eye = camera.GetTransform();
  const Vector3 right = eye->Right();
  const Vector3 up = eye->Up();
  const Vector3 towardsEye = -eye->Forward();

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<uint32_t> triangles;
  // Blending needs the farthest quad drawn first; particles themselves stay in emission order.
  std::vector<std::pair<float, const Particle*>> order;
  order.reserve(particles.size());
  const Vector3 eyePosition = eye->GetPosition();
  for (const Particle& p : particles) {
    // This is depth along the view direction, not distance to the eye. The entries point into
    // particles, which must not change until the quads are built.
    order.emplace_back(glm::dot(WorldPosition(p.position) - eyePosition, -towardsEye), &p);
  }
  // A stable sort keeps quads of equal depth in emission order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });

  vertices.reserve(particles.size() * 4);
  for (const auto& [depth, particle] : order) {
    const Particle& p = *particle;
    const Vector3 centre = WorldPosition(p.position);
    const float half = DrawnSize(p) * 0.5f;
    const float age = p.startLifetime > 0 ? 1 - p.remainingLifetime / p.startLifetime : 1;
    const Color color = p.startColor * colorOverLifetime.Evaluate(age);
    const auto first = static_cast<uint32_t>(vertices.size());
    // Corner values also give the texture coordinates, -1 mapping to 0 and 1 to 1. The second quad
    // starts at vertex 4 and uses triangles 4, 5, 6 and 4, 6, 7.
    const Vector2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Vector2& c : corners) {
      vertices.push_back(centre + (right * c.x + up * c.y) * half);
      normals.push_back(towardsEye);
      colors.push_back(color);
      uvs.emplace_back(0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y);
    }
    // Clockwise as the camera sees it: left-bottom, left-top, right-top.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Mesh& mesh = quads.mesh;
  mesh.Clear();
  mesh.SetVertices(vertices);
  mesh.SetNormals(normals);
  mesh.SetColors(colors);
  mesh.SetUVs(0, std::span<const Vector2>(uvs));
  mesh.SetTriangles(triangles, 0);
  // The vertices are already in world space, so the matrix is the identity.
  out.push_back(DrawItem{&mesh, 0, Matrix4x4(1.0f), material, false, false, sortingOrder});
}

}  // namespace engine
