#include "src/foundation/CustomBehaviour.h"

namespace game {

engine::Transform* CustomBehaviour::transform() {
  if (!_transform) _transform = GetTransform();
  return _transform.Get();
}

}  // namespace game
