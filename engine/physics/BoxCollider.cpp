#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternals.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
  center = value;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
  size = glm::abs(value);
  ShapeChanged();
}

bool BoxCollider::CheckFields(JsonReadContext& context) const {
  if (size.x < 0 || size.y < 0 || size.z < 0) {
    return RefuseField(context, "size", "must not be negative");
  }
  return true;
}

void BoxCollider::BuildShape(detail::ShapeStore& store, const Vector3& scale, bool) const {
  btVector3 half = detail::ToBt(size * scale * 0.5f);
  auto box = std::make_unique<btBoxShape>(half);
  // The margin is inside the box; thin walls need a thinner one to keep their faces.
  float thinnest = std::min({half.x(), half.y(), half.z()});
  box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
  store.shape = std::move(box);
}

}  // namespace engine
