/*
 * Stateless templates in which Dot is the base: lengths come from it, and normalising, projecting,
 * clamping and comparing build on those. SmoothDamp carries motion between calls through the
 * caller's velocity.
 */
#pragma once

#include <cmath>

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

// The operations Vec2 and Vec3 share, written once for any dimension. Sums run over the components
// in order so the results match the written-out x, y, z forms bit for bit.
namespace engine::detail {

template <glm::length_t L>
using Vec = glm::vec<L, float>;

// Below this product of lengths an angle between two vectors means nothing.
inline constexpr float ANGLE_EPSILON = 1e-15f;

template <glm::length_t L>
float Dot(const Vec<L>& a, const Vec<L>& b) {
  float sum = a[0] * b[0];
  for (glm::length_t i = 1; i < L; ++i) sum += a[i] * b[i];
  return sum;
}

template <glm::length_t L>
float SqrMagnitude(const Vec<L>& v) {
  return Dot(v, v);
}

template <glm::length_t L>
float Magnitude(const Vec<L>& v) {
  return std::sqrt(SqrMagnitude(v));
}

// A NaN length also fails the test and gives zero.
template <glm::length_t L>
Vec<L> Normalize(const Vec<L>& v) {
  float length = Magnitude(v);
  return length > 1e-5f ? v / length : Vec<L>(0.0f);
}

// (3, 4) limited to 2 is scaled by 2 / 5 to (1.2, 1.6). A zero vector returns early, so the root
// is not zero.
template <glm::length_t L>
Vec<L> ClampMagnitude(const Vec<L>& v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

template <glm::length_t L>
float Distance(const Vec<L>& a, const Vec<L>& b) {
  return Magnitude(a - b);
}

// Dividing by the squared length means onNormal need not be unit: (2, 3) onto (4, 0) gives 8 / 16
// of it, (2, 0).
template <glm::length_t L>
Vec<L> Project(const Vec<L>& v, const Vec<L>& onNormal) {
  float sqr = SqrMagnitude(onNormal);
  if (sqr < ANGLE_EPSILON) return Vec<L>(0.0f);
  return onNormal * (Dot(v, onNormal) / sqr);
}

template <glm::length_t L>
Vec<L> ProjectOnPlane(const Vec<L>& v, const Vec<L>& planeNormal) {
  return v - Project(v, planeNormal);
}

template <glm::length_t L>
Vec<L> Reflect(const Vec<L>& direction, const Vec<L>& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

template <glm::length_t L>
Vec<L> MoveTowards(const Vec<L>& current, const Vec<L>& target, float maxDistanceDelta) {
  Vec<L> delta = target - current;
  float sqr = SqrMagnitude(delta);
  // The zero test avoids dividing by zero below. A negative step skips the arrival test and moves
  // away from target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

template <glm::length_t L>
Vec<L> LerpUnclamped(const Vec<L>& a, const Vec<L>& b, float t) {
  return a + (b - a) * t;
}

template <glm::length_t L>
Vec<L> Lerp(const Vec<L>& a, const Vec<L>& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Critically damped spring step towards target.
template <glm::length_t L>
Vec<L> SmoothDamp(const Vec<L>& current, const Vec<L>& target, Vec<L>& currentVelocity,
                  float smoothTime, float maxSpeed, float deltaTime) {
  // Also catches NaN; the velocity is left as it was.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x): a smoothTime of 0.5 and deltaTime of 0.1 give x = 0.4 and decay 0.670.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Shortening the offset caps the speed.
  Vec<L> change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vec<L> limitedTarget = current - change;
  Vec<L> temp = (currentVelocity + omega * change) * deltaTime;
  // temp must be computed from the old velocity first.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vec<L> output = limitedTarget + (change + temp) * decay;
  // Positive once output lies beyond target as seen from current.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    currentVelocity = Vec<L>(0.0f);
  }
  return output;
}

template <glm::length_t L>
bool Equal(const Vec<L>& a, const Vec<L>& b) {
  return SqrMagnitude(a - b) < 1e-10f;
}

}  // namespace engine::detail
