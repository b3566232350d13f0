/*
 * Resizes its object's rectangle one axis at a time: both layout calls go through Fit, which asks
 * LayoutUtility for the minimum or preferred size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, horizontalFit); }

void ContentSizeFitter::SetLayoutVertical() { Fit(1, verticalFit); }

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  auto* rect = GetGameObject()->GetComponent<RectTransform>();
  if (!rect) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                        : LayoutUtility::GetPreferredSize(*rect, axis);
  // The axis numbers, 0 horizontal and 1 vertical, are cast straight to RectTransform::Axis, so
  // that enum must number them alike.
  rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
