#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Helpers on Vector2 (+y up, +x right; angles in degrees).
class Vec2 {
 public:
  static constexpr Vector2 ZERO{0.0f, 0.0f};
  static constexpr Vector2 ONE{1.0f, 1.0f};
  static constexpr Vector2 UP{0.0f, 1.0f};
  static constexpr Vector2 DOWN{0.0f, -1.0f};
  static constexpr Vector2 LEFT{-1.0f, 0.0f};
  static constexpr Vector2 RIGHT{1.0f, 0.0f};

  static float Magnitude(const Vector2& v);
  static float SqrMagnitude(const Vector2& v);
  // Vectors of length <= 1e-5 normalise to zero rather than to noise.
  static Vector2 Normalize(const Vector2& v);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  static float Dot(const Vector2& a, const Vector2& b);
  static float Distance(const Vector2& a, const Vector2& b);

  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when the turn from -> to is counter-clockwise.
  static float SignedAngle(const Vector2& from, const Vector2& to);

  // Zero when onNormal is (nearly) zero.
  static Vector2 Project(const Vector2& v, const Vector2& onNormal);
  static Vector2 ProjectOnPlane(const Vector2& v, const Vector2& planeNormal);
  // Mirror of direction about a unit normal.
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);

  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  // Vector form of Mathf::SmoothDamp: maxSpeed caps the speed, no overshoot past target.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  static Vector2 Scale(const Vector2& a, const Vector2& b);
  static Vector2 Min(const Vector2& a, const Vector2& b);
  static Vector2 Max(const Vector2& a, const Vector2& b);
  // Squared distance below 1e-10.
  static bool Equal(const Vector2& a, const Vector2& b);
};

}  // namespace engine
