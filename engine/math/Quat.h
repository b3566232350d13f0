#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Vec3.h"

namespace engine {

// Rotations. In a product a * b, b acts first; q * v rotates v. A positive turn about +y takes
// +z towards +x. Angles are degrees.
class Quat {
 public:
  static constexpr Quaternion IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

  // Euler angles about fixed axes applied z first, then x, then y: Ry * Rx * Rz. Positive x
  // pitches +z down towards -y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& degrees);
  // The inverse of Euler with each angle folded into [0, 360). At the poles (x = 90 or 270) y and
  // z turn about the same axis; the whole turn is then reported in y and z is 0.
  static Vector3 EulerAngles(const Quaternion& q);

  // Turn of degrees about axis (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Degrees in [0, 360] and a unit axis; the identity reports 0 about +x.
  static void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

  // Rotation whose +z points along forward and whose +y lies in the plane of forward and up.
  // A zero forward gives identity (and an info line); a forward parallel to up gives the
  // smallest turn from +z onto forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::UP);
  // Smallest turn taking direction from onto direction to; identity when either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static Quaternion Inverse(const Quaternion& q);
  // Angle in degrees between two rotations, [0, 180]; 0 when they are Equal.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b);
  // Unit length; identity for a zero quaternion.
  static Quaternion Normalize(const Quaternion& q);

  // Interpolations take the short way round and return unit quaternions; t clamped unless said.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegrees, never past to.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

  // Same rotation (q and -q included): |dot| > 1 - 1e-6 for unit quaternions.
  static bool Equal(const Quaternion& a, const Quaternion& b);
};

}  // namespace engine
