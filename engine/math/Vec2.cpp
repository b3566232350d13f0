/*
 * Gives Vector2 its named operations, mostly by forwarding to the dimension-independent templates
 * in VectorOps.h. The angle functions are written out here because in 2D the cross product is a
 * single number whose sign tells the direction of the turn. No state is kept between calls.
 */
#include "engine/math/Vec2.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace engine {

float Vec2::Magnitude(const Vector2& v) { return detail::Magnitude(v); }

float Vec2::SqrMagnitude(const Vector2& v) { return detail::SqrMagnitude(v); }

Vector2 Vec2::Normalize(const Vector2& v) { return detail::Normalize(v); }

Vector2 Vec2::ClampMagnitude(const Vector2& v, float maxLength) {
  return detail::ClampMagnitude(v, maxLength);
}

float Vec2::Dot(const Vector2& a, const Vector2& b) { return detail::Dot(a, b); }

float Vec2::Distance(const Vector2& a, const Vector2& b) { return detail::Distance(a, b); }

float Vec2::Angle(const Vector2& from, const Vector2& to) {
  // The root of the product of squared lengths is the product of the lengths, found with one
  // square root.
  if (std::sqrt(SqrMagnitude(from) * SqrMagnitude(to)) < detail::ANGLE_EPSILON) return 0.0f;
  float cross = from.x * to.y - from.y * to.x;
  // atan2 needs no unit vectors, since both arguments carry the same length factor. From (1, 0) to
  // (0, 3) the cross is 3 and the dot 0, giving 90.
  return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::RAD2DEG;
}

float Vec2::SignedAngle(const Vector2& from, const Vector2& to) {
  // From (0, 1) to (1, 0) the cross is -1, so the result is -90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vec2::Project(const Vector2& v, const Vector2& onNormal) {
  return detail::Project(v, onNormal);
}

Vector2 Vec2::ProjectOnPlane(const Vector2& v, const Vector2& planeNormal) {
  return detail::ProjectOnPlane(v, planeNormal);
}

Vector2 Vec2::Reflect(const Vector2& direction, const Vector2& normal) {
  return detail::Reflect(direction, normal);
}

Vector2 Vec2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vec2::Lerp(const Vector2& a, const Vector2& b, float t) { return detail::Lerp(a, b, t); }

Vector2 Vec2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return detail::LerpUnclamped(a, b, t);
}

// The caller keeps currentVelocity between calls; it is read and rewritten here.
Vector2 Vec2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                         float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Vec2::Scale(const Vector2& a, const Vector2& b) { return a * b; }

Vector2 Vec2::Min(const Vector2& a, const Vector2& b) { return glm::min(a, b); }

Vector2 Vec2::Max(const Vector2& a, const Vector2& b) { return glm::max(a, b); }

bool Vec2::Equal(const Vector2& a, const Vector2& b) { return detail::Equal(a, b); }

}  // namespace engine
