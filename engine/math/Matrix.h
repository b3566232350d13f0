#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Helpers on Matrix4x4 (column-major, column vectors: m * p).
class Matrix {
 public:
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  // Full transform with the projective divide by w.
  static Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
  // Affine transform: ignores the bottom row. Faster and what TRS matrices need.
  static Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
  // Upper 3x3 only: no translation.
  static Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);

  // The all-zero matrix when m is singular.
  static Matrix4x4 Inverse(const Matrix4x4& m);

  // Decomposition of a TRS matrix. The scale is lossy: the column lengths, with x negated when
  // the matrix mirrors; shear from non-uniform parent scale is dropped. Rotation is what remains
  // with the scale divided out (a zero-scale axis is rebuilt from the other two when possible,
  // identity otherwise).
  static Vector3 GetPosition(const Matrix4x4& m);
  static Quaternion GetRotation(const Matrix4x4& m);
  static Vector3 GetLossyScale(const Matrix4x4& m);
};

}  // namespace engine
