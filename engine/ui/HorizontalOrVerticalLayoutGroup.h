#pragma once

#include <tuple>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. With childControl a child gets a size between
// its minimum and preferred size, plus a share of the surplus by flexible size; without it the
// child keeps its size and is only placed. childForceExpand makes every child at least 1
// flexible, so the children share the group's surplus.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LayoutGroup::Fields(),
        std::make_tuple(
            Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing),
            Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth),
            Field("childForceExpandHeight",
                  &HorizontalOrVerticalLayoutGroup::childForceExpandHeight),
            Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth),
            Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)));
  }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                     float& flexible) const;
};

}  // namespace engine
