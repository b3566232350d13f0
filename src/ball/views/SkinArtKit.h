#pragma once

// What the skin designs share: colours, faces, particles and the usual placements. Internal to
// the skin art.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "src/ball/views/SkinMeshBuilder.h"

namespace game::skinart {

using engine::Color;
using engine::GameObject;
using engine::ProceduralMeshes;
using engine::Quat;
using engine::Vector2;
using engine::Vector3;
using Builder = SkinMeshBuilder;

inline const Vector3 UP(0, 1, 0);
inline const Vector3 FRONT(0, 0, 1);
inline const Vector3 SIDE(1, 0, 0);

inline constexpr float PI = 3.14159265358979f;
inline constexpr float R = SkinMeshBuilder::RADIUS;
// Body and core markings float this far over the tire, clear of its own markings.
inline constexpr float BODY_LIFT = 0.016f;

inline Color Hex(uint32_t rgb, float alpha = 1) {
  return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
               static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

inline Color Mix(const Color& a, const Color& b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t);
}

inline float Fract(float v) { return v - std::floor(v); }

// Polar angle from +y and azimuth from +z toward +x of a direction.
inline float Polar(const Vector3& d) { return std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.y))); }
inline float Azimuth(const Vector3& d) { return std::atan2(d.x, d.z); }

inline Vector3 Dir(float polarDegrees, float azimuthDegrees) {
  return SkinMeshBuilder::Direction(polarDegrees * PI / 180.0f, azimuthDegrees * PI / 180.0f);
}

// A new child object of a part, at a local position.
inline GameObject* Child(GameObject& parent, const std::string& name,
                         const Vector3& position = Vector3(0, 0, 0)) {
  GameObject* child = GameObject::Create(name, parent.GetScene());
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  child->GetTransform()->SetLocalPosition(position);
  return child;
}

// Two round eyes on the surface looking out along `front`, `apart` degrees between them.
inline void Eyes(Builder& b, const Vector3& front, float apart, float size, const Color& white,
                 const Color& pupil, float lift = BODY_LIFT, float lookUp = 0) {
  const Vector3 f = engine::Vec3::Normalize(front);
  const Vector3 side = engine::Vec3::Normalize(engine::Vec3::Cross(Vector3(0, 1, 0), f));
  for (float s : {-1.0f, 1.0f}) {
    const float half = apart * 0.5f * PI / 180.0f;
    Vector3 d = f * std::cos(half) + side * (s * std::sin(half));
    d = engine::Vec3::Normalize(d + Vector3(0, 0.18f, 0));
    b.Disc(d, size, white, 20, lift);
    const Vector3 look = engine::Vec3::Normalize(d + f * 0.05f + Vector3(0, lookUp, 0));
    b.Disc(look, size * 0.5f, pupil, 16, lift + 0.004f);
  }
}

// A burst of particles rising from the object, for fuses, flames and wisps.
inline engine::ParticleSystem* Particles(GameObject& object, const Color& from, const Color& to,
                                         float rate, float lifetime, float speed, float size,
                                         bool additive) {
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  particles->SetSharedMaterial(SkinMeshBuilder::ParticleMaterial(additive));
  particles->rateOverTime = rate;
  particles->startLifetime = engine::FloatRange(lifetime * 0.6f, lifetime);
  particles->startSpeed = engine::FloatRange(speed * 0.5f, speed);
  particles->startSize = engine::FloatRange(size * 0.6f, size);
  particles->startColor = Color::WHITE;
  particles->shape = engine::ParticleShape::Cone;
  particles->shapeRadius = 0.03f;
  particles->shapeAngle = 20;
  particles->maxParticles = 60;
  particles->simulationSpace = engine::ParticleSimulationSpace::World;
  particles->colorOverLifetime = engine::Gradient({{0, from}, {1, to}});
  particles->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
  // Particles fly along the system's +z: up from the ball.
  object.GetTransform()->SetLocalRotation(engine::Quat::Euler(-90, 0, 0));
  return particles;
}

// Every design fills the part roots it has art for; the others stay empty.
using PartBuilder = void (*)(GameObject& root);

struct Design {
  const char* folder;
  PartBuilder tire;
  PartBuilder body;
  PartBuilder core;
};

}  // namespace game::skinart
