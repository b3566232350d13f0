/*
 * Sizes the box skin by resetting its pose, then setting one uniform scale.
 */
#include "src/level/SkinBox.h"

#include "engine/core/Transform.h"
#include "src/level/SkinPose.h"

namespace game {

void SkinBox::SetSize(float size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(size, size, size));
}

}  // namespace game
