#include "src/level/SkinCrate.h"

#include "engine/core/Transform.h"
#include "src/level/SkinPose.h"

namespace game {

float SkinCrate::FitScale(const engine::Vector2& initialSize, const engine::Vector2& size) {
  if (size.y == 0 || initialSize.y == 0) return 1;
  // A box wider than the template's proportions is limited by its height, else by its width.
  if (size.x / size.y > initialSize.x / initialSize.y) return size.y / initialSize.y;
  return size.x / initialSize.x;
}

void SkinCrate::SetSize(const engine::Vector2& size) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  const float scale = FitScale(initialSize, size);
  transform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace game
