/*
 * Turns anchors, pivot, anchored position and size delta into local positions, and takes moves
 * made on the Transform back in. The setters adopt such a move before storing their own value,
 * then write the layout again. ApplyLayoutWithin works downwards, handing each child its parent's
 * rectangle, while GetRect climbs the parents on each call. The applied position remembers the
 * last write, and a Transform that differs from it was moved from outside.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

RectTransform::~RectTransform() { UiChanges::Mark(); }

void RectTransform::OnEnable() {
  // A canvas's own pose is not the business of its drawing (that is in the canvas's space),
  // so a canvas that follows a camera or a ball does not make its elements count as moved.
  if (Transform* transform = GetTransform()) {
    if (!GetGameObject()->GetComponent<Canvas>()) transform->TrackForInterface();
  }
  UiChanges::Mark();
}

void RectTransform::OnDisable() { UiChanges::Mark(); }

void RectTransform::Changed() {
  UiChanges::Mark();
  ApplyLayout();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
  AdoptTransformMove();
  if (anchorMin == value) return;
  anchorMin = value;
  Changed();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
  AdoptTransformMove();
  if (anchorMax == value) return;
  anchorMax = value;
  Changed();
}

void RectTransform::SetPivot(const Vector2& value) {
  AdoptTransformMove();
  if (pivot == value) return;
  pivot = value;
  Changed();
}

Vector2 RectTransform::GetAnchoredPosition() const {
  AdoptTransformMove();
  return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  // Must precede the comparison: if the Transform was moved by 50 and the caller asks for the old
  // position, the stale field would look equal and the move would stay.
  AdoptTransformMove();
  if (anchoredPosition == value) return;
  anchoredPosition = value;
  // A move leaves the size alone and children are placed relative to this pivot, so the subtree
  // needs no new layout.
  ApplyLocalPosition();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
  AdoptTransformMove();
  if (sizeDelta == value) return;
  sizeDelta = value;
  Changed();
}

Vector2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - sizeDelta * pivot; }

void RectTransform::SetOffsetMin(const Vector2& value) {
  Vector2 offset = value - GetOffsetMin();
  // Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and
  // position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the other
  // corner stays at 50.
  sizeDelta -= offset;
  anchoredPosition += offset * (Vector2(1, 1) - pivot);
  Changed();
}

Vector2 RectTransform::GetOffsetMax() const {
  return GetAnchoredPosition() + sizeDelta * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  Vector2 offset = value - GetOffsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
  Changed();
}

Rect RectTransform::GetRect() const {
  // A parent 400 wide, anchors 0 to 1 and a size delta of -20 give a width of 380; with pivot 0.5
  // the rectangle starts at -190.
  Vector2 size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta;
  // Takes the anchors' span off the wanted size: 300 in a parent 400 wide with anchors 0.25 to
  // 0.75 stores 100.
  delta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  AdoptTransformMove();
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin[axis] = anchor;
  anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The position is that of the pivot, measured from the edge. Inset 10, size 40 and pivot 0.5
  // give 30 from the left or bottom, and -30 from the right or top, where inward is negative.
  anchoredPosition[axis] =
      fromEnd ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
  Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0),
          Vector3(r.XMax(), r.YMax(), 0), Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Transform* transform = GetTransform();
  for (Vector3& c : corners) c = transform->TransformPoint(c);
  return corners;
}

// Only the direct parent counts, so a plain object in between makes the rectangle below it a root.
RectTransform* RectTransform::GetParentRectTransform() const {
  Transform* transform = GetTransform();
  Transform* parent = transform ? transform->GetParent() : nullptr;
  return parent ? UiComponentKinds::RectOf(*parent->GetGameObject()) : nullptr;
}

void RectTransform::ApplyLayout() {
  RectTransform* parent = GetParentRectTransform();
  ApplyLayoutWithin(parent ? parent->GetRect() : Rect(), false);
}

void RectTransform::ApplyActiveLayout() {
  RectTransform* parent = GetParentRectTransform();
  ApplyLayoutWithin(parent ? parent->GetRect() : Rect(), true);
}

void RectTransform::ApplyLayoutWithin(const Rect& parentRect, bool activeOnly) {
  // Has to run before the position is written, or a move made on the Transform would be
  // overwritten and lost.
  AdoptTransformMove();
  Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
  // The pivot picks the point between the anchors. For a parent from -200 to 200 and anchors 0.25
  // to 0.75, pivot 0 gives -100 and pivot 0.5 gives 0.
  Vector2 anchorPoint = Vector2(parentRect.x, parentRect.y) +
                        parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  WriteLocalPosition(anchorPoint + anchoredPosition);
  Transform* transform = GetTransform();
  Rect own(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    GameObject* object = transform->GetChild(i)->GetGameObject();
    if (activeOnly && !object->IsActiveInHierarchy()) continue;
    // A child without a rectangle ends the descent, so rectangles beneath it are not reached from
    // here.
    if (auto* child = UiComponentKinds::RectOf(*object)) child->ApplyLayoutWithin(own, activeOnly);
  }
}

void RectTransform::AdoptTransformMove() const {
  Transform* transform = GetTransform();
  if (!transform) return;
  Vector2 current(transform->GetLocalPosition());
  if (!applied) {
    // A root rectangle starts where its object was put; a child starts from its anchors.
    if (!GetParentRectTransform()) {
      anchoredPosition = current;
      appliedPosition = current;
      applied = true;
    }
    return;
  }
  // Adds only the difference: last written 10, now 25, turns an anchored position of 3 into 18.
  if (current != appliedPosition) {
    anchoredPosition += current - appliedPosition;
    appliedPosition = current;
  }
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* parent = GetParentRectTransform();
  return parent ? parent->GetRect().Size() : Vector2(0, 0);
}

Vector2 RectTransform::ParentPivotOffset() const {
  RectTransform* parent = GetParentRectTransform();
  if (!parent) return Vector2(0, 0);
  Rect r = parent->GetRect();
  return Vector2(r.x, r.y);
}

void RectTransform::ApplyLocalPosition() {
  WriteLocalPosition(ParentPivotOffset() +
                     ParentSize() * (anchorMin + (anchorMax - anchorMin) * pivot) +
                     anchoredPosition);
}

void RectTransform::WriteLocalPosition(const Vector2& target) {
  Transform* transform = GetTransform();
  Vector3 local = transform->GetLocalPosition();
  if (local.x != target.x || local.y != target.y) {
    transform->SetLocalPosition(Vector3(target, local.z));
  }
  // Recorded even when the write was skipped, so the next adoption does not take the layout's own
  // result for an outside move.
  appliedPosition = target;
  applied = true;
}

}  // namespace engine
