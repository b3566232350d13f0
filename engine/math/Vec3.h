#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Helpers on Vector3 with the game's conventions (+y up, +z forward, +x right; angles in degrees).
class Vec3 {
 public:
  static constexpr Vector3 ZERO{0.0f, 0.0f, 0.0f};
  static constexpr Vector3 ONE{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 UP{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 DOWN{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 LEFT{-1.0f, 0.0f, 0.0f};
  static constexpr Vector3 RIGHT{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 FORWARD{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 BACK{0.0f, 0.0f, -1.0f};

  static float Magnitude(const Vector3& v);
  static float SqrMagnitude(const Vector3& v);
  // Vectors of length <= 1e-5 normalise to zero rather than to noise.
  static Vector3 Normalize(const Vector3& v);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static float Dot(const Vector3& a, const Vector3& b);
  static Vector3 Cross(const Vector3& a, const Vector3& b);
  static float Distance(const Vector3& a, const Vector3& b);

  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle with the sign of the turn from -> to seen about axis.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  // Mirror of direction about a unit normal.
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);

  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Turns the direction at a steady angular rate and interpolates the length linearly; t clamped.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  // Vector form of Mathf::SmoothDamp: maxSpeed caps the speed, no overshoot past target.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  static Vector3 Scale(const Vector3& a, const Vector3& b);
  static Vector3 Min(const Vector3& a, const Vector3& b);
  static Vector3 Max(const Vector3& a, const Vector3& b);
  // Squared distance below 1e-10.
  static bool Equal(const Vector3& a, const Vector3& b);
};

}  // namespace engine
