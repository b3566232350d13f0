/*
 * Both getters fetch the touched collider from its reference once and test that pointer before
 * following it to the object or transform.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::GetGameObject() const {
  Collider* other = collider.Get();
  return other ? other->GetGameObject() : nullptr;
}

Transform* Collision::GetTransform() const {
  Collider* other = collider.Get();
  return other ? other->GetTransform() : nullptr;
}

}  // namespace engine
