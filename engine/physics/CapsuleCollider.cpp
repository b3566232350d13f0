/*
 * Holds the capsule's settings and turns them into a Bullet capsule along the chosen axis. Setters
 * correct or refuse bad values and then report the change, while CheckFields rejects the same
 * values in a template.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

bool CapsuleCollider::CheckFields(JsonReadContext& context) const {
  // Negated comparisons also refuse NaN, which a plain radius < 0 would let through.
  if (!(radius >= 0)) return RefuseField(context, "radius", "must be 0 or more");
  if (!(height >= 0)) return RefuseField(context, "height", "must be 0 or more");
  if (direction < 0 || direction > 2) {
    return RefuseField(context, "direction", "must be 0, 1 or 2, not " + std::to_string(direction));
  }
  return true;
}

void CapsuleCollider::SetRadius(float value) {
  radius = std::max(0.0f, value);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height = std::max(0.0f, value);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
  if (value < 0 || value > 2) {
    Log::Error("[CapsuleCollider] direction must be 0, 1 or 2, not " + std::to_string(value));
    return;
  }
  direction = value;
  ShapeChanged();
}

void CapsuleCollider::BuildShape(detail::ShapeStore& store, const Vector3& scale, bool) const {
  float along = scale[direction];
  // The remainder wraps round to the two other axes: direction 1 reads scales 2 and 0.
  float across = std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3]);
  float r = radius * across;
  // Bullet wants the length between the cap centres: height 2 and radius 0.5 leave 1, while radius
  // 1.5 would give -1 and is held at 0, a sphere.
  float cylinder = std::max(0.0f, height * along - 2 * r);
  switch (direction) {
    case 0:
      store.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      break;
    case 2:
      store.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
    default:
      store.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
  }
}

}  // namespace engine
