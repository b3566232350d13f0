#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

Vector3 AnyPerpendicular(const Vector3& unit) {
  Vector3 helper = std::fabs(unit.x) < 0.9f ? Vec3::RIGHT : Vec3::UP;
  return Vec3::Normalize(glm::cross(unit, helper));
}

float FoldDegrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  float folded = static_cast<float>(degrees);
  // Adding zero turns -0 into +0; the float rounding can reach 360 itself.
  return folded >= 360.0f ? 0.0f : folded + 0.0f;
}

}  // namespace

Quaternion Quat::Euler(float x, float y, float z) {
  float hx = x * Mathf::DEG2RAD * 0.5f;
  float hy = y * Mathf::DEG2RAD * 0.5f;
  float hz = z * Mathf::DEG2RAD * 0.5f;
  Quaternion qx(std::cos(hx), std::sin(hx), 0.0f, 0.0f);
  Quaternion qy(std::cos(hy), 0.0f, std::sin(hy), 0.0f);
  Quaternion qz(std::cos(hz), 0.0f, 0.0f, std::sin(hz));
  return qy * qx * qz;
}

Quaternion Quat::Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quat::EulerAngles(const Quaternion& q) {
  // With half angles p (x), b (y), c (z) of q = Ry * Rx * Rz:
  //   w + x = (cos p + sin p) cos(b - c)    y - z = (cos p + sin p) sin(b - c)
  //   w - x = (cos p - sin p) cos(b + c)    y + z = (cos p - sin p) sin(b + c)
  // Reading the half-angle sums from these stays well conditioned right up to the poles, where
  // one of the two pairs vanishes and leaves only the sum or the difference defined. Scale does
  // not matter, so q need not be unit length.
  double w = q.w, x = q.x, y = q.y, z = q.z;
  double sumRadius = std::hypot(w + x, y - z);         // |cos p + sin p|
  double differenceRadius = std::hypot(w - x, y + z);  // |cos p - sin p|
  double halfDifference = std::atan2(y - z, w + x);    // (b - c) in half angles
  double halfSum = std::atan2(y + z, w - x);           // (b + c) in half angles
  double total = std::hypot(sumRadius, differenceRadius);
  // At a pole the undefined one is chosen so that z comes out 0.
  if (differenceRadius < 1e-6 * total) halfSum = halfDifference;
  if (sumRadius < 1e-6 * total) halfDifference = halfSum;
  double pitch = std::atan2(sumRadius * sumRadius - differenceRadius * differenceRadius,
                            2.0 * sumRadius * differenceRadius);
  return Vector3(FoldDegrees(pitch), FoldDegrees(halfSum + halfDifference),
                 FoldDegrees(halfSum - halfDifference));
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 unit = Vec3::Normalize(axis);
  if (unit == Vec3::ZERO) return IDENTITY;
  float halfAngle = degrees * Mathf::DEG2RAD * 0.5f;
  float s = std::sin(halfAngle);
  return Quaternion(std::cos(halfAngle), unit.x * s, unit.y * s, unit.z * s);
}

void Quat::ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
  Quaternion unit = Normalize(q);
  Vector3 v(unit.x, unit.y, unit.z);
  float sine = Vec3::Magnitude(v);
  degrees = 2.0f * std::atan2(sine, unit.w) * Mathf::RAD2DEG;
  axis = sine > 1e-7f ? v / sine : Vec3::RIGHT;
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 z = Vec3::Normalize(forward);
  if (z == Vec3::ZERO) {
    Log::Info("[Quat] Look rotation viewing vector is zero");
    return IDENTITY;
  }
  Vector3 x = glm::cross(Vec3::Normalize(up), z);
  float xLength = Vec3::Magnitude(x);
  if (xLength < 1e-6f) return FromToRotation(Vec3::FORWARD, z);
  x /= xLength;
  Vector3 y = glm::cross(z, x);
  return Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Vec3::Normalize(from);
  Vector3 b = Vec3::Normalize(to);
  if (a == Vec3::ZERO || b == Vec3::ZERO) return IDENTITY;
  float cosine = Vec3::Dot(a, b);
  if (cosine < -1.0f + 1e-6f) {
    Vector3 axis = AnyPerpendicular(a);  // opposite: half a turn about any perpendicular axis
    return Quaternion(0.0f, axis.x, axis.y, axis.z);
  }
  Vector3 c = glm::cross(a, b);
  return Normalize(Quaternion(1.0f + cosine, c.x, c.y, c.z));
}

Quaternion Quat::Inverse(const Quaternion& q) { return glm::inverse(q); }

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
  if (Equal(a, b)) return 0.0f;
  Quaternion r = glm::conjugate(a) * b;
  float sine = Vec3::Magnitude(Vector3(r.x, r.y, r.z));
  return 2.0f * std::atan2(sine, std::fabs(r.w)) * Mathf::RAD2DEG;
}

float Quat::Dot(const Quaternion& a, const Quaternion& b) {
  return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

Quaternion Quat::Normalize(const Quaternion& q) {
  float length = std::sqrt(Dot(q, q));
  if (!(length > 1e-15f)) return IDENTITY;
  return Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  Quaternion target = Dot(a, b) < 0.0f ? -b : b;
  return Normalize(a * (1.0f - t) + target * t);
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion from = Normalize(a);
  Quaternion to = Normalize(b);
  float cosine = Dot(from, to);
  if (cosine < 0.0f) {
    to = -to;
    cosine = -cosine;
  }
  // Nearly the same rotation: the sine weights are 0/0 there and linear is exact enough.
  if (cosine > 1.0f - 1e-6f) return Normalize(from + (to - from) * t);
  float angle = std::acos(cosine);
  float sine = std::sin(angle);
  float weightFrom = std::sin((1.0f - t) * angle) / sine;
  float weightTo = std::sin(t * angle) / sine;
  return Normalize(from * weightFrom + to * weightTo);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

bool Quat::Equal(const Quaternion& a, const Quaternion& b) {
  return std::fabs(Dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace engine
