/*
 * Arranges children in equal cells, with the column or row count fixed or taken from the space
 * available. The horizontal and vertical input passes report the size the grid wants, then the
 * layout passes set child sizes and finally positions. With no fixed count, the number of rows
 * depends on the current width, so the width must be settled before the vertical passes run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Without a + b - 1: cells of no size fit INT_MAX to a row.
int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  float step = cellSize[axis] + spacing[axis];
  if (step <= 0) return INT_MAX;
  float size = GetRectTransform()->GetRect().Size()[axis];
  float inner = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  // n cells need n - 1 gaps, so one spacing is added before dividing: 320 inside with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding error from losing a cell
  // that just fits.
  return std::max(1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int minColumns = 1;
  int preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = ConstraintCount();
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(Count(), ConstraintCount());
  } else {
    // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum stays at 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(Count()))));
  }
  auto width = [&](int columns) {
    // The last column has no gap after it: padding 20 and 3 columns of 100 with gaps of 10 give 20
    // + 330 - 10 = 340.
    return static_cast<float>(padding.Horizontal()) + (cellSize.x + spacing.x) * columns -
           spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(std::max(1, preferredColumns)), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = CeilDiv(Count(), ConstraintCount());
  } else if (constraint == Constraint::FixedRowCount) {
    rows = ConstraintCount();
  } else {
    rows = CeilDiv(Count(), CellsThatFit(0));
  }
  float height =
      static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * rows - spacing.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes only; positions need both axes and are set in the vertical pass.
  for (RectTransform* child : RectChildren()) {
    child->SetAnchorMin(Vector2(0, 1));
    child->SetAnchorMax(Vector2(0, 1));
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  int count = Count();
  // Without children the upper bounds of the clamps below would be 0, under their lower bound of
  // 1, which std::clamp does not allow.
  if (count == 0) return;
  int cellsX = 1;
  int cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = ConstraintCount();
    cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = ConstraintCount();
    cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(0);
    cellsY = CellsThatFit(1);
  }
  int perMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  if (startAxis == StartAxis::Horizontal) {
    perMainAxis = cellsX;
    // Only cells in use count towards the block that gets aligned. Five children with room for 3
    // by 4 cells occupy 3 by 2.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                   actualY * cellSize.y + (actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  int corner = static_cast<int>(startCorner);
  const auto& children = RectChildren();
  for (int i = 0; i < count; ++i) {
    // With 3 cells to a line, child 5 goes to column 2, row 1 when filling rows first, and to
    // column 1, row 2 when filling columns first.
    int x = startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // The numeric values of startCorner matter: odd ones mirror the columns, 2 and 3 mirror the
    // rows. Mirroring within the used cells turns column 0 of 3 into column 2 and keeps the block
    // in place.
    if (corner % 2 == 1) x = actualX - 1 - x;
    if (corner / 2 == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * x,
                      cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * y,
                      cellSize.y);
  }
}

}  // namespace engine
