/*
 * Implements the sphere collider's setters, field check and Bullet shape; both setters end in
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsInternals.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  // Negative values and NaN become 0.
  radius = std::max(0.0f, value);
  ShapeChanged();
}

bool SphereCollider::CheckFields(JsonReadContext& context) const {
  if (!(radius >= 0)) return RefuseField(context, "radius", "must be 0 or more");
  return true;
}

void SphereCollider::BuildShape(detail::ShapeStore& store, const Vector3& scale, bool) const {
  // With radius 0.5 and scale (1, 3, 2) the sphere's radius is 1.5.
  store.shape = std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
