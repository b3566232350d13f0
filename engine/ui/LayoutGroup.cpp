/*
 * Shared arithmetic for layout groups: gathers the children to place, keeps the totals reported
 * per axis (0 horizontal, 1 vertical) and turns offsets from the upper-left corner into anchored
 * positions. The child list holds plain pointers and is refreshed only in the horizontal input
 * step, so later steps of a rebuild work on that same set.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren.clear();
  Transform* transform = GetTransform();
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    GameObject* child = transform->GetChild(i)->GetGameObject();
    if (!child->IsActiveInHierarchy()) continue;
    auto* rect = UiComponentKinds::RectOf(*child);
    if (rect && !LayoutUtility::IgnoresLayout(*rect)) rectChildren.push_back(rect);
  }
}

RectTransform* LayoutGroup::GetRectTransform() const {
  return GetGameObject()->GetComponent<RectTransform>();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin[axis] = min;
  totalPreferred[axis] = preferred;
  totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int anchor = static_cast<int>(childAlignment);
  // Anchors count row by row in threes: value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so
  // 0.5 down.
  return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding +
                   static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  float available = GetRectTransform()->GetRect().Size()[axis];
  // With 100 available, padding of 10 on both sides and content of 40, the surplus is 40 and
  // centred content starts at 30. Oversized content makes it negative, which moves a centred start
  // back.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) +
         surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 delta = child.GetSizeDelta();
  delta[axis] = size;
  // Must precede the placement, which reads the size back from the size delta.
  child.SetSizeDelta(delta);
  SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  child.SetAnchorMin(Vector2(0, 1));
  child.SetAnchorMax(Vector2(0, 1));
  float size = child.GetSizeDelta()[axis];
  float pivot = child.GetPivot()[axis];
  Vector2 position = child.GetAnchoredPosition();
  // Y grows upward, hence the negation: pos 10, size 20 and pivot 0.5 give x = 20 but y = -20.
  position[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
  child.SetAnchoredPosition(position);
}

}  // namespace engine
