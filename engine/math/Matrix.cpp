/*
 * Builds transform matrices from position, rotation and scale, applies them, and takes them apart
 * again. GetRotation and GetLossyScale share the Mirrors test, and both must put the flip on x for
 * their results to recombine into the same matrix.
 */
#include "engine/math/Matrix.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
namespace {

// Negative when an odd number of axes is flipped. Which axis it was cannot be recovered: scale (1,
// -1, 1) reads back as (-1, 1, 1) with a half turn about z.
bool Mirrors(const Matrix4x4& m) { return glm::determinant(glm::mat3(m)) < 0.0f; }

}  // namespace

Matrix4x4 Matrix::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  glm::mat3 r = glm::mat3_cast(Quat::Normalize(rotation));
  Matrix4x4 m(1.0f);
  // Scaling the rotation's columns equals rotation * scale without a full matrix product.
  m[0] = Vector4(r[0] * scale.x, 0.0f);
  m[1] = Vector4(r[1] * scale.y, 0.0f);
  m[2] = Vector4(r[2] * scale.z, 0.0f);
  m[3] = Vector4(position, 1.0f);
  return m;
}

Vector3 Matrix::MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
  Vector4 p = m * Vector4(point, 1.0f);
  return Vector3(p) / p.w;
}

Vector3 Matrix::MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
  return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z +
         Vector3(m[3]);
}

Vector3 Matrix::MultiplyVector(const Matrix4x4& m, const Vector3& vector) {
  return Vector3(m[0]) * vector.x + Vector3(m[1]) * vector.y + Vector3(m[2]) * vector.z;
}

Matrix4x4 Matrix::Inverse(const Matrix4x4& m) {
  // Catches only a determinant of exactly 0, which the inverse would divide by.
  if (glm::determinant(m) == 0.0f) return Matrix4x4(0.0f);
  return glm::inverse(m);
}

Vector3 Matrix::GetPosition(const Matrix4x4& m) { return Vector3(m[3]); }

Quaternion Matrix::GetRotation(const Matrix4x4& m) {
  Vector3 x = Vec3::Normalize(Vector3(m[0]));
  Vector3 y = Vec3::Normalize(Vector3(m[1]));
  Vector3 z = Vec3::Normalize(Vector3(m[2]));
  if (Mirrors(m)) x = -x;  // the mirror lives in the negative x scale
  // The cross products run in cyclic order so a rebuilt axis keeps the basis right-handed, as the
  // quaternion conversion needs. With two axes missing they yield zero and the identity is
  // returned.
  if (z == Vec3::ZERO) z = Vec3::Normalize(Vec3::Cross(x, y));
  if (y == Vec3::ZERO) y = Vec3::Normalize(Vec3::Cross(z, x));
  if (x == Vec3::ZERO) x = Vec3::Normalize(Vec3::Cross(y, z));
  if (x == Vec3::ZERO || y == Vec3::ZERO || z == Vec3::ZERO) return Quat::IDENTITY;
  return Quat::Normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vector3 Matrix::GetLossyScale(const Matrix4x4& m) {
  Vector3 scale(Vec3::Magnitude(Vector3(m[0])), Vec3::Magnitude(Vector3(m[1])),
                Vec3::Magnitude(Vector3(m[2])));
  if (Mirrors(m)) scale.x = -scale.x;
  return scale;
}

}  // namespace engine
