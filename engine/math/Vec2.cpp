#include "engine/math/Vec2.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Below this product of lengths an angle between two vectors means nothing.
constexpr float ANGLE_EPSILON = 1e-15f;

}  // namespace

float Vec2::Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }

float Vec2::SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }

Vector2 Vec2::Normalize(const Vector2& v) {
  float length = Magnitude(v);
  return length > 1e-5f ? v / length : ZERO;
}

Vector2 Vec2::ClampMagnitude(const Vector2& v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

float Vec2::Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

float Vec2::Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }

float Vec2::Angle(const Vector2& from, const Vector2& to) {
  if (std::sqrt(SqrMagnitude(from) * SqrMagnitude(to)) < ANGLE_EPSILON) return 0.0f;
  float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::RAD2DEG;
}

float Vec2::SignedAngle(const Vector2& from, const Vector2& to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vec2::Project(const Vector2& v, const Vector2& onNormal) {
  float sqr = SqrMagnitude(onNormal);
  if (sqr < ANGLE_EPSILON) return ZERO;
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector2 Vec2::ProjectOnPlane(const Vector2& v, const Vector2& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector2 Vec2::Reflect(const Vector2& direction, const Vector2& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vec2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 delta = target - current;
  float sqr = SqrMagnitude(delta);
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

Vector2 Vec2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vec2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector2 Vec2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                         float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector2 limitedTarget = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = limitedTarget + (change + temp) * decay;
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    currentVelocity = ZERO;
  }
  return output;
}

Vector2 Vec2::Scale(const Vector2& a, const Vector2& b) { return a * b; }

Vector2 Vec2::Min(const Vector2& a, const Vector2& b) { return glm::min(a, b); }

Vector2 Vec2::Max(const Vector2& a, const Vector2& b) { return glm::max(a, b); }

bool Vec2::Equal(const Vector2& a, const Vector2& b) { return SqrMagnitude(a - b) < 1e-10f; }

}  // namespace engine
