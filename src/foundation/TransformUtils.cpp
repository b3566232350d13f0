#include "src/foundation/TransformUtils.h"

#include "engine/core/GameObject.h"

namespace game {

void TransformUtils::DestroyChildren(engine::Transform& transform) {
  // Deferred destroys leave the children in place, so one pass by index visits each once.
  for (int i = 0; i < transform.GetChildCount(); ++i) {
    engine::Destroy(transform.GetChild(i)->GetGameObject());
  }
}

void TransformUtils::DestroyImmediateChildren(engine::Transform& transform) {
  while (transform.GetChildCount() > 0) {
    engine::DestroyImmediate(transform.GetChild(0)->GetGameObject());
  }
}

}  // namespace game
