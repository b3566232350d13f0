/*
 * Spreads a grid's columns by deriving the horizontal spacing from the width its cells leave free.
 * Update repeats this, so the spacing follows changes in width, cell size or column count.
 */
#include "src/ui/BallsCollectionGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiChanges.h"

namespace game {

void BallsCollectionGrid::Update() {
  engine::RectTransform* rect = rectTransform();
  engine::GridLayoutGroup* grid = gridLayoutGroup();
  if (!rect || !grid) return;
  // A column count below 1 is treated as 1. A width of 700 with three cells of 200 leaves 100
  // free.
  const float free = rect->GetRect().width -
                     grid->cellSize.x * static_cast<float>(std::max(1, grid->constraintCount));
  const engine::Vector2 spacing{free / SPACING_DIVISOR, grid->spacing.y};
  // Stopping here keeps an unchanged grid from being marked as changed on each update.
  if (spacing == grid->spacing) return;
  grid->spacing = spacing;
  engine::UiChanges::Mark();
}

engine::RectTransform* BallsCollectionGrid::rectTransform() {
  if (!_rectTransform) _rectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

engine::GridLayoutGroup* BallsCollectionGrid::gridLayoutGroup() {
  if (!_gridLayoutGroup) {
    _gridLayoutGroup = GetGameObject()->GetComponent<engine::GridLayoutGroup>();
  }
  return _gridLayoutGroup.Get();
}

}  // namespace game
