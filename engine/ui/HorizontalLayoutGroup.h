/*
 * Declares a layout group that overrides all four layout passes of the shared row-or-column base
 * and adds no serialized fields of its own.
 */
#pragma once

#include <string_view>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view TYPE_NAME = "HorizontalLayoutGroup";

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
