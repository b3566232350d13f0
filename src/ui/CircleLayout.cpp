/*
 * Spreads the children's headings evenly, redoing it only when the child count differs from the
 * last one or an update is forced.
 */
#include "src/ui/CircleLayout.h"

#include "engine/core/Transform.h"

namespace game {

void CircleLayout::Update() {
  if (GetTransform()->GetChildCount() != childCount || forceUpdate) UpdateLayout();
}

void CircleLayout::UpdateLayout() {
  engine::Transform* own = GetTransform();
  const int count = own->GetChildCount();
  childCount = count;
  forceUpdate = false;
  for (int i = 0; i < count; ++i) {
    // Four children face 0, 90, 180 and 270 degrees; with none, the division is never reached.
    own->GetChild(i)->SetLocalEulerAngles({0, 360.0f / static_cast<float>(count) * i, 0});
  }
}

}  // namespace game
