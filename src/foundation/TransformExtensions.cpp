/*
 * Resets a transform, converts points between its space and the world without scale, and
 * overwrites single components of its position, rotation or scale. The component setters all hand
 * an axis number and a getter and setter pair to one shared template, which reads the whole
 * vector, changes one entry and writes it back. No state is kept between calls.
 */
#include "src/foundation/TransformExtensions.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace game {

namespace {

using engine::Transform;
using engine::Vector3;

// Get and Set are pointers to Transform member functions and must name the same property in the
// same space: a world getter paired with a local setter would misplace an object under a moved
// parent. The axis is 0 for x, 1 for y and 2 for z.
template <class Get, class Set>
void SetComponent(Transform& transform, int axis, float value, Get get, Set set) {
  // The edit is made on a copy and reaches the transform only through the setter: (2, 3, 4) with
  // axis 0 and value 5 is written back as (5, 3, 4).
  Vector3 v = (transform.*get)();
  v[axis] = value;
  (transform.*set)(v);
}

}  // namespace

// The values are local, so a child lands on its parent's pose, not at the world origin.
void TransformExtensions::Reset_(Transform& transform) {
  transform.SetLocalPosition(engine::Vec3::ZERO);
  transform.SetLocalRotation(engine::Quat::IDENTITY);
  transform.SetLocalScale(engine::Vec3::ONE);
}

Vector3 TransformExtensions::TransformPointUnscaled_(const Transform& transform,
                                                     const Vector3& position) {
  // Rotates first, then moves: at position (10, 0, 0) without rotation, (1, 2, 3) becomes (11, 2,
  // 3) whatever the scale.
  return transform.GetRotation() * position + transform.GetPosition();
}

Vector3 TransformExtensions::InverseTransformPointUnscaled_(const Transform& transform,
                                                            const Vector3& position) {
  // Takes the offset off before turning back, the reverse of the order above.
  return engine::Quat::Inverse(transform.GetRotation()) * (position - transform.GetPosition());
}

void TransformExtensions::SetPositionX_(Transform& transform, float value) {
  SetComponent(transform, 0, value, &Transform::GetPosition, &Transform::SetPosition);
}
void TransformExtensions::SetPositionY_(Transform& transform, float value) {
  SetComponent(transform, 1, value, &Transform::GetPosition, &Transform::SetPosition);
}
void TransformExtensions::SetPositionZ_(Transform& transform, float value) {
  SetComponent(transform, 2, value, &Transform::GetPosition, &Transform::SetPosition);
}
void TransformExtensions::SetLocalPositionX_(Transform& transform, float value) {
  SetComponent(transform, 0, value, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
void TransformExtensions::SetLocalPositionY_(Transform& transform, float value) {
  SetComponent(transform, 1, value, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
void TransformExtensions::SetLocalPositionZ_(Transform& transform, float value) {
  SetComponent(transform, 2, value, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
}
// The two angles that are kept are those the getter reports for the current rotation.
void TransformExtensions::SetEulerAnglesX_(Transform& transform, float degrees) {
  SetComponent(transform, 0, degrees, &Transform::GetEulerAngles, &Transform::SetEulerAngles);
}
void TransformExtensions::SetEulerAnglesY_(Transform& transform, float degrees) {
  SetComponent(transform, 1, degrees, &Transform::GetEulerAngles, &Transform::SetEulerAngles);
}
void TransformExtensions::SetEulerAnglesZ_(Transform& transform, float degrees) {
  SetComponent(transform, 2, degrees, &Transform::GetEulerAngles, &Transform::SetEulerAngles);
}
void TransformExtensions::SetLocalEulerAnglesX_(Transform& transform, float degrees) {
  SetComponent(transform, 0, degrees, &Transform::GetLocalEulerAngles,
               &Transform::SetLocalEulerAngles);
}
void TransformExtensions::SetLocalEulerAnglesY_(Transform& transform, float degrees) {
  SetComponent(transform, 1, degrees, &Transform::GetLocalEulerAngles,
               &Transform::SetLocalEulerAngles);
}
void TransformExtensions::SetLocalEulerAnglesZ_(Transform& transform, float degrees) {
  SetComponent(transform, 2, degrees, &Transform::GetLocalEulerAngles,
               &Transform::SetLocalEulerAngles);
}
void TransformExtensions::SetLocalScaleX_(Transform& transform, float value) {
  SetComponent(transform, 0, value, &Transform::GetLocalScale, &Transform::SetLocalScale);
}
void TransformExtensions::SetLocalScaleY_(Transform& transform, float value) {
  SetComponent(transform, 1, value, &Transform::GetLocalScale, &Transform::SetLocalScale);
}
void TransformExtensions::SetLocalScaleZ_(Transform& transform, float value) {
  SetComponent(transform, 2, value, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

}  // namespace game
