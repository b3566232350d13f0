/*
 * Gives Vector3 its named operations, mostly by forwarding to the templates in VectorOps.h. What
 * needs a 3D cross product or a turning plane is written here: Angle, SignedAngle and Slerp. Slerp
 * falls back on AnyPerpendicular when its two directions do not define a plane.
 */
#include "engine/math/Vec3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace engine {
namespace {

// The helper must not be nearly parallel to unit, or the cross product would shrink towards zero.
// (1, 0, 0) therefore takes UP and other directions far enough from the x axis take RIGHT.
Vector3 AnyPerpendicular(const Vector3& unit) {
  Vector3 helper = std::fabs(unit.x) < 0.9f ? Vec3::RIGHT : Vec3::UP;
  return Vec3::Normalize(glm::cross(unit, helper));
}

}  // namespace

float Vec3::Magnitude(const Vector3& v) { return detail::Magnitude(v); }

float Vec3::SqrMagnitude(const Vector3& v) { return detail::SqrMagnitude(v); }

Vector3 Vec3::Normalize(const Vector3& v) { return detail::Normalize(v); }

Vector3 Vec3::ClampMagnitude(const Vector3& v, float maxLength) {
  return detail::ClampMagnitude(v, maxLength);
}

float Vec3::Dot(const Vector3& a, const Vector3& b) { return detail::Dot(a, b); }

Vector3 Vec3::Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

float Vec3::Distance(const Vector3& a, const Vector3& b) { return detail::Distance(a, b); }

float Vec3::Angle(const Vector3& from, const Vector3& to) {
  if (std::sqrt(SqrMagnitude(from) * SqrMagnitude(to)) < detail::ANGLE_EPSILON) return 0.0f;
  // atan2 keeps precision near 0 and 180 degrees where acos of the dot product does not.
  return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Mathf::RAD2DEG;
}

// Just the sign of the dot with axis matters, so axis need not be unit length.
float Vec3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vec3::Project(const Vector3& v, const Vector3& onNormal) {
  return detail::Project(v, onNormal);
}

Vector3 Vec3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return detail::ProjectOnPlane(v, planeNormal);
}

Vector3 Vec3::Reflect(const Vector3& direction, const Vector3& normal) {
  return detail::Reflect(direction, normal);
}

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vec3::Lerp(const Vector3& a, const Vector3& b, float t) { return detail::Lerp(a, b, t); }

Vector3 Vec3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return detail::LerpUnclamped(a, b, t);
}

// From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3 and the turn 45 degrees, giving about
// (2.12, 2.12, 0).
Vector3 Vec3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float lengthA = Magnitude(a);
  float lengthB = Magnitude(b);
  // A vector this short has no usable direction, so the blend is a straight line.
  if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / lengthA;
  Vector3 dirB = b / lengthB;
  float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  float cosine = Dot(dirA, dirB);
  // Turn dirA within the plane it spans with dirB, towards the part of dirB perpendicular to it.
  Vector3 perpendicular = dirB - dirA * cosine;
  float sine = Magnitude(perpendicular);
  // Taken before perpendicular is replaced below; for opposite directions it comes out near pi.
  float angle = std::atan2(sine, cosine);
  // Dividing by so small a sine would blow up rounding noise. Same directions need no turn, just
  // the new length.
  if (sine < 1e-6f) {
    if (cosine > 0.0f) return dirA * length;
    perpendicular = AnyPerpendicular(dirA);  // opposite directions: any plane will do
  } else {
    perpendicular /= sine;
  }
  float turned = angle * t;
  return (dirA * std::cos(turned) + perpendicular * std::sin(turned)) * length;
}

Vector3 Vec3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                         float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vec3::Scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector3 Vec3::Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }

Vector3 Vec3::Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }

bool Vec3::Equal(const Vector3& a, const Vector3& b) { return detail::Equal(a, b); }

}  // namespace engine
