/*
 * Measures and places children for rows and columns alike: an axis is either the stacking axis,
 * where child sizes add up, or the cross axis, where the largest child decides. CalcAlongAxis
 * stores the group's totals and SetChildrenAlongAxis reads them back, so measuring must come
 * first. Both take sizes from GetChildSizes, so they agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    min = child.GetSizeDelta()[axis];
    preferred = min;
    flexible = 0;
  }
  // Raises a flexible size below 1 to 1; larger shares keep their weight.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  float totalMinSize = combinedPadding;
  float totalPreferredSize = combinedPadding;
  float totalFlexibleSize = 0;
  // True for a column's width or a row's height: with isVertical true and axis 0 this is true !=
  // false.
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  for (const RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMinSize = std::max(min + combinedPadding, totalMinSize);
      totalPreferredSize = std::max(preferred + combinedPadding, totalPreferredSize);
      totalFlexibleSize = std::max(flexible, totalFlexibleSize);
    } else {
      totalMinSize += min + spacing;
      totalPreferredSize += preferred + spacing;
      totalFlexibleSize += flexible;
    }
  }
  // The loop adds a gap after the last child too: three children of 50 with spacing 10 reach 180,
  // while 170 is needed. An empty group has no gap to take off.
  if (!alongOtherAxis && !children.empty()) {
    totalMinSize -= spacing;
    totalPreferredSize -= spacing;
  }
  totalPreferredSize = std::max(totalMinSize, totalPreferredSize);
  SetLayoutInputForAxis(totalMinSize, totalPreferredSize, totalFlexibleSize, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = GetRectTransform()->GetRect().Size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  if (alongOtherAxis) {
    float innerSize =
        size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // The inner max keeps the upper bound at or above min, as std::clamp requires. With
      // innerSize 80, min 20 and preferred 50, a rigid child gets 50 and a flexible one 80.
      float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float offsetInCell = (required - child->GetSizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float itemFlexibleMultiplier = 0;
  float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // No child can take the surplus, so the children move as one block by the alignment.
    // TotalPreferred includes the padding, hence the subtraction.
    if (TotalFlexible(axis) == 0) {
      pos = GetStartOffset(
          axis, TotalPreferred(axis) -
                    static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
    } else {
      itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. With a minimum of 100, a preferred size of 200 and a size
  // of 150, children get halfway from min to preferred.
  if (TotalMin(axis) != TotalPreferred(axis)) {
    minMaxLerp =
        std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child->GetSizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child cannot shift its
    // neighbours.
    pos += childSize + spacing;
  }
}

}  // namespace engine
