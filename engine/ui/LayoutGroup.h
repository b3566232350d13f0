#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class RectTransform;

// Base of the groups that place their active children (those not ignoring layout). Children are
// anchored to the group's upper-left corner; positions run from there.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin[0]; }
  float PreferredWidth() const override { return totalPreferred[0]; }
  float FlexibleWidth() const override { return totalFlexible[0]; }
  float MinHeight() const override { return totalMin[1]; }
  float PreferredHeight() const override { return totalPreferred[1]; }
  float FlexibleHeight() const override { return totalFlexible[1]; }

  // Enabling or disabling it changes what the interface passes produce.
  void OnEnable() override { UiChanges::Mark(); }
  void OnDisable() override { UiChanges::Mark(); }

  static constexpr auto Fields() {
    return std::make_tuple(Field("padding", &LayoutGroup::padding),
                           Field("childAlignment", &LayoutGroup::childAlignment));
  }

 protected:
  RectTransform* GetRectTransform() const;
  // Gathered by CalculateLayoutInputHorizontal, which runs first in every rebuild.
  const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return totalMin[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible[axis]; }
  // 0, 0.5 or 1 along the axis (1 is right, or down) from childAlignment.
  float AlignmentOnAxis(int axis) const;
  // Where content of that size starts along the axis, padding and alignment applied.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child `pos` from the group's leading edge (left, or top), optionally sizing it.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

 private:
  std::vector<RectTransform*> rectChildren;
  float totalMin[2] = {0, 0};
  float totalPreferred[2] = {0, 0};
  float totalFlexible[2] = {0, 0};
};

}  // namespace engine
