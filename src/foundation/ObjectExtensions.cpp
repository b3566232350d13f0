/*
 * Answers a layer mask test through Utils and sets a layer on a whole object tree by recursion.
 */
#include "src/foundation/ObjectExtensions.h"

#include "src/foundation/Utils.h"

namespace game {

bool ObjectExtensions::IsInLayerMask_(const engine::GameObject& gameObject, uint32_t layerMask) {
  return Utils::IsInLayerMask(gameObject.GetLayer(), layerMask);
}

void ObjectExtensions::ChangeLayerInChildren_(engine::GameObject& gameObject, int newLayer) {
  gameObject.SetLayer(newLayer);
  engine::Transform* transform = gameObject.GetTransform();
  // Each call sets its own object, then descends, so a leaf simply runs no iterations.
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    ChangeLayerInChildren_(*transform->GetChild(i)->GetGameObject(), newLayer);
  }
}

}  // namespace game
