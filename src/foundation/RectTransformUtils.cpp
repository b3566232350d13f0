/*
 * Changes a pivot and makes up for it in the local position, using values read beforehand.
 */
#include "src/foundation/RectTransformUtils.h"

#include "engine/core/Transform.h"

namespace game {

void RectTransformUtils::SetPivot(engine::RectTransform& rect, const engine::Vector2& newPivot) {
  engine::Rect size = rect.GetRect();
  engine::Vector2 oldPivot = rect.GetPivot();
  engine::Transform* transform = rect.GetTransform();
  engine::Vector3 scale = transform->GetLocalScale();
  engine::Vector3 position = transform->GetLocalPosition();
  rect.SetPivot(newPivot);
  // Width 100, scale 1 and a pivot x going from 0 to 0.5 raise x by 50.
  position.x -= size.width * (oldPivot.x - newPivot.x) * scale.x;
  position.y -= size.height * (oldPivot.y - newPivot.y) * scale.y;
  transform->SetLocalPosition(position);
}

}  // namespace game
