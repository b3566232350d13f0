#pragma once

#include <string_view>
#include <tuple>

#include "engine/math/MathTypes.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled along the start axis from the start corner. The
// columns (or rows) come from the constraint, or as many as fit the rectangle when flexible.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view TYPE_NAME = "GridLayoutGroup";

  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // at least 1

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LayoutGroup::Fields(),
        std::make_tuple(Field("startCorner", &GridLayoutGroup::startCorner),
                        Field("startAxis", &GridLayoutGroup::startAxis),
                        Field("cellSize", &GridLayoutGroup::cellSize),
                        Field("spacing", &GridLayoutGroup::spacing),
                        Field("constraint", &GridLayoutGroup::constraint),
                        Field("constraintCount", &GridLayoutGroup::constraintCount)));
  }

 private:
  int Count() const { return static_cast<int>(RectChildren().size()); }
  int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
  // How many cells fit along the axis of the current rectangle (at least 1).
  int CellsThatFit(int axis) const;
};

}  // namespace engine
