/*
 * Computes a world rotation from the parent's orientation, applies it in Start and then destroys
 * the component, so the alignment is not repeated if the parent turns later.
 */
#include "src/foundation/AlignForwardToWorldUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace game {
namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

engine::Quaternion AlignForwardToWorldUp::Alignment(const engine::Transform* parent) {
  constexpr float EPSILON = 1e-6f;
  const engine::Vector3 parentUp = parent ? parent->Up() : engine::Vector3(0, 1, 0);
  engine::Vector3 up = Flat(parentUp);
  // An upright parent has up (0, 1, 0), which flattens to zero length and could not be normalised
  // below.
  if (glm::dot(up, up) < EPSILON && parent) up = Flat(parent->Forward());
  if (glm::dot(up, up) < EPSILON) up = engine::Vector3(0, 0, 1);
  return engine::Quat::LookRotation(engine::Vector3(0, 1, 0), glm::normalize(up));
}

void AlignForwardToWorldUp::Start() {
  engine::Transform* transform = GetTransform();
  transform->SetRotation(Alignment(transform->GetParent()));
  engine::Destroy(this);
}

}  // namespace game
