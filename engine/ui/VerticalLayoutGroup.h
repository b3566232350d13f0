/*
 * Specialises the shared horizontal-or-vertical layout base by overriding both the calculating and
 * the placing step, once for each axis.
 */
#pragma once

#include <string_view>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view TYPE_NAME = "VerticalLayoutGroup";

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
