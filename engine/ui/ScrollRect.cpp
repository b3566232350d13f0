/*
 * Pointer and wheel events place the content directly, and LateUpdate adds the motion that goes on
 * without a hand on it: spring-back, glide and the stop at an edge. The work is done on two boxes
 * in the view's local space, viewBounds and contentBounds, so UpdateBounds has to run before
 * CalculateOffset or the normalized position reads them. LateUpdate measures the drag speed from
 * the distance moved since prevPosition, then compares position and boxes with the last snapshot
 * and raises onValueChanged at most once per pass.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

// Without a snapshot the first LateUpdate only records one, so enabling the view raises no change
// event.
void ScrollRect::OnEnable() { hasPrevData = false; }

void ScrollRect::OnDisable() {
  dragging = false;
  scrolling = false;
  velocity = Vector2(0, 0);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* target = content.Get();
  if (!view) return;
  const Rect viewRect = view->GetRect();
  viewBounds =
      Box{Vector2(viewRect.XMin(), viewRect.YMin()), Vector2(viewRect.XMax(), viewRect.YMax())};
  if (!target) {
    contentBounds = Box{};
    return;
  }
  // The inverted extremes are replaced by the first corner. The result is the axis-aligned box
  // around the content as seen from the view.
  Vector2 lo(std::numeric_limits<float>::max());
  Vector2 hi(std::numeric_limits<float>::lowest());
  for (const Vector3& corner : target->GetWorldCorners()) {
    const Vector3 local = view->GetTransform()->InverseTransformPoint(corner);
    lo = glm::min(lo, Vector2(local));
    hi = glm::max(hi, Vector2(local));
  }
  // Content smaller than the view is treated as view-sized around its pivot, so a short list
  // rests where its pivot puts it (the top, for a list that grows downwards).
  Vector2 size = hi - lo;
  Vector2 centre = (hi + lo) * 0.5f;
  const Vector2 excess = viewBounds.Size() - size;
  const Vector2 pivot = target->GetPivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0) {
      // Content 100 high in a view 300 high has an excess of 200. With pivot 1 the centre drops by
      // 200 * 0.5 = 100 and the size becomes 300, so the box's upper edge stays where the
      // content's was.
      centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = viewBounds.Size()[axis];
    }
  }
  contentBounds = Box{centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that makes the content's box, once moved by delta, cover the view again. With
// a view of 0..100, content of -50..150 and delta 60, the low edge lands at 10 and the offset is
// -10. UpdateBounds makes the content at least view-sized, so a gap on one side excludes a gap on
// the other.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 lo = contentBounds.min + delta;
  const Vector2 hi = contentBounds.max + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!AxisEnabled(axis)) continue;
    if (lo[axis] > viewBounds.min[axis]) {
      offset[axis] = viewBounds.min[axis] - lo[axis];
    } else if (hi[axis] < viewBounds.max[axis]) {
      offset[axis] = viewBounds.max[axis] - hi[axis];
    }
  }
  return offset;
}

// Maps an overshoot to a smaller stretch of the same sign that grows ever more slowly and stays
// below viewSize. In a view of 100, an overshoot of 100 gives about 35.5 and one of 200 about
// 52.4.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float stretched = 1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1);
  return stretched * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A disabled axis keeps its present coordinate, whatever the caller worked out. The boxes are
// rebuilt after a real move because later steps compare and correct against them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* target = content.Get();
  if (!target) return;
  const Vector2 current = target->GetAnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  target->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity = Vector2(0, 0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
      !content || !view) {
    return;
  }
  UpdateBounds();
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.position, eventData.PressEventCamera());
  pointerStartLocalCursor = local.value_or(Vector2(0, 0));
  // OnDrag computes each position afresh from this point and the cursor's start, so rounding
  // errors do not add up over a long drag.
  contentStartPosition = content->GetAnchoredPosition();
  dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!dragging || eventData.button != PointerEventData::InputButton::Left ||
      !IsActiveAndEnabled() || !content || !view) {
    return;
  }
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *view, eventData.position, eventData.PressEventCamera());
  if (!local) return;
  UpdateBounds();
  Vector2 position = contentStartPosition + (*local - pointerStartLocalCursor);
  // The target is absolute, but contentBounds describes where the content is now, so the
  // difference is passed.
  const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
  // The target is first pulled right back to the edge, then an elastic view returns part of the
  // overshoot. 100 units too far in a view of 100 gives offset -100, and subtracting RubberDelta's
  // -35.5 leaves the content 35.5 units past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) {
        position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, since the glide starts from it.
  dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // The wheel turned away from the player brings the top of the content into view.
  delta.y = -delta.y;
  // A view that scrolls one way takes either wheel axis for it.
  if (vertical && !horizontal) {
    // The larger movement wins: (3, -1) becomes (0, 3).
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
  // An elastic view may overshoot here; LateUpdate brings it back, and the scrolling flag triples
  // the smoothing time for that pass.
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->GetAnchoredPosition());
  }
  SetContentAnchoredPosition(position);
  scrolling = true;
  eventData.Use();
}

void ScrollRect::LateUpdate() {
  RectTransform* target = content.Get();
  if (!target) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2(0, 0));
  if (!dragging && dt > 0 && (offset != Vector2(0, 0) || velocity != Vector2(0, 0))) {
    const Vector2 start = target->GetAnchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        // SmoothDamp changes speed through its argument, so the spring takes over the speed of the
        // drag or glide and hands the rest to the next frame.
        float speed = velocity[axis];
        const float smoothTime = scrolling ? elasticity * 3 : elasticity;
        position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed,
                                           smoothTime, std::numeric_limits<float>::infinity(), dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity[axis] = speed;
      } else if (inertia) {
        // The power of dt makes the decay independent of the frame rate: at 0.135 a speed of 1000
        // falls to about 135 in one second, at 30 frames or at 60.
        velocity[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    // This step may have crossed an edge; the correction for the distance just moved puts the
    // content back on it.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
  }
  if (dragging && inertia && dt > 0) {
    const Vector2 newVelocity = (target->GetAnchoredPosition() - prevPosition) / dt;
    // Blending evens out jerky pointer input. At dt 0.02 the new speed counts for a fifth, and
    // from 0.1 seconds on it replaces the old one.
    velocity = glm::mix(velocity, newVelocity, std::min(dt * 10, 1.0f));
  }
  if (!hasPrevData || viewBounds != prevViewBounds || contentBounds != prevContentBounds ||
      target->GetAnchoredPosition() != prevPosition) {
    const bool notify = hasPrevData;
    // The snapshot is renewed only now because the drag speed above needs the old position, and
    // before the event so that a listener moving the content is noticed in the next pass.
    UpdatePrevData();
    if (notify) onValueChanged.Raise(GetNormalizedPosition());
  }
  scrolling = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition = content ? content->GetAnchoredPosition() : Vector2(0, 0);
  prevViewBounds = viewBounds;
  prevContentBounds = contentBounds;
  hasPrevData = true;
}

float ScrollRect::GetNormalized(int axis) {
  UpdateBounds();
  const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
  if (hidden <= 0) return viewBounds.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
  // A view of 0..100 over content of -50..150 hides 100 units and reads 50 / 100 = 0.5.
  return (viewBounds.min[axis] - contentBounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* target = content.Get();
  if (!target) return;
  UpdateBounds();
  const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
  // This inverts GetNormalized: the content's low edge belongs value * hidden below the view's.
  // The value is not clamped, so one outside 0..1 places the content past its edge.
  const float wantedMin = viewBounds.min[axis] - value * hidden;
  Vector2 position = target->GetAnchoredPosition();
  position[axis] += wantedMin - contentBounds.min[axis];
  // Writing back a value just read falls under this tolerance and leaves a glide running. The
  // position goes straight to the target, so an axis whose flag is off can be moved here too.
  if (std::abs(target->GetAnchoredPosition()[axis] - position[axis]) > 0.01f) {
    target->SetAnchoredPosition(position);
    velocity[axis] = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::GetNormalizedPosition() { return {GetNormalized(0), GetNormalized(1)}; }
void ScrollRect::SetNormalizedPosition(const Vector2& value) {
  SetNormalized(value.x, 0);
  SetNormalized(value.y, 1);
}
float ScrollRect::GetHorizontalNormalizedPosition() { return GetNormalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
float ScrollRect::GetVerticalNormalizedPosition() { return GetNormalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

}  // namespace engine
