/*
 * Implements a position-plus-rotation value that can be turned, blended and used as a local space.
 * The point and direction calls go through localToWorldMatrix, which rebuilds the matrix from the
 * current fields, so changing position or rotation needs no refresh call. Whole poses are mapped
 * as one point and two axes, which FromAxes puts together again as a pose.
 */
#include "src/foundation/OrientedPoint.h"

#include <limits>

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/primitives/Primitives.h"

namespace game {

namespace {

using engine::Matrix;
using engine::Quat;
using engine::Vec3;
using engine::Vector3;

std::string VectorText(const Vector3& v) {
  return engine::Text::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

// Built from the two directions the way a pose is built from a blank one: forward first with the
// world up as hint, then the up turns it about that forward.
OrientedPoint FromAxes(const Vector3& position, const Vector3& forward, const Vector3& up) {
  OrientedPoint result(position, Quat::IDENTITY);
  result.SetForward(forward);
  // SetUp takes its forward from the rotation set just above, so the mapped forward is kept and
  // the up only settles the roll around it.
  result.SetUp(up);
  result._localToWorldMatrix = engine::Matrix4x4(0.0f);
  return result;
}

}  // namespace

OrientedPoint::OrientedPoint(const Vector3& position, const engine::Quaternion& rotation)
    : position(position), rotation(rotation) {}

OrientedPoint::OrientedPoint(const engine::Transform& transform)
    : position(transform.GetPosition()), rotation(transform.GetRotation()) {}

OrientedPoint::OrientedPoint(const OrientedPoint& point)
    : position(point.position), rotation(point.rotation) {}

OrientedPoint& OrientedPoint::operator=(const OrientedPoint& point) {
  position = point.position;
  rotation = point.rotation;
  _localToWorldMatrix = engine::Matrix4x4(0.0f);
  return *this;
}

const OrientedPoint& OrientedPoint::zero() {
  static const OrientedPoint pose(Vec3::ZERO, Quat::IDENTITY);
  return pose;
}

// The marker pose sits at the largest finite float on each axis. It is built on the first call and
// shared by reference afterwards.
const OrientedPoint& OrientedPoint::none() {
  constexpr float big = std::numeric_limits<float>::max();
  static const OrientedPoint pose(Vector3(big, big, big), Quat::IDENTITY);
  return pose;
}

// In effect an exact match on position: floats this large lie about 2e31 apart, so even the
// nearest other value squares to infinity, and only the marker itself gives 0. The w test also
// turns down a marker position combined with a rotation away from identity.
bool OrientedPoint::isNone() const {
  return Vec3::SqrMagnitude(position - none().position) < 1e-10f && rotation.w > 0.999999f;
}

Vector3 OrientedPoint::forward() const { return rotation * Vec3::FORWARD; }

Vector3 OrientedPoint::up() const { return rotation * Vec3::UP; }

void OrientedPoint::SetForward(const Vector3& direction) {
  rotation = Quat::LookRotation(direction, up());
}

void OrientedPoint::SetUp(const Vector3& direction) {
  rotation = Quat::LookRotation(forward(), direction);
}

// The reference points into this pose, so it must not outlive it, and the next transform call
// writes the matrix again. With unit scale the matrix only turns and shifts, so lengths are kept
// in both directions.
const engine::Matrix4x4& OrientedPoint::localToWorldMatrix() const {
  _localToWorldMatrix = Matrix::TRS(position, rotation, Vec3::ONE);
  return _localToWorldMatrix;
}

Vector3 OrientedPoint::TransformPoint(const Vector3& point) const {
  return Matrix::MultiplyPoint3x4(localToWorldMatrix(), point);
}

// MultiplyVector leaves the translation out. For a pose at (10, 0, 0) with identity rotation, the
// direction (1, 0, 0) stays as it is, while TransformPoint moves the point (1, 0, 0) to (11, 0,
// 0).
Vector3 OrientedPoint::TransformDirection(const Vector3& direction) const {
  return Matrix::MultiplyVector(localToWorldMatrix(), direction);
}

Vector3 OrientedPoint::InverseTransformPoint(const Vector3& point) const {
  return Matrix::MultiplyPoint3x4(Matrix::Inverse(localToWorldMatrix()), point);
}

Vector3 OrientedPoint::InverseTransformDirection(const Vector3& direction) const {
  return Matrix::MultiplyVector(Matrix::Inverse(localToWorldMatrix()), direction);
}

// Reads the argument as a child pose local to this one and returns it in world space.
OrientedPoint OrientedPoint::TransformOrientedPoint(const OrientedPoint& orientedPoint) const {
  return FromAxes(TransformPoint(orientedPoint.position),
                  TransformDirection(orientedPoint.forward()),
                  TransformDirection(orientedPoint.up()));
}

// The way back from TransformOrientedPoint: with this pose at (10, 0, 0) and identity rotation, a
// world pose at (11, 0, 0) becomes (1, 0, 0).
OrientedPoint OrientedPoint::InverseTransformOrientedPoint(
    const OrientedPoint& orientedPoint) const {
  return FromAxes(InverseTransformPoint(orientedPoint.position),
                  InverseTransformDirection(orientedPoint.forward()),
                  InverseTransformDirection(orientedPoint.up()));
}

OrientedPoint OrientedPoint::Lerp(const OrientedPoint& pointA, const OrientedPoint& pointB, float t,
                                  bool slerp) {
  // The early returns keep the blend from running past either end. Inside the range, x values 0
  // and 10 with t = 0.25 give 2.5.
  if (t < 0.0f) return OrientedPoint(pointA.position, pointA.rotation);
  if (t > 1.0f) return OrientedPoint(pointB.position, pointB.rotation);
  const Vector3 position = pointA.position + (pointB.position - pointA.position) * t;
  const engine::Quaternion rotation = slerp ? Quat::Slerp(pointA.rotation, pointB.rotation, t)
                                            : Quat::Lerp(pointA.rotation, pointB.rotation, t);
  return OrientedPoint(position, rotation);
}

std::string OrientedPoint::ToString() const {
  return "[OrientedPoint: position=" + VectorText(position) +
         ", eulerAngles=" + VectorText(Quat::EulerAngles(rotation)) + "]";
}

void OrientedPoint::Debug_ShowInWorld(std::string_view name) const {
  engine::GameObject* sphere = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
  sphere->SetName(std::string(name));
  // The collider goes before the sphere is moved, so it is never present at the pose itself.
  engine::DestroyImmediate(sphere->GetComponent<engine::SphereCollider>());
  sphere->GetTransform()->SetPositionAndRotation(position, rotation);
}

}  // namespace game
