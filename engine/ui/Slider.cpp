/*
 * A press or drag is turned into a value, and the value back into anchors. The pointer is measured
 * in the click area's local space, reduced to a fraction along one axis and passed through
 * SetNormalizedValue to Set, which clamps, stores, redraws and notifies. OnPointerDown has to come
 * before OnDrag because it sets the grip offset that dragging subtracts. Axis and Reversed are
 * applied both when reading the pointer and when drawing, so the two stay in step.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::ClampValue(float input) const {
  // The limits may be given in swapped order, but std::clamp requires the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  float v = std::clamp(input, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::Set(float newValue, bool notify) {
  const float clamped = ClampValue(newValue);
  // Comparing after clamping and rounding means that dragging on past an end, or within one
  // whole-number step, raises no event.
  if (clamped == value) return;
  value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value);
}

float Slider::GetNormalizedValue() const {
  if (maxValue == minValue) return 0;
  // A swapped range works too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The serialized value has not gone through Set, so it is brought into range here, without an
  // event.
  value = ClampValue(value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float n = GetNormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    // The fill covers its parent fully across the axis. At n = 0.3 it spans 0 to 0.3 along it, or
    // 0.7 to 1 when reversed; a Filled image keeps the full anchors.
    Vector2 anchorMin(0, 0);
    Vector2 anchorMax(1, 1);
    Image* image = fill->GetComponent<Image>();
    if (image && image->GetType() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (Reversed()) {
      anchorMin[axis] = 1 - n;
    } else {
      anchorMax[axis] = n;
    }
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 anchorMin(0, 0);
    Vector2 anchorMax(1, 1);
    // Both anchors meet at one point on the axis, so the handle moves without being stretched
    // along it.
    anchorMin[axis] = anchorMax[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

// The handle's parent comes first because the handle's anchors are fractions of that rectangle,
// which makes the pointer and the handle agree.
RectTransform* Slider::ClickRect() const {
  if (RectTransform* handle = handleRect.Get()) {
    if (RectTransform* area = handle->GetParentRectTransform()) return area;
  }
  if (RectTransform* fill = fillRect.Get()) return fill->GetParentRectTransform();
  return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActiveAndEnabled() && IsInteractable() &&
         eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  RectTransform* area = ClickRect();
  if (!area) return;
  const Rect rect = area->GetRect();
  const int axis = Axis();
  const float size = rect.Size()[axis];
  if (size <= 0) return;
  auto local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera);
  if (!local) return;
  // In an area starting at -100 and 200 long, a pointer at 30 with a grip offset of 10 counts as
  // 20, and (20 + 100) / 200 gives 0.6.
  const Vector2 grip = *local - offset;
  const float along = std::clamp((grip[axis] - Vector2(rect.x, rect.y)[axis]) / size, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  offset = Vector2(0, 0);
  const Camera* camera = eventData.PressEventCamera();
  RectTransform* handle = handleRect.Get();
  if (handle &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera)) {
    // Measured in the click area's space, where the value is read.
    RectTransform* area = ClickRect();
    auto onHandle = area ? RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *area, eventData.position, camera)
                         : std::nullopt;
    if (onHandle) {
      // The handle's centre goes through world space into the area's space, so that it can be
      // subtracted from the pointer's position there.
      const Vector3 centre = area->GetTransform()->InverseTransformPoint(
          handle->GetTransform()->TransformPoint(Vector3(handle->GetRect().Center(), 0)));
      offset = *onHandle - Vector2(centre);
    }
  } else {
    UpdateDrag(eventData, camera);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A slider follows the finger from the first pixel.
  eventData.useDragThreshold = false;
}

}  // namespace engine
