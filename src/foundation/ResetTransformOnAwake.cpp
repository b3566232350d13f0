/*
 * Overwrites the object's local position, rotation and scale once, then destroys this component
 * only, so the object itself stays.
 */
#include "src/foundation/ResetTransformOnAwake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void ResetTransformOnAwake::Awake() {
  engine::Transform* own = GetTransform();
  own->SetLocalPosition(engine::Vector3(0, 0, 0));
  own->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  own->SetLocalScale(engine::Vector3(1, 1, 1));
  engine::Destroy(this);
}

}  // namespace game
