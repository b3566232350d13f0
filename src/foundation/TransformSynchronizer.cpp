/*
 * Copies the target's world position every late update, if one is set.
 */
#include "src/foundation/TransformSynchronizer.h"

namespace game {

void TransformSynchronizer::LateUpdate() {
  if (target) GetTransform()->SetPosition(target->GetPosition());
}

}  // namespace game
